/*
 * Tests the main window's layout pass. layoutMainWindow turns a window size, the visible pages, a
 * language and column counts into a LayoutPass of placed rectangles, visibility flags and grid
 * column widths. The per-page functions can also run directly on a pass that pagePass seeds with
 * one page frame. showing builds an input with one page visible, or none for a negative page.
 * expectColumns compares a grid's widths with a list in which an empty optional means the column
 * was not written. Cases cover window sizes from the minimum up, which page is laid out, repeat
 * passes and the column rules by count and language.
 */
#include <gtest/gtest.h>

#include "app/window/frmMainLayout.h"
#include "LayoutExpect.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

// Tolerance in twips for sums of computed edges.
constexpr double kTol = 0.01;

// A pass over one page frame of the given size, the other places at their design values.
LayoutPass pagePass(int page, double width, double height, ControlRects before = frmMainDesignRects())
{
    // Only this page frame's place is replaced, because the page functions read their sizes from
    // it.
    before[indexed("fraMenu", page)] = {0, 120, width, height};
    return LayoutPass(before);
}

MainLayoutInput showing(int page, double w, double h)
{
    MainLayoutInput in;
    in.ScaleWidth = w;
    in.ScaleHeight = h;
    // A negative page leaves every page hidden, so only the page frames and page buttons are
    // placed.
    if (page >= 0)
        in.PageVisible[static_cast<size_t>(page)] = true;
    in.Language = "EN";
    return in;
}

void expectColumns(const LayoutPass& pass, const QString& grid, const std::vector<std::optional<int>>& want)
{
    // Every listed column is checked, so a trailing empty optional also proves that the layout did
    // not write that column.
    for (size_t c = 0; c < want.size(); ++c)
        EXPECT_EQ(pass.colWidth(grid, static_cast<int>(c)), want[c]) << grid.toStdString() << " column " << c;
}

}  // namespace

