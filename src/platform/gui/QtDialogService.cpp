/*
 * Serves the program's dialog requests with Qt dialogs: message boxes driven by style flags and
 * answer codes, file open and save, and font, colour and printer choice. Each dialog is parented
 * to the active window. The program's own forms are translated to and from Qt's: 0x00BBGGRR
 * colours, FontChoice, '|'-separated filters and 1-based filter indexes.
 */
#include "platform/gui/QtDialogService.h"

#include "platform/gui/frmSetPrinter.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QWidget* dialogParent()
{
    // With no active window this is null, and the dialog has no parent.
    return QApplication::activeWindow();
}

QString programTitle(const QString& title)
{
    // An empty title falls back to the application's display name.
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

struct ButtonCode
{
    QMessageBox::StandardButton button;
    int answer;
};

QList<ButtonCode> buttonsOf(int style)
{
    switch (style & Vb::ButtonsMask) {
    case Vb::vbOKCancel: return {{QMessageBox::Ok, Vb::vbOK}, {QMessageBox::Cancel, Vb::vbCancel}};
    case Vb::vbAbortRetryIgnore:
        return {{QMessageBox::Abort, Vb::vbAbort}, {QMessageBox::Retry, Vb::vbRetry}, {QMessageBox::Ignore, Vb::vbIgnore}};
    case Vb::vbYesNoCancel:
        return {{QMessageBox::Yes, Vb::vbYes}, {QMessageBox::No, Vb::vbNo}, {QMessageBox::Cancel, Vb::vbCancel}};
    case Vb::vbYesNo: return {{QMessageBox::Yes, Vb::vbYes}, {QMessageBox::No, Vb::vbNo}};
    case Vb::vbRetryCancel: return {{QMessageBox::Retry, Vb::vbRetry}, {QMessageBox::Cancel, Vb::vbCancel}};
    // Any unknown button style gives a single OK button.
    default: return {{QMessageBox::Ok, Vb::vbOK}};
    }
}

QMessageBox::Icon iconOf(int style)
{
    switch (style & Vb::IconMask) {
    case Vb::vbCritical: return QMessageBox::Critical;
    case Vb::vbQuestion: return QMessageBox::Question;
    case Vb::vbExclamation: return QMessageBox::Warning;
    case Vb::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The answer the box gives when closed without a button: Cancel where there is one, else the
// only button of an OK box; boxes without either cannot be closed that way.
int escapeAnswer(const QList<ButtonCode>& buttons)
{
    for (const ButtonCode& b : buttons) {
        if (b.answer == Vb::vbCancel)
            return b.answer;
    }
    // A Yes/No box has neither Cancel nor a single button, so it gives 0.
    return buttons.size() == 1 ? buttons.front().answer : 0;
}

} // namespace

int QtDialogService::MsgBox(const QString& prompt, int style, const QString& title)
{
    QString text = prompt;
    // CRLF is replaced first; replacing lone CRs first would turn each CRLF into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox box(iconOf(style), programTitle(title), text, QMessageBox::NoButton, dialogParent());
    // PlainText keeps text with angle brackets from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    const QList<ButtonCode> buttons = buttonsOf(style);
    QList<QAbstractButton*> made;
    for (const ButtonCode& b : buttons)
        made.append(box.addButton(b.button));
    // A masked value of 256 gives index 1, the second button; an index past the last button leaves
    // Qt's default in place.
    const int defaultIndex = (style & Vb::DefaultButtonMask) >> 8;
    if (defaultIndex < made.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(made[defaultIndex]));
    box.exec();
    // Closing the box without a button leaves clickedButton null, so indexOf gives -1.
    const int chosen = made.indexOf(box.clickedButton());
    return chosen >= 0 ? buttons[chosen].answer : escapeAnswer(buttons);
}

QStringList QtDialogService::NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList result;
    // The parts come in description and pattern pairs, and an odd part at the end is ignored;
    // "All|*.*;*.log" gives "All (*.* *.log)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        if (desc.isEmpty() && pattern.isEmpty())
            continue;
        QString patterns = pattern;
        patterns.replace(u';', u' ');
        // A description that already ends with its patterns in brackets is used as it stands.
        if (desc.endsWith(u')') && desc.contains(u'('))
            result.append(desc);
        else
            result.append(QStringLiteral("%1 (%2)").arg(desc.isEmpty() ? pattern : desc, patterns));
    }
    return result;
}

