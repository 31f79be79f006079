/*
 * Checks the Set page's layout, either through the whole-window pass from a window size or by
 * calling layoutSetPage alone on a page frame of a chosen width. setPage builds a window input
 * where only page 5 is visible. Its status flag picks the settings frame with its command buttons
 * or the calibration frame with its own buttons. columnsPass seeds the design rectangles with a
 * page frame width and a vfgCal width. Each test reads placed rectangles and column widths from
 * the pass, and an empty optional means that control or column was left alone.
 */
#include <gtest/gtest.h>

#include "LayoutExpect.h"
#include "app/window/frmMainLayout.h"

// The Set page's layout: both right-hand frames from the page frame's size, the inner frames kept
// centred, and the column widths of the alarm point grid and the calibration table.

namespace {

// The page frame of a 12000 x 9000 window is 10320 x 8820.
MainLayoutInput setPage(bool status, int optionCols = 8, const char* language = "EN")
{
    MainLayoutInput in;
    in.ScaleWidth = 12000;
    in.ScaleHeight = 9000;
    // Page 5 is the only visible page, so the whole-window pass lays out this page and no other.
    in.PageVisible[5] = true;
    in.Language = language;
    // True gives fraOption(1) with the cmdOption buttons; false gives fraOption(2) with the cmdCal
    // buttons, as the first two tests check.
    in.SetStatusVisible = status;
    in.OptionCols = optionCols;
    return in;
}

// A pass over a page frame of the given width, with vfgCal as wide as given.
LayoutPass columnsPass(double pageWidth, double calWidth, const char* language, int cols, bool status = true)
{
    ControlRects before = frmMainDesignRects();
    // Only the page frame's width matters to these tests, since vfgOption's width and so its
    // column widths come from it.
    before[indexed("fraMenu", 5)] = {0, 120, pageWidth, 8000};
    // vfgCal's columns are computed from its width as it stands, so that width is seeded directly
    // here.
    before["vfgCal"].Width = calWidth;
    LayoutPass pass(before);
    layoutSetPage(pass, language, status, cols);
    return pass;
}

}  // namespace

TEST(frmMainLayoutSet, SettingsFrameWithItsButtonsBeneath)
{
    const LayoutPass pass = layoutMainWindow(setPage(true));
    expectRect(pass, "fraOption(0)", {120, 240, 3096, 6174});
    expectRect(pass, "fraOptionCenter0", {520.5, 1519.5, 2055, 3135});
    expectRect(pass, "fraOption(1)", {3336, 240, 6744, 5682});
    // Each button is a 4.2th of the right frame's width, about 1605.7, and each next button is one
    // width plus a 120 gap further right.
    const double w = 6744 / 4.2;
    expectRect(pass, "cmdOption(0)", {3336, 6042, w, 372});
    expectRect(pass, "cmdOption(1)", {3336 + w + 120, 6042, w, 372});
    expectRect(pass, "cmdOption(3)", {3336 + 3 * (w + 120), 6042, w, 372});
    expectRect(pass, "fraOptionCenter1", {424.5, 718.5, 5895, 4245});
    expectRect(pass, "vfgOption", {120, 6534, 10080, 2046});
    // The buttons' bottom lines up with the left frame's.
    EXPECT_NEAR(6042 + 372, 240 + 6174, 0.01);
    // With the status shown, the calibration frame and its buttons get no place at all.
    EXPECT_FALSE(pass.placed("fraOption(2)").has_value());
    EXPECT_FALSE(pass.placed("cmdCal(0)").has_value());
    // With the default 8 columns on the 10080-wide grid, column 0 is 0.15 of it and the last
    // column, 7, is a narrow 100.
    EXPECT_EQ(pass.colWidth("vfgOption", 0), 1512);
    EXPECT_EQ(pass.colWidth("vfgOption", 3), 1224);
    EXPECT_EQ(pass.colWidth("vfgOption", 7), 100);
    // The calibration table's columns follow its last size.
    EXPECT_EQ(pass.colWidth("vfgCal", 0), 904);  // 3012 x 0.3 = 903.6
    EXPECT_EQ(pass.colWidth("vfgCal", 1), 301);
}