TEST(frmMainLayout, FrameAndButtonsFollowTheWindowSize)
{
    // Every row follows the same rules: the page frame is 0.86 of the width and the height less
    // 180. Buttons start 120 right of the page frame, are 0.12 of the width wide and (h - 840) / 7
    // high. For 12000 x 9000 that gives 10320, 8820, 10440, 1440 and 8160 / 7.
    const struct { double w, h, pageW, pageH, buttonLeft, buttonW, buttonH; } cases[] = {
        {12000, 9000, 10320, 8820, 10440, 1440, 8160.0 / 7},
        {11640, 8250, 10003.2, 8070, 10123.2, 1396.8, 7410.0 / 7},  // the minimum size
        {20000, 15000, 17360, 14820, 17480, 2400, 14160.0 / 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        const LayoutPass pass = layoutMainWindow(showing(-1, c.w, c.h));
        for (int i = 0; i < kPageCount; ++i)
            expectRect(pass, indexed("fraMenu", i), {0, 120, c.pageW, c.pageH});
        // Button k starts at 180 plus k steps of its own height and a 120 gap.
        for (int k = 0; k < kPageButtonCount; ++k)
            expectRect(pass, indexed("cmdInst", k), {c.buttonLeft, 180 + k * (c.buttonH + 120), c.buttonW, c.buttonH});
        // Seven slots and six gaps: the last button ends 60 below the inner bottom edge.
        const TwipRect last = *pass.placed(indexed("cmdInst", 6));
        // At 9000: 180 + 6 x (8160/7 + 120) + 8160/7 = 900 + 8160 = 9060.
        EXPECT_NEAR(last.Top + last.Height, c.h + 60, kTol);
    }
}

TEST(frmMainLayout, DownloadPageAtTwelveThousandByNineThousand)
{
    // Page 0 at 12000 x 9000 gets the 10320 x 8820 page frame from the first test.
    const LayoutPass pass = layoutMainWindow(showing(0, 12000, 9000));
    expectRect(pass, indexed("fraDown", 0), {120, 240, 6192, 612});
    // Four status lamps in a row, each with a label 260 to its right. Labels 0, 1, 8 and 9 go with
    // them, and the first label is wider.
    const double lamps[4] = {120, 1548, 3096, 4644};
    const int labels[4] = {0, 1, 8, 9};
    const double labelWidth[4] = {1092, 852, 852, 852};
    for (int i = 0; i < 4; ++i) {
        expectRect(pass, indexed("shpStatus", i), {lamps[i], 240, 200, 200});
        expectRect(pass, indexed("lblStatus", labels[i]), {lamps[i] + 260, 240, labelWidth[i], 252});
    }
    expectRect(pass, indexed("lblTitle", 0), {120, 912, 900, 225});
    expectRect(pass, "rtbLog", {120, 1257, 6192, 4851});
    expectRect(pass, indexed("fraDown", 3), {120, 6228, 6192, 2472});
    expectRect(pass, indexed("fraDown", 1), {6372, 240, 3888, 1095});
    expectRect(pass, indexed("chkAutoLoad", 0), {120, 240, 3648, 219});
    expectRect(pass, indexed("chkAutoLoad", 1), {120, 519, 3648, 219});
    expectRect(pass, indexed("fraDown", 2), {6372, 1335, 3888, 7365});
    // fraDown(2)'s height less 900, split into nine equal parts: 6465 / 9 = 718.33. cmdDown(0) to
    // (5) stack with 120 gaps, and cmdInportDat takes slot 7, so slot 6 stays empty.
    const double h = (7365.0 - 900) / 9;
    for (int k = 0; k < 6; ++k)
        expectRect(pass, indexed("cmdDown", k), {120, 240 + k * (h + 120), 3648, h});
    expectRect(pass, "cmdInportDat", {120, 240 + 7 * (h + 120), 3648, h});
    expectRect(pass, "fraDown3Ceneter", {568.5, 508.5, 5055, 975});
    EXPECT_EQ(pass.visibility("picOptionSuffix"), false);
    EXPECT_EQ(pass.visibility(indexed("cmdDown", 5)), false);
    // The third automatic box clears the second one, which grows with the window.
    const TwipRect second = pass.rect(indexed("chkAutoLoad", 1));
    // The larger of 720 and 15 below the second box's bottom: here 519 + 219 + 15 = 753.
    EXPECT_EQ(pass.rect(indexed("chkAutoLoad", 2)).Top, std::max(720.0, second.Top + second.Height + 15));
    // Never moved by the layout.
    EXPECT_FALSE(pass.placed("txtSuffix").has_value());
    // The download page has no grid, so no column width is set.
    EXPECT_TRUE(pass.Columns().empty());
}

TEST(frmMainLayout, DownloadPageReadsTheSizesItKeeps)
{
    // Frames seeded taller than the design show that the pass reads these heights instead of
    // setting them.
    ControlRects before = frmMainDesignRects();
    before[indexed("fraDown", 1)].Height = 1500;
    before[indexed("fraDown", 0)].Height = 700;
    const LayoutPass pass = layoutMainWindow(showing(0, 12000, 9000), before);
    // The check boxes grow with fraDown(1): they are 300 high instead of 219, and the second
    // starts at 600.
    expectRect(pass, indexed("chkAutoLoad", 0), {120, 240, 3648, 300});
    expectRect(pass, indexed("chkAutoLoad", 1), {120, 600, 3648, 300});
    // fraDown(2) starts below fraDown(1) at 240 + 1500 = 1740 and still ends at 8700, so it is
    // 6960 high.
    expectRect(pass, indexed("fraDown", 2), {6372, 1740, 3888, 6960});
    // lblTitle(0) is 60 below fraDown(0): 240 + 700 + 60 = 1000.
    expectRect(pass, indexed("lblTitle", 0), {120, 1000, 900, 225});
}

TEST(frmMainLayout, EveryPageHasPositiveSizesAtTheMinimum)
{
    for (int page = 0; page < 3; ++page) {
        MainLayoutInput in = showing(page, kMinOuterWidth, kMinOuterHeight);
        // Column counts are set so that the grids get widths, which are checked too.
        in.InstCols = 7;
        in.InstSensorCols = 6;
        in.LogCols = 8;
        const LayoutPass pass = layoutMainWindow(in);
        for (const auto& p : pass.Places())
            if (p.Rect) {
                EXPECT_GT(p.Rect->Width, 0) << p.Control.toStdString();
                EXPECT_GT(p.Rect->Height, 0) << p.Control.toStdString();
            }
        for (const auto& c : pass.Columns())
            EXPECT_GT(c.Width, 0) << c.Grid.toStdString() << c.Col;
    }
}

TEST(frmMainLayout, OnlyTheFirstVisiblePageIsLaidOut)
{
    MainLayoutInput in = showing(1, 12000, 9000);
    // Pages 1 and 2 are both visible, but only page 1, the lower index, is laid out.
    in.PageVisible[2] = true;
    LayoutPass pass = layoutMainWindow(in);
    EXPECT_TRUE(pass.placed("fraInst").has_value());
    EXPECT_FALSE(pass.placed("tvwLog").has_value());
    EXPECT_FALSE(pass.placed("rtbLog").has_value());

    pass = layoutMainWindow(showing(-1, 12000, 9000));
    // With no page visible, the pass holds only the page frames and page buttons.
    EXPECT_EQ(pass.Places().size(), size_t(kPageCount + kPageButtonCount));

    pass = layoutMainWindow(showing(3, 12000, 9000));  // a page laid out elsewhere
    EXPECT_FALSE(pass.placed("rtbLog").has_value());
    EXPECT_FALSE(pass.placed("fraInst").has_value());
    EXPECT_FALSE(pass.placed("tvwLog").has_value());
}

TEST(frmMainLayout, RepeatedPassesGiveTheSameResult)
{
    for (int page = 0; page < 3; ++page) {
        MainLayoutInput in = showing(page, 13000, 9500);
        in.InstCols = 6;
        in.InstSensorCols = 6;
        in.LogCols = 5;
        ControlRects rects = frmMainDesignRects();
        // The second pass starts from the places the first one wrote. Any place the layout derives
        // from its own earlier result would then come out different.
        const LayoutPass first = layoutMainWindow(in, rects);
        first.mergeInto(rects);
        const LayoutPass second = layoutMainWindow(in, rects);
        ASSERT_EQ(first.Places().size(), second.Places().size());
        for (size_t i = 0; i < first.Places().size(); ++i) {
            EXPECT_EQ(first.Places()[i].Rect, second.Places()[i].Rect) << first.Places()[i].Control.toStdString();
            EXPECT_EQ(first.Places()[i].Visible, second.Places()[i].Visible);
        }
        ASSERT_EQ(first.Columns().size(), second.Columns().size());
        for (size_t i = 0; i < first.Columns().size(); ++i)
            EXPECT_EQ(first.Columns()[i].Width, second.Columns()[i].Width);
    }
}

TEST(frmMainLayout, InstrumentPageWithBumpTestGrid)
{
    LayoutPass pass = pagePass(1, 10320, 8820);
    // The arguments after the language are the bump flag, the vfgInst column count and the
    // vfgInstSensor column count. Bump 1 shows vfgBump, while 0 and 2 hide it, as the next test
    // shows.
    layoutInstrumentPage(pass, "EN", 1, 5, 6);
    expectRect(pass, "fraInst", {120, 240, 2580, 6174});
    expectRect(pass, "fraInstCeneter", {82.5, 1579.5, 2415, 3015});
    // vfgInst and vfgBump split the space right of fraInst into two halves 2967 high with a 120
    // gap: 360 + 2967 + 120 = 3447.
    expectRect(pass, "vfgInst", {2820, 360, 7380, 2967});
    expectRect(pass, "vfgBump", {2820, 3447, 7380, 2967});
    EXPECT_EQ(pass.visibility("vfgBump"), true);
    expectRect(pass, "vfgInstSensor", {120, 6534, 10080, 2046});
    // 0.19, 0.25 and 0.12 of 7380; the last column is left alone.
    expectColumns(pass, "vfgInst", {1402, 1845, 886, 886, std::nullopt});
    expectColumns(pass, "vfgBump", {1402, 1845, 886, std::nullopt});
    // vfgInstSensor is 10080 wide: column 0 is 0.25 of it, the middle columns 0.15 of it, and the
    // last column is 100.
    expectColumns(pass, "vfgInstSensor", {2520, 1512, 1512, 1512, 1512, 100});
    // The lblInst labels are left where they are.
    EXPECT_FALSE(pass.placed(indexed("lblInst", 0)).has_value());
}

TEST(frmMainLayout, InstrumentPageWithoutBumpTestGrid)
{
    ControlRects before = frmMainDesignRects();
    // An earlier place for vfgBump. While the grid is hidden the pass keeps this rectangle, and
    // its columns come from the width of 5000.
    before["vfgBump"] = {1, 2, 5000, 400};  // wherever the last pass left it
    for (int bump : {0, 2}) {
        LayoutPass pass = pagePass(1, 10320, 8820, before);
        layoutInstrumentPage(pass, "JP", bump, 6, 6);
        // Without the bump grid, vfgInst takes both halves and the gap: 2 x 2967 + 120 = 6054.
        expectRect(pass, "vfgInst", {2820, 360, 7380, 6054});
        EXPECT_FALSE(pass.placed("vfgBump").has_value());
        EXPECT_EQ(pass.visibility("vfgBump"), false);
        // The hidden grid's widths still follow its own (kept) width.
        expectColumns(pass, "vfgBump", {950, 1250, 900, 900, std::nullopt});
        expectColumns(pass, "vfgInst", {1402, 1845, 886, 886, 886, std::nullopt});
    }
}

TEST(frmMainLayout, InstrumentPageColumnsByCountAndLanguage)
{
    // EN with 7 columns adds a narrow second column, 369. Counts of 4 and 8 and the language DE
    // write no column on either grid. vfgInstSensor's first column is set in every case.
    const std::optional<int> no;
    const struct {
        const char* language; int cols;
        std::vector<std::optional<int>> inst, bump;
    } cases[] = {
        {"EN", 7, {1402, 369, 1845, 886, 886, 886, no}, {1402, 369, 1845, 1328, 1328, no}},
        {"JP", 6, {1402, 1845, 886, 886, 886, no}, {1402, 1845, 1328, 1328, no}},
        {"EN", 4, {no, no, no, no}, {no, no, no, no}},
        {"EN", 8, {no, no}, {no, no}},
        {"DE", 6, {no, no, no}, {no, no, no}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.cols));
        LayoutPass pass = pagePass(1, 10320, 8820);
        layoutInstrumentPage(pass, c.language, 1, c.cols, 6);
        expectColumns(pass, "vfgInst", c.inst);
        expectColumns(pass, "vfgBump", c.bump);
        EXPECT_EQ(pass.colWidth("vfgInstSensor", 0), 2520);  // set in every case
    }
}

