/*
 * Checks the main window's captions: the English texts of named controls and the title with its
 * part number, and the Japanese title taken from resource texts. It also checks that on each page
 * no two shown group box titles are drawn over each other.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOption>

#include "StartupFixture.h"
#include "app/window/frmMain.h"

namespace {

// Looks up a control by object name and returns its button text, label text or group box title. An
// unknown name or another kind of widget gives "<no control>", which then shows in the failed
// comparison.
QString captionOf(const frmMain& w, const QString& name)
{
    QWidget* c = w.findChild<QWidget*>(name);
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(c))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(c))
        return g->title();
    return "<no control>";
}

using frmMainCaptions = StartupFixture;

TEST_F(frmMainCaptions, EnglishCaptionsOfThePages)
{
    frmMain w;
    // Only SetCaptions is called, without Form_Load, so just the texts are under test.
    w.SetCaptions();
    EXPECT_EQ(w.windowTitle(), "QV-4820  - Data Logger Management Program [P.No.90418]");
    const std::pair<const char*, const char*> cases[] = {
        {"cmdInst(0)", "Download"},
        {"cmdInst(3)", "Last Calibration"},
        {"cmdInst(5)", "Exit"},
        {"cmdInst(6)", "Time"},  // keeps its fixed caption
        {"fraMenu(0)", "Download"},
        {"fraDown(0)", "Status"},
        {"lblStatus(2)", "Serial No.(20 Characters)"},
        {"lblStatus(8)", "Cal.Unit"},
        {"chkAutoLoad(2)", "Automatic Termination"},
        {"cmdDown(5)", "Instrument Information Get & Save"},
        {"fraInst", "QV-4820 Status"},
        {"lblInst(8)", "SUM"},
        {"fraMenu(2)", "Data"},
        {"chkLog(1)", "Station ID"},
        {"chkLog(2)", "User ID"},
        {"cmdDetail", "View Data"},
        {"cmdLogInst", "Instrument"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(captionOf(w, name), text) << name;
}

TEST_F(frmMainCaptions, JapaneseTitleCarriesItsPartNumber)
{
    // Japanese is loaded before the window is built. The expected title comes from resource text
    // 5001 plus the part number, so the Japanese words are not written into the test; TearDown
    // restores English.
    LoadResStrings("ja");
    frmMain w;
    w.SetCaptions();
    EXPECT_EQ(w.windowTitle(), GetResString(5001) + " [P.No.90417]");
    EXPECT_EQ(captionOf(w, "cmdInst(0)"), GetResString(5002));
}

}  // namespace

namespace {

// Where the title of `box` is drawn, in the coordinates of `window`; empty without a title.
QRect titleRect(QGroupBox* box, QWidget* window)
{
    // A box without a title has no label rect, and the empty result keeps it out of the overlap
    // check.
    if (box->title().isEmpty())
        return {};
    // The option is filled from the box's own state, title and alignment, and the box's style is
    // then asked for the label's rect. That rect is relative to the box, so it is moved by the
    // box's offset within the window.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box->alignment();
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return label.translated(box->mapTo(window, QPoint(0, 0)));
}

TEST_F(frmMainCaptions, NoTwoFrameTitlesOfAPageAreDrawnOverEachOther)
{
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    w.resize(1280, 800);
    QApplication::processEvents();
    // Each page is shown in turn. Only boxes with a title that are visible to the window are
    // compared, pairwise and once per pair.
    for (int page = 0; page < int(w.fraMenu.size()); ++page) {
        SCOPED_TRACE(page);
        w.ShowPageFrame(page);
        QList<QGroupBox*> shown;
        // isVisibleTo also considers hidden ancestors, so boxes on pages that are not shown drop
        // out.
        for (QGroupBox* box : w.findChildren<QGroupBox*>())
            if (box->isVisibleTo(&w) && !titleRect(box, &w).isEmpty())
                shown << box;
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(titleRect(shown[i], &w).intersects(titleRect(shown[j], &w)))
                    << shown[i]->objectName().toStdString() << " \"" << shown[i]->title().toStdString() << "\" and "
                    << shown[j]->objectName().toStdString() << " \"" << shown[j]->title().toStdString() << "\"";
    }
    // Checked after Form_Load: the two halves of the Last Calibration page carry their own frame
    // titles.
    EXPECT_EQ(captionOf(w, "fraMenu41"), "Last Calibration");
    EXPECT_EQ(captionOf(w, "fraMenu42"), "Last Bump Test");
}

}  // namespace
