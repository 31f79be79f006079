/*
 * Checks ReportPages' row-level printing on a recording target. PrintCells places a list of texts
 * into consecutive slots according to each slot's ColumnAlign code, PrintGridRow packs a grid
 * row's shown columns into those slots, and Rule draws a full-width line. The fixture sets
 * thirteen ColumnPos edges, so slot i runs from ColumnPos[i] to ColumnPos[i+1], and it starts each
 * row at y 500.
 */
#include <gtest/gtest.h>

#include "platform/gui/FlexGrid.h"
#include "print/ReportPages.h"
#include "support/LocaleScope.h"
#include "view/RecordingTarget.h"

// The row and cell printer: where each alignment code puts a cell, how a row moves down, and which
// grid columns a row packs into the slots.

namespace {

class RowPrinter : public ::testing::Test
{
protected:
    RowPrinter() : pages(target, request)
    {
        // Thirteen edges give twelve slots; the first three span 1000-3000, 3000-5000 and
        // 5000-7000.
        pages.ColumnPos = {1000, 3000, 5000, 7000, 9000, 11000, 11500, 11600, 11700, 11800, 11900, 11950, 12000};
        target.setCurrentY(500);
    }

    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    RecordingTarget target;  // 100 twips a character, rows of 1.1 x 200
    PrintRequest request;
    ReportPages pages;
};

TEST_F(RowPrinter, EachCodePlacesTheCellInItsSlot)
{
    struct Case
    {
        qint32 code;
        QString text;
        float x;
    };
    // Slot 0 runs from 1000 to 3000 (2000 wide); the text is measured untrimmed.
    const Case cases[] = {
        {0, "12.5", 1000},
        {1, "12.5", 1000 + (2000 - 400) / 2.0f},
        {2, "12.5", 1000 + (2000 - 400) - 400},
        {2, QString(19, 'x'), 1000 + (2000 - 1900) - 400},  // wider than 80 %: starts left of the slot
        {3, "12.5", 1000 + (2000 - 400) - 400},
        {3, " 12.5 ", 1000 + (2000 - 600) - 400},
        {3, "ALARM", 1000 + (2000 - 500) / 2.0f},
        {4, "-----", 1000 + (2000 - 500) / 2.0f},
        {4, "12", 1000 + (2000 - 200) / 2.0f},
        {4, "--", 1000},
        {4, "OVER", 1000},
    };
    // Code 2 right-aligns the text and then moves it 400 further left: '12.5' (400 twips) lands at
    // 1000 + 1600 - 400 = 2200, and 19 x's (1900 twips) land at 700, before the slot starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.text.toStdString());
        target.Ops.clear();
        target.setCurrentY(500);
        // Only slot 0's code changes, and each case prints a single cell.
        pages.ColumnAlign[0] = c.code;
        pages.PrintCells({c.text});
        ASSERT_EQ(target.Ops.size(), 1u);
        EXPECT_FLOAT_EQ(target.Ops[0].x1, c.x);
        EXPECT_FLOAT_EQ(target.Ops[0].y1, 500);
        // Each row moves the position down 1.1 x 200 = 220.
        EXPECT_FLOAT_EQ(target.CurrentY(), 500 + 220);
    }
}

TEST_F(RowPrinter, AnEmptyCellPrintsNothingAndTheRowStillMovesDown)
{
    pages.PrintCells({QString()});
    EXPECT_TRUE(target.Ops.empty());
    EXPECT_FLOAT_EQ(target.CurrentY(), 720);
    // An empty list still ends a row: 720 + 220 = 940, with X back at the first edge, 1000.
    pages.PrintCells({});
    EXPECT_FLOAT_EQ(target.CurrentX(), 1000);
    EXPECT_FLOAT_EQ(target.CurrentY(), 940);
}

TEST_F(RowPrinter, CellsOfARowShareItsTopEdge)
{
    pages.PrintCells({"a", "b", "c"});
    ASSERT_EQ(target.Ops.size(), 3u);
    EXPECT_FLOAT_EQ(target.Ops[1].x1, 3000);
    EXPECT_FLOAT_EQ(target.Ops[2].x1, 5000);
    for (const auto& op : target.Ops)
        EXPECT_FLOAT_EQ(op.y1, 500);
}

TEST_F(RowPrinter, AGridRowPacksItsShownColumnsIntoTheFirstSlots)
{
    FlexGrid grid;
    grid.setCols(14);
    grid.setRows(2);
    for (int c = 0; c < 14; ++c)
        grid.setTextMatrix(1, c, QString(QChar('a' + c)));
    grid.setColHidden(1, true);
    grid.setColHidden(3, true);
    // Columns 0 to 4 with columns 1 and 3 hidden leave a, c and e, printed into slots 0, 1 and 2.
    pages.PrintGridRow(grid, 1, 0, 4);
    ASSERT_EQ(target.Ops.size(), 3u);
    EXPECT_EQ(target.Ops[0].text, "a");
    EXPECT_EQ(target.Ops[1].text, "c");
    EXPECT_FLOAT_EQ(target.Ops[1].x1, 3000);
    EXPECT_EQ(target.Ops[2].text, "e");
    EXPECT_FLOAT_EQ(target.Ops[2].x1, 5000);

    // None shown, or more than 12: nothing, and the position stays; twelve print.
    target.Ops.clear();
    const float y = target.CurrentY();
    // Column 1 alone is hidden, so no column is shown.
    pages.PrintGridRow(grid, 1, 1, 1);
    grid.setColHidden(1, false);
    // Columns 0 to 13 with only column 3 hidden show 13 columns, one more than twelve, so nothing
    // prints.
    pages.PrintGridRow(grid, 1, 0, 13);
    EXPECT_TRUE(target.Ops.empty());
    EXPECT_FLOAT_EQ(target.CurrentY(), y);
    grid.setColHidden(1, true);
    // Hiding column 1 again leaves exactly 12 shown, and all of them print.
    pages.PrintGridRow(grid, 1, 0, 13);
    EXPECT_EQ(target.Ops.size(), 12u);
}

TEST_F(RowPrinter, ARuleLies30BelowThePositionAndLeavesThePositionAtItsEnd)
{
    pages.Rule(4);
    ASSERT_EQ(target.Ops.size(), 1u);
    const auto& line = target.Ops[0];
    EXPECT_EQ(line.kind, RecordingTarget::Kind::Line);
    EXPECT_FLOAT_EQ(line.x1, 0);
    // The rule lies 30 below y 500 and runs from the left edge to the page's 12000 width.
    EXPECT_FLOAT_EQ(line.y1, 530);
    EXPECT_FLOAT_EQ(line.x2, 12000);
    EXPECT_FLOAT_EQ(line.y2, 530);
    EXPECT_FLOAT_EQ(line.width, 4);
    EXPECT_FLOAT_EQ(target.DrawWidth(), 1);
    EXPECT_FLOAT_EQ(target.CurrentX(), 12000);
    EXPECT_FLOAT_EQ(target.CurrentY(), 530);
}

} // namespace