TEST(frmMainLayout, InstrumentSensorColumnsForFewColumnsAndHalves)
{
    const std::optional<int> no;
    const struct { double pageWidth; int cols; std::vector<std::optional<int>> want; } cases[] = {
        {10320, 1, {100, no}},               // column 0 ends narrow
        {10320, 2, {2520, 100, no}},         // 0.75 W first, then the narrow last column
        {10320, 0, {2520, no}},              // nothing before column 0 is written
        {13890, 3, {3412, 5119, 100}},       // 0.25 x 13650 = 3412.5 goes down to even
        {13894, 3, {3414, 5120, 100}},       // 0.25 x 13654 = 3413.5 goes up to even
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cols);
        // vfgInstSensor is the page width less 240. The last two cases put a half twip into the
        // 0.25 column to show rounding to even.
        LayoutPass pass = pagePass(1, c.pageWidth, 8820);
        layoutInstrumentPage(pass, "EN", 1, 5, c.cols);
        expectColumns(pass, "vfgInstSensor", c.want);
        // Column -1 is never written, whatever the count.
        EXPECT_FALSE(pass.colWidth("vfgInstSensor", -1).has_value());
    }
}

TEST(frmMainLayout, DataPagePlaces)
{
    LayoutPass pass = pagePass(2, 10320, 8820);
    layoutDataPage(pass, "EN", 2);
    // tvwLog is 0.35 of the page width and 0.75 of its height: 3612 x 6615.
    expectRect(pass, "tvwLog", {120, 240, 3612, 6615});
    // fraLog starts below the tree at 240 + 6615 and fills the height to 120 above the page's
    // bottom.
    expectRect(pass, "fraLog", {120, 6855, 3612, 1845});
    expectRect(pass, "fraLogCenter", {478.5, 435, 2655, 975});
    // The right side starts at 120 + 3612 + 120 = 3852 and is 6348 wide. lvwLog is 0.42 of the
    // page height, and vfgLog starts 120 below it.
    expectRect(pass, "lvwLog", {3852, 240, 6348, 3704.4});
    expectRect(pass, "vfgLog", {3852, 4064.4, 6348, 3704.4});
    // cmdDetail is 0.48 of the 6348 width.
    expectRect(pass, "cmdDetail", {5435.52, 8008.8, 3047.04, 571.2});
    expectRect(pass, "chkRawData", {8582.56, 8008.8, 1215, 465});
    EXPECT_FALSE(pass.placed("cmdLogInst").has_value());
    // cmdLogInst is neither placed nor shown nor hidden by the pass.
    EXPECT_FALSE(pass.visibility("cmdLogInst").has_value());
}