QString QtDialogService::chooseFile(FileChoice& choice, bool save)
{
    QFileDialog dialog(dialogParent(), choice.Title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only an open dialog with FileMustExist demands an existing file.
    dialog.setFileMode(save || !choice.FileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !choice.OverwritePrompt);
    const QStringList filters = NameFilters(choice.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex is 1-based and clamped: 0 selects the first filter, and 9 with three filters
        // selects the third.
        const int index = qBound(1, choice.FilterIndex, static_cast<int>(filters.size()));
        dialog.selectNameFilter(filters[index - 1]);
    }
    if (!choice.FileName.isEmpty()) {
        const QFileInfo info(choice.FileName);
        // A bare file name has the path ".", which leaves the dialog's folder unchanged.
        if (!info.path().isEmpty() && info.path() != QStringLiteral("."))
            dialog.setDirectory(info.path());
        dialog.selectFile(info.fileName());
    }
    for (;;) {
        // When the operator cancels, the choice is left untouched and the result is empty.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        const QString path = dialog.selectedFiles().front();
        if (choice.PathMustExist && !QFileInfo(path).dir().exists())
            continue; // the dialog stays until a file in an existing folder is chosen
        // FilterIndex is updated only when the chosen filter is one of the listed ones.
        const int index = filters.indexOf(dialog.selectedNameFilter());
        if (index >= 0)
            choice.FilterIndex = index + 1;
        choice.FileName = path;
        return path;
    }
}

QString QtDialogService::GetOpenFileName(FileChoice& choice)
{
    return chooseFile(choice, false);
}

QString QtDialogService::GetSaveFileName(FileChoice& choice)
{
    return chooseFile(choice, true);
}

QFont QtDialogService::ToQFont(const FontChoice& font)
{
    QFont f(font.Name);
    // A size of 0 or less keeps the font's default size.
    if (font.Size > 0)
        f.setPointSizeF(font.Size);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.Strikethrough);
    return f;
}

FontChoice QtDialogService::FromQFont(const QFont& font)
{
    FontChoice c;
    c.Name = font.family();
    c.Size = font.pointSizeF();
    c.Bold = font.bold();
    c.Italic = font.italic();
    c.Underline = font.underline();
    c.Strikethrough = font.strikeOut();
    return c;
}

bool QtDialogService::ChooseFont(FontChoice& font)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, ToQFont(font), dialogParent());
    if (!ok)
        return false;
    font = FromQFont(chosen);
    return true;
}

QColor QtDialogService::ToQColor(quint32 color)
{
    // 0x0000FF gives pure red; FromQColor packs the colour back the same way and drops alpha.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

quint32 QtDialogService::FromQColor(const QColor& color)
{
    return static_cast<quint32>(color.red()) | (static_cast<quint32>(color.green()) << 8)
           | (static_cast<quint32>(color.blue()) << 16);
}

bool QtDialogService::ChooseColor(quint32& color)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(color), dialogParent());
    // QColorDialog returns an invalid colour on cancel, and the colour passed in stays as it was.
    if (!chosen.isValid())
        return false;
    color = FromQColor(chosen);
    return true;
}

int QtDialogService::ChoosePrinter(const QStringList& printers, int preselected)
{
    frmSetPrinter dialog(printers, preselected, dialogParent());
    dialog.exec();
    return dialog.SelNo();
}
