/*
 * Checks the layout calculation of the trend detail window. A DetailLayoutInput gives the window
 * size, the view mode, whether the summary shows and the column counts; layoutTrendDetailWindow
 * turns it into a LayoutPass, which the tests query for rectangles, visibility and column widths.
 * The frame takes 0.88 of the window width less 240 twips, and the table is 240 narrower than the
 * frame. A pass can start from the design rectangles and be merged back into them, so a second
 * pass sees the places the first one set.
 */
#include <gtest/gtest.h>

#include "app/data/frmIntermittenceLayout.h"

// The trend detail window's layout for set window sizes.

namespace {

DetailLayoutInput input(double width, double height, bool graph, bool summary, int browseCols, int summaryCols)
{
    DetailLayoutInput in;
    in.ScaleWidth = width;
    in.ScaleHeight = height;
    in.GraphMode = graph;
    in.SummaryVisible = summary;
    in.IrTag = QStringLiteral("True");
    in.BrowseCols = browseCols;
    in.SummaryCols = summaryCols;
    return in;
}

} // namespace

TEST(TrendDetailLayout, FrameTableAndCommandsFollowTheWindowWidth)
{
    const LayoutPass pass = layoutTrendDetailWindow(input(20000, 12000, false, true, 9, 8));
    // 20000 × 0.88 − 240 = 17360 for the frame, and the table is 240 narrower at 17120.
    EXPECT_EQ(pass.rect("fraMenu").Width, 17360);
    EXPECT_EQ(pass.rect("vfgBrowse").Width, 17120);
    const TwipRect back = pass.rect("cmdBrowse(4)");
    const TwipRect summary = pass.rect("cmdBrowse(3)");
    const TwipRect save = pass.rect("cmdBrowse(2)");
    // Return ends at the table's width plus 120. The summary command sits 240 to its left, and the
    // save command ends where the summary command begins.
    EXPECT_NEAR(back.Left + back.Width, 120 + 17120, 0.01);
    EXPECT_NEAR(summary.Left + summary.Width + 240, back.Left, 0.01);
    EXPECT_NEAR(save.Left + save.Width, summary.Left, 0.01);
    EXPECT_FALSE(pass.placed("cmdBrowse(1)").has_value()) << "the hidden copy command gets no place";
}

TEST(TrendDetailLayout, AlarmTableColumnsAndTheSummaryAboveThem)
{
    // A frame of 14,240 gives a table 14,000 wide.
    const double width = (14000 + 240 + 240) / 0.88;
    const LayoutPass pass = layoutTrendDetailWindow(input(width, 12000, false, true, 9, 8));
    ASSERT_NEAR(pass.rect("vfgBrowse").Width, 14000, 0.5);
    // Of the table's 14000 twips, column 0 takes 700 and column 1 takes 2240. The remaining 11060
    // split into sevenths of 1580 for columns 2 to 8, but column 8, the temperature, is left as it
    // was.
    EXPECT_EQ(pass.colWidth("vfgBrowse", 0), 700);
    EXPECT_EQ(pass.colWidth("vfgBrowse", 1), 2240);
    for (int c = 2; c <= 7; ++c)
        EXPECT_EQ(pass.colWidth("vfgBrowse", c), 1580) << c;
    EXPECT_FALSE(pass.colWidth("vfgBrowse", 8).has_value()) << "the temperature keeps its width";
    // Summary column 0 spans the table's first two columns: 700 + 2240 = 2940. Each summary column
    // c follows table column c + 1.
    EXPECT_EQ(pass.colWidth("vfgSummary", 0), 2940);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(pass.colWidth("vfgSummary", c), 1580) << c;
    EXPECT_FALSE(pass.colWidth("vfgSummary", 7).has_value()) << "the summary's last column keeps its width";
}

TEST(TrendDetailLayout, ColumnsTooNarrowForTheirDatesOrTitlesWidenAndTheSummaryFollows)
{
    const double width = (14000 + 240 + 240) / 0.88;
    DetailLayoutInput in = input(width, 12000, false, true, 9, 8);
    // Column 0 asks for less than its 700 and keeps it, and columns 1 and 2 ask for more and get
    // it. The entry flagged true stays at its share, and column 8 grows to the 1200 it asks for.
    in.BrowseFit = {{0, false, 500}, {0, false, 2600}, {0, false, 1900}, {0, true, 1900}, {}, {}, {}, {}, {1000, false, 1200}};
    const LayoutPass pass = layoutTrendDetailWindow(in);
    EXPECT_EQ(pass.colWidth("vfgBrowse", 0), 700);
    EXPECT_EQ(pass.colWidth("vfgBrowse", 1), 2600);
    EXPECT_EQ(pass.colWidth("vfgBrowse", 2), 1900);
    EXPECT_EQ(pass.colWidth("vfgBrowse", 3), 1580) << "a hidden channel keeps its share";
    EXPECT_EQ(pass.colWidth("vfgBrowse", 8), 1200) << "the temperature widens from its own width";
    EXPECT_EQ(pass.colWidth("vfgSummary", 0), 3300);
    EXPECT_EQ(pass.colWidth("vfgSummary", 1), 1900);
    EXPECT_EQ(pass.colWidth("vfgSummary", 2), 1580);
}

TEST(TrendDetailLayout, TableAndGraphModesAndTheRangeFrame)
{
    const LayoutPass table = layoutTrendDetailWindow(input(16000, 10000, false, false, 8, 7));
    EXPECT_EQ(table.visibility("fraIr"), std::optional<bool>(false));
    EXPECT_EQ(table.visibility("cmbBrowse"), std::optional<bool>(false));
    EXPECT_EQ(table.visibility("chkBrowse(3)"), std::optional<bool>(false));
    const TwipRect option = table.rect("optBrowse(0)");
    const TwipRect grid = table.rect("vfgBrowse");
    EXPECT_NEAR(grid.Top, option.Top + option.Height + 120, 0.01);
    EXPECT_NEAR(grid.Height, table.rect("fraMenu").Height - option.Top - option.Height - 240, 0.01);

    // First pass: the range frame at the zoom list's designed top; then on the zoom list's row.
    ControlRects places = trendDetailDesignRects();
    // Using the design rectangles, the first pass puts the range frame at the zoom list's designed
    // top of 6090. Once these are merged back, the second pass puts it on the zoom list's laid-out
    // row.
    LayoutPass first = layoutTrendDetailWindow(input(16000, 10000, true, false, 8, 7), places);
    EXPECT_EQ(first.visibility("fraIr"), std::optional<bool>(true));
    EXPECT_EQ(first.rect("fraIr").Top, 6090);
    first.mergeInto(places);
    const LayoutPass second = layoutTrendDetailWindow(input(16000, 10000, true, false, 8, 7), places);
    EXPECT_EQ(second.rect("fraIr").Top, second.rect("cmbBrowse").Top);
    const double w = second.rect("fraMenu").Width;
    // The range frame and check boxes step in sevenths of the frame width. Boxes 0 to 5 sit at one
    // to six sevenths, box 8 at four sevenths and the range frame at five.
    EXPECT_NEAR(second.rect("fraIr").Left, w / 7 * 5, 0.01);
    for (int i = 0; i <= 5; ++i)
        EXPECT_NEAR(second.rect(indexed("chkBrowse", i)).Left, w / 7 * (i + 1), 0.01) << i;
    EXPECT_NEAR(second.rect("chkBrowse(8)").Left, w / 7 * 4, 0.01);
}
