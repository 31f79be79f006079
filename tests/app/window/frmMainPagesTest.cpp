/*
 * Checks the real frmMain window against the layout pass. Every named control exists once with the
 * expected widget class. A resize alone places the visible page as layoutMainWindow computes it
 * from the window's own places. Pixel places are known at 96 dpi, the window keeps a minimum size
 * and hidden pages stay where they were. Column writes outside a grid are skipped, the bump test
 * grid follows the instrument and a minimized window moves nothing. showPage makes one page frame
 * visible and calls Form_Resize, and resizeClient resizes the window and processes events so that
 * its resize handling runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

#include "app/window/LayoutApplier.h"
#include "app/window/frmMain.h"
#include "common/ResourceTexts.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/ScreenTwips.h"
#include "WindowLayoutCheck.h"

namespace {

void showPage(frmMain& w, int page)
{
    for (int i = 0; i < kPageCount; ++i)
        w.fraMenu[static_cast<size_t>(i)]->setVisible(i == page);
    w.Form_Resize();
}

void resizeClient(frmMain& w, int width, int height)
{
    w.resize(width, height);
    // Lets the resize event reach the window before the test reads any geometry.
    QApplication::processEvents();
}

}  // namespace

TEST(frmMainPages, ControlsCarryTheirNames)
{
    frmMain w;
    const struct { const char* name; const char* type; } controls[] = {
        {"fraMenu(0)", "QGroupBox"}, {"fraMenu(6)", "QGroupBox"}, {"cmdInst(0)", "QPushButton"},
        {"cmdInst(6)", "QPushButton"}, {"fraDown(3)", "QGroupBox"}, {"shpStatus(3)", "QFrame"},
        {"lblStatus(9)", "QLabel"}, {"lblStatus(11)", "QLabel"}, {"lblTitle(0)", "QLabel"},
        {"rtbLog", "QTextEdit"}, {"fraDown3Ceneter", "QFrame"}, {"picOptionSuffix", "QFrame"},
        {"txtSuffix", "QLineEdit"}, {"chkAutoLoad(2)", "QCheckBox"}, {"cmdDown(5)", "QPushButton"},
        {"cmdInportDat", "QPushButton"}, {"fraInst", "QGroupBox"}, {"fraInstCeneter", "QFrame"},
        {"lblInst(9)", "QLabel"}, {"vfgInst", "FlexGrid"}, {"vfgBump", "FlexGrid"},
        {"vfgInstSensor", "FlexGrid"}, {"tvwLog", "QTreeWidget"}, {"lvwLog", "QTreeWidget"},
        {"fraLog", "QGroupBox"}, {"fraLogCenter", "QFrame"}, {"chkLog(2)", "QCheckBox"},
        {"vfgLog", "FlexGrid"}, {"cmdDetail", "QPushButton"}, {"chkRawData", "QCheckBox"},
        {"cmdLogInst", "QPushButton"},
    };
    for (const auto& c : controls) {
        // Object names carry array indices in parentheses, and each name must match exactly one
        // widget.
        const QList<QWidget*> found = w.findChildren<QWidget*>(c.name);
        ASSERT_EQ(found.size(), 1) << c.name;
        EXPECT_TRUE(found[0]->inherits(c.type)) << c.name;
    }
    // Some controls sit inside a frame of their own page: lblStatus(5) in fraDown(3), chkLog(1) in
    // fraLogCenter.
    EXPECT_EQ(w.fraDown[3]->findChild<QWidget*>("lblStatus(5)"), w.lblStatus[5]);
    EXPECT_EQ(w.fraLogCenter->findChild<QWidget*>("chkLog(1)"), w.chkLog[1]);
    EXPECT_TRUE(w.cmdLogInst->isHidden());
    EXPECT_TRUE(w.cmdInst[6]->isHidden());
}

TEST(frmMainPages, ResizedWindowPlacesEachPageAsTheLayoutSays)
{
    frmMain w;
    // The column counts go into the layout input, so the grids get column widths too.
    w.vfgInst->setCols(6);
    w.vfgBump->setCols(5);
    w.vfgInstSensor->setCols(6);
    w.vfgLog->setCols(5);
    w.show();
    const QSize sizes[] = {{800, 600}, {1280, 960}, {1000, 700}, {777, 551}};
    for (int page = 0; page < 3; ++page) {
        showPage(w, page);
        for (const QSize& size : sizes) {
            // One number traces both the page and the width.
            SCOPED_TRACE(page * 10000 + size.width());
            resizeClient(w, size.width(), size.height());  // the resize alone lays the page out
            ASSERT_EQ(w.size(), size);
            // The expected pass starts from the window's current places, so it reads the same kept
            // sizes as the window's own pass.
            expectWindowFollows(w, layoutMainWindow(inputOf(w, page), w.LayoutPlaces()));
        }
    }
}

TEST(frmMainPages, KnownPlacesInPixels)
{
    frmMain w;
    w.show();
    resizeClient(w, 800, 600);
    // At 96 dpi, 1440 twips per inch make 15 twips a pixel: 10320 / 15 = 688 and 120 / 15 = 8.
    if (w.logicalDpiX() != 96 || w.logicalDpiY() != 96)
        GTEST_SKIP() << "screen is not at 96 dpi";
    ASSERT_EQ(w.centralWidget()->size(), QSize(800, 600));
    showPage(w, 0);
    // 12000 x 9000 twips: page frames 10320 x 8820 at (0, 120), buttons 1440 wide at 10440.
    EXPECT_EQ(w.fraMenu[0]->geometry(), QRect(0, 8, 688, 588));
    // 10440 / 15 = 696, 180 / 15 = 12, 1440 / 15 = 96, and 8160 / 7 / 15 is about 77.7, which
    // becomes 78.
    EXPECT_EQ(w.cmdInst[0]->geometry(), QRect(696, 12, 96, 78));
    EXPECT_EQ(w.rtbLog->geometry(), QRect(8, 84, 413, 323));
    EXPECT_EQ(w.fraDown[1]->geometry(), QRect(425, 16, 259, 73));
    EXPECT_EQ(w.shpStatus[3]->geometry(), QRect(310, 16, 13, 13));
}

TEST(frmMainPages, WindowKeepsItsMinimumSize)
{
    frmMain w;
    w.show();
    resizeClient(w, 300, 200);
    // The minimum is an outer size, so the client size is the outer minimum less the border and
    // title bar.
    const QSize frame = w.frameGeometry().size() - w.geometry().size();
    const QSize outerMin(ScreenTwips::ToPixelsX(kMinOuterWidth, &w), ScreenTwips::ToPixelsY(kMinOuterHeight, &w));
    // Asked for 300 x 200, the window stays at its minimum size.
    EXPECT_EQ(w.size(), outerMin - frame);
    EXPECT_EQ(w.minimumSize(), outerMin - frame);
    // At the minimum every page still lays out with room to spare.
    for (int page = 0; page < 3; ++page) {
        showPage(w, page);
        expectWindowFollows(w, layoutMainWindow(inputOf(w, page), w.LayoutPlaces()));
    }
    EXPECT_GT(w.cmdDown[0]->height(), 0);
    EXPECT_GT(w.cmdDetail->height(), 0);
}

TEST(frmMainPages, HiddenPagesKeepTheirPlacesAndTheDownloadPageHidesItsSpareControls)
{
    frmMain w;
    w.show();
    resizeClient(w, 800, 600);
    showPage(w, 0);
    const QRect log = w.rtbLog->geometry();
    // Spare controls are shown by hand here, and the next layout of page 0 hides them again.
    w.picOptionSuffix->show();
    w.cmdDown[5]->show();

    showPage(w, 2);
    resizeClient(w, 1200, 900);
    EXPECT_EQ(w.rtbLog->geometry(), log);  // not laid out while hidden
    // While page 0 is hidden its spare control keeps the state it was given.
    EXPECT_FALSE(w.picOptionSuffix->isHidden());

    showPage(w, 0);
    EXPECT_NE(w.rtbLog->geometry(), log);
    EXPECT_TRUE(w.picOptionSuffix->isHidden());
    EXPECT_TRUE(w.cmdDown[5]->isHidden());
}

TEST(frmMainPages, GridColumnsOutsideTheGridAreSkipped)
{
    frmMain w;
    w.vfgInst->setCols(7);   // sets bump test columns 0 to 4
    w.vfgBump->setCols(4);
    w.vfgInstSensor->setCols(0);
    w.show();
    resizeClient(w, 900, 650);
    showPage(w, 1);
    const LayoutPass pass = layoutMainWindow(inputOf(w, 1), w.LayoutPlaces());
    // The pass holds a width for column 4 of a 4-column grid. The window skips that column and
    // leaves Cols at 4.
    ASSERT_TRUE(pass.colWidth("vfgBump", 4).has_value());
    EXPECT_EQ(w.vfgBump->Cols(), 4);
    expectWindowFollows(w, pass);
    EXPECT_FALSE(w.vfgBump->isHidden());
}

TEST(frmMainPages, BumpTestGridFollowsTheInstrument)
{
    frmMain w;
    w.vfgInst->setCols(5);
    w.vfgBump->setCols(4);
    w.show();
    resizeClient(w, 900, 650);
    showPage(w, 1);
    EXPECT_FALSE(w.vfgBump->isHidden());  // a window that has read no instrument shows it
    const int halfHeight = w.vfgInst->height();

    // A bump function of 0 hides vfgBump, and vfgInst takes its half and the gap, so it becomes
    // more than twice the half height.
    w.CurrentInstrument().setBumpFunction(0);
    w.Form_Resize();
    EXPECT_TRUE(w.vfgBump->isHidden());
    EXPECT_GT(w.vfgInst->height(), 2 * halfHeight);
    expectWindowFollows(w, layoutMainWindow(inputOf(w, 1), w.LayoutPlaces()));
}

TEST(frmMainPages, MinimizedWindowMovesNothing)
{
    frmMain w;
    w.show();
    resizeClient(w, 800, 600);
    showPage(w, 2);
    const QRect tree = w.tvwLog->geometry();
    // While minimized, neither the resize nor an explicit Form_Resize moves the tree.
    w.showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(w.isMinimized());
    resizeClient(w, 1000, 700);
    w.Form_Resize();
    EXPECT_EQ(w.tvwLog->geometry(), tree);

    w.showNormal();
    QApplication::processEvents();
    // Back at normal size, Form_Resize places the tree as the pass computes it for the new size.
    w.Form_Resize();
    const LayoutPass pass = layoutMainWindow(inputOf(w, 2), w.LayoutPlaces());
    EXPECT_EQ(w.tvwLog->geometry(), toPixels(*pass.placed("tvwLog"), &w));
    EXPECT_NE(w.tvwLog->geometry(), tree);
}
