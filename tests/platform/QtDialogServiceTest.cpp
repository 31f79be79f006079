/*
 * Tests the Qt dialog service by letting its blocking dialogs run and answering them from a timer
 * that fires inside their own event loop. Message boxes are checked for the answer, icon, default
 * button and title that each style number gives. File dialogs are checked for the path, proposed
 * name and filter index they hand back. Filter strings, colours and fonts are checked as plain
 * conversions with no dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/gui/QtDialogService.h"

namespace {

// Acts on the modal dialog once it is up.
void whenModal(std::function<void(QWidget*)> act)
{
    // Polls every 10 ms because the dialog exists only once the blocking call has started, and
    // that call's own event loop is what runs this timer; deleteLater keeps the timer from being
    // destroyed inside its own signal.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

TEST(QtDialogService, MessageBoxButtonsIconsAndAnswers)
{
    // A style is a sum of button, icon and default-button flags; Escape answers vbOK on a lone OK
    // box and vbCancel where Cancel exists, and the first button is the default unless
    // vbDefaultButton2 or 3 picks another.
    const struct {
        int style;
        QMessageBox::StandardButton click; // NoButton: closed with Escape
        int answer;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton defaultButton;
    } cases[] = {
        {Vb::vbOKOnly, QMessageBox::Ok, Vb::vbOK, QMessageBox::NoIcon, QMessageBox::Ok},
        {Vb::vbOKOnly + Vb::vbCritical, QMessageBox::NoButton, Vb::vbOK, QMessageBox::Critical, QMessageBox::Ok},
        {Vb::vbOKCancel + Vb::vbExclamation, QMessageBox::Cancel, Vb::vbCancel, QMessageBox::Warning, QMessageBox::Ok},
        {Vb::vbYesNoCancel + Vb::vbQuestion, QMessageBox::No, Vb::vbNo, QMessageBox::Question, QMessageBox::Yes},
        {Vb::vbYesNoCancel + Vb::vbDefaultButton3, QMessageBox::NoButton, Vb::vbCancel, QMessageBox::NoIcon, QMessageBox::Cancel},
        {Vb::vbYesNo + Vb::vbQuestion + Vb::vbDefaultButton2, QMessageBox::Yes, Vb::vbYes, QMessageBox::Question, QMessageBox::No},
        {Vb::vbRetryCancel + Vb::vbInformation, QMessageBox::Retry, Vb::vbRetry, QMessageBox::Information, QMessageBox::Retry},
    };
    QtDialogService service;
    QApplication::setApplicationDisplayName("QV-4820 test");
    for (const auto& c : cases) {
        QString title;
        QMessageBox::Icon icon{};
        QMessageBox::StandardButton defaultButton{};
        // Armed before MsgBox is called, since MsgBox does not return until the box is closed.
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            icon = box->icon();
            defaultButton = box->standardButton(box->defaultButton());
            if (c.click == QMessageBox::NoButton)
                box->reject();
            else
                box->button(c.click)->click();
        });
        // The title passed is empty, so the box must show the application display name set above.
        EXPECT_EQ(service.MsgBox("Line 1\r\nLine 2", c.style, {}), c.answer) << c.style;
        EXPECT_EQ(title, "QV-4820 test") << c.style;
        EXPECT_EQ(icon, c.icon) << c.style;
        EXPECT_EQ(defaultButton, c.defaultButton) << c.style;
    }
}

TEST(QtDialogService, FiltersInQtForm)
{
    // A description that already names its pattern is kept, another gets its pattern added in
    // parentheses, patterns joined by ';' become space-separated, and a trailing empty or blank
    // entry is dropped.
    EXPECT_EQ(QtDialogService::NameFilters("Comma csv (*.csv)|*.csv|Tab csv (*.csv)|*.csv"),
              QStringList({"Comma csv (*.csv)", "Tab csv (*.csv)"}));
    EXPECT_EQ(QtDialogService::NameFilters("csv file|*.csv|All|*.*"), QStringList({"csv file (*.csv)", "All (*.*)"}));
    EXPECT_EQ(QtDialogService::NameFilters("Bitmap bmp (*.bmp)|*.bmp| "), QStringList({"Bitmap bmp (*.bmp)"}));
    EXPECT_EQ(QtDialogService::NameFilters("All files (*.*)|*.*|Comma separated (*.csv)|*.csv|"),
              QStringList({"All files (*.*)", "Comma separated (*.csv)"}));
    EXPECT_EQ(QtDialogService::NameFilters("Pictures|*.bmp;*.png"), QStringList({"Pictures (*.bmp *.png)"}));
}

TEST(QtDialogService, SaveChoiceGivesPathAndFilterIndex)
{
    QTemporaryDir dir;
    QtDialogService service;
    FileChoice choice;
    choice.Title = "Save";
    choice.Filter = "Comma csv (*.csv)|*.csv|Tab csv (*.csv)|*.csv";
    choice.FileName = dir.filePath("Sample.csv");
    QString proposed;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        proposed = dlg->selectedFiles().value(0);
        dlg->selectNameFilter("Tab csv (*.csv)");
        dlg->selectFile(dir.filePath("Out.csv"));
        // Called through the meta-object system because QFileDialog's accept override is not
        // public.
        QMetaObject::invokeMethod(dlg, "accept");
    });
    EXPECT_EQ(service.GetSaveFileName(choice), dir.filePath("Out.csv"));
    EXPECT_EQ(proposed, dir.filePath("Sample.csv"));
    // The index counts from 1, so choosing the second filter gives 2.
    EXPECT_EQ(choice.FilterIndex, 2);
    EXPECT_EQ(choice.FileName, dir.filePath("Out.csv"));

    // A cancelled dialog returns an empty string and leaves FileName as it was.
    whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(service.GetOpenFileName(choice), "");
    EXPECT_EQ(choice.FileName, dir.filePath("Out.csv"));
}

TEST(QtDialogService, ColourNumbersAndFonts)
{
    // The number keeps red in its low byte and blue in the third, so 0x00FF8040 gives red 0x40,
    // green 0x80, blue 0xFF, and FromQColor gives the number back.
    EXPECT_EQ(QtDialogService::ToQColor(0x00FF8040), QColor(0x40, 0x80, 0xFF));
    EXPECT_EQ(QtDialogService::FromQColor(QColor(0x40, 0x80, 0xFF)), 0x00FF8040u);
    const FontChoice f{"DejaVu Sans", 10.5, true, false, true, false};
    EXPECT_EQ(QtDialogService::FromQFont(QtDialogService::ToQFont(f)), f);
}

} // namespace