TEST(frmMainLayoutSet, CalibrationFrameLeavesTheCommandButtonsAlone)
{
    const LayoutPass pass = layoutMainWindow(setPage(false));
    expectRect(pass, "fraOption(2)", {3336, 240, 6744, 6174});
    // The grid's height is 0.7 of the frame's height: 6174 x 0.7 = 4321.8.
    expectRect(pass, "vfgCal", {120, 240, 6504, 4321.8});
    const double top = 240 + 4321.8 + 120;
    // 6174 - 240 - 4321.8 - 240 = 1372.2, so the buttons start at 4681.8.
    const double height = 6174 - 240 - 4321.8 - 240;
    // Each button is 0.31 of 6504 wide, 2016.24. The second starts at 6504 - 4331.664 = 2172.336,
    // and the third at 6504 - 2165.832 - 120 = 4218.168.
    expectRect(pass, "cmdCal(0)", {120, top, 6504 * 0.31, height});
    expectRect(pass, "cmdCal(1)", {6504 - 6504 * 0.666, top, 6504 * 0.31, height});
    expectRect(pass, "cmdCal(2)", {6504 - 6504 * 0.333 - 120, top, 6504 * 0.31, height});
    EXPECT_FALSE(pass.placed("fraOption(1)").has_value());
    EXPECT_FALSE(pass.placed("cmdOption(0)").has_value());
    EXPECT_FALSE(pass.placed("fraOptionCenter1").has_value());
    // vfgOption is placed the same way with either status.
    expectRect(pass, "vfgOption", {120, 6534, 10080, 2046});
    EXPECT_EQ(pass.colWidth("vfgCal", 0), 1951);  // 6504 x 0.3 = 1951.2
    EXPECT_EQ(pass.colWidth("vfgCal", 1), 650);
    EXPECT_EQ(pass.colWidth("vfgCal", 2), 1951);
}

TEST(frmMainLayoutSet, AlarmPointColumnsByLanguage)
{
    // vfgOption is as wide as the page frame less 240.
    const LayoutPass en = columnsPass(9240, 3600, "EN", 9);
    // A 9240 page makes vfgOption 9000 wide, so column 0 is 0.15 of it, 1350. The seven middle
    // columns are equal and the last is 100.
    EXPECT_EQ(en.colWidth("vfgOption", 0), 1350);
    for (int col = 1; col <= 7; ++col)
        EXPECT_EQ(en.colWidth("vfgOption", col), 956) << col;
    EXPECT_EQ(en.colWidth("vfgOption", 8), 100);

    // JP gives a narrower first column, 1170, and wider middle columns than EN.
    const LayoutPass jp = columnsPass(9240, 3600, "JP", 9);
    EXPECT_EQ(jp.colWidth("vfgOption", 0), 1170);
    EXPECT_EQ(jp.colWidth("vfgOption", 4), 979);
    EXPECT_EQ(jp.colWidth("vfgOption", 8), 100);

    // With a single column, column 0 is also the last, so it gets the narrow 100.
    EXPECT_EQ(columnsPass(9240, 3600, "EN", 1).colWidth("vfgOption", 0), 100);
    const LayoutPass other = columnsPass(9240, 3600, "FR", 9);
    // A language that is neither EN nor JP writes no vfgOption columns.
    EXPECT_FALSE(other.colWidth("vfgOption", 0).has_value());

    // vfgCal was seeded 3600 wide: 0.3 of it is 1080, 0.1 of it is 360, and column 2 matches
    // column 0.
    EXPECT_EQ(en.colWidth("vfgCal", 0), 1080);
    EXPECT_EQ(en.colWidth("vfgCal", 1), 360);
    EXPECT_EQ(en.colWidth("vfgCal", 2), 1080);
}

TEST(frmMainLayoutSet, InnerFramesStayCentredAndKeepTheirSize)
{
    // Sizes from the minimum width up, each with a 4:3 height.
    for (double w : {11640.0, 14000.0, 20000.0}) {
        MainLayoutInput in = setPage(true);
        in.ScaleWidth = w;
        in.ScaleHeight = w * 0.75;
        const LayoutPass pass = layoutMainWindow(in);
        const TwipRect outer = *pass.placed("fraOption(1)");
        const TwipRect inner = *pass.placed("fraOptionCenter1");
        // Twice the margin plus the inner size equals the outer size, so the inner frame sits in
        // the middle.
        EXPECT_NEAR(inner.Left * 2 + inner.Width, outer.Width, 0.01);
        EXPECT_NEAR(inner.Top * 2 + inner.Height, outer.Height, 0.01);
        // The inner frame keeps the same size whatever size the outer frame takes.
        EXPECT_EQ(inner.Width, 5895);
        EXPECT_EQ(inner.Height, 4245);
    }
}