TEST(frmMainLayout, DataPageSheetColumnsByCountAndLanguage)
{
    // 1904 is 0.3 of W and 1270 is 0.2 of W. With 6 or more columns in EN, and with 9 in JP, only
    // columns 0 to 5 are written.
    const std::optional<int> no;
    // W = 6348 on a 10320 x 8820 page.
    const struct { const char* language; int cols; std::vector<std::optional<int>> want; } cases[] = {
        {"EN", 0, {no, no}},
        {"JP", 1, {no, no}},
        {"EN", 2, {1904, no}},
        {"JP", 2, {1904, no}},
        {"EN", 3, {1904, 2222, no}},
        {"EN", 4, {1904, 1481, 1481, no}},
        {"EN", 5, {1587, 1111, 1111, 1111, no}},
        {"JP", 5, {1270, 1270, 1270, 1270, no}},
        {"EN", 6, {1270, 1270, 1270, 1270, 1270, 1270}},
        {"EN", 7, {1270, 1270, 1270, 1270, 1270, 1270, no}},
        {"EN", 8, {1270, 1270, 1270, 1270, 1270, 1270, no, no}},
        {"JP", 8, {1904, 2190, 2190, 2190, 2190, 2190, 2190, no}},
        {"JP", 9, {1270, 1270, 1270, 1270, 1270, 1270, no, no, no}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.cols));
        LayoutPass pass = pagePass(2, 10320, 8820);
        layoutDataPage(pass, c.language, c.cols);
        expectColumns(pass, "vfgLog", c.want);
    }
}
