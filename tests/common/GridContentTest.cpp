/*
 * Tests GridContent and ShowGridContent. GridContent is a table of texts, colours, marks and
 * alignments kept apart from any widget, and ShowGridContent puts a whole GridContent into a
 * FlexGrid in one call. The first test fills a grid cell by cell, then shows a 1000-row table over
 * it and checks that every old cell setting is replaced while column widths stay. It also checks
 * that the shown grid and the content no longer share data. The second test checks that shrinking
 * a GridContent drops the colours, marks and texts that lay outside it.
 */
#include <gtest/gtest.h>

#include "common/gui/GridContent.h"
#include "platform/VbError.h"
#include "platform/gui/FlexGrid.h"

namespace {

const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Every cell holds "row,column". All columns are centred except column 1, which is left-aligned,
// and column 3 is hidden.
GridContent table(int rows)
{
    GridContent t(rows, 4);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c)
            t.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    // -1 sets every column at once, after which column 1 is set apart.
    t.setColAlignment(-1, kCentre);
    t.setColAlignment(1, kLeft);
    t.setColHidden(3, true);
    t.TitleCentred = true;
    return t;
}

} // namespace

TEST(GridContent, ShownInOneStepWithEverythingItHolds)
{
    FlexGrid g;
    g.resize(400, 300);
    g.setCols(4);
    g.setRows(2);
    // The width and the cell alignment are set on the grid before showing, to see which of them
    // survive.
    g.setColWidth(2, 2000);
    g.setTextMatrix(1, 1, "old");
    g.setCellAlignment(1, 2, Qt::AlignRight);

    GridContent t = table(1000);
    t.setCellBackColor(500, 2, 0x0000FF);
    t.setCellMarked(500, 2, true);
    // ScrollRow 500 must bring row 500 into view, between the top and bottom rows checked below.
    t.ScrollRow = 500;
    ShowGridContent(g, t);

    ASSERT_EQ(g.Rows(), 1000);
    ASSERT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.TextMatrix(999, 3), "999,3");
    EXPECT_EQ(g.TextMatrix(1, 1), "1,1");
    EXPECT_EQ(g.CellBackColor(500, 2), 0x0000FF);
    EXPECT_EQ(g.CellBackColor(501, 2), 0);
    // A marked cell is shown left-aligned rather than with its column's alignment.
    EXPECT_EQ(g.ShownAlignment(500, 2), kLeft) << "a marked cell";
    EXPECT_EQ(g.ShownAlignment(501, 2), kCentre);
    EXPECT_EQ(g.ShownAlignment(1, 2), kCentre) << "the old cell's own alignment is gone";
    EXPECT_EQ(g.ShownAlignment(0, 1), kCentre) << "the title row";
    EXPECT_EQ(g.ShownAlignment(2, 1), kLeft);
    EXPECT_TRUE(g.ColHidden(3));
    EXPECT_FALSE(g.ColHidden(2));
    EXPECT_NEAR(g.ColWidth(2), 2000, 20) << "widths stay";
    EXPECT_LT(g.TopRow(), 500);
    EXPECT_GT(g.BottomRow(), 500);

    // The shown grid goes on cell by cell; the content is its own.
    g.setTextMatrix(999, 3, "changed");
    EXPECT_EQ(g.TextMatrix(999, 3), "changed");
    // Only the grid's text changed; the GridContent keeps its own.
    EXPECT_EQ(t.TextMatrix(999, 3), "999,3");

    // A smaller table after a larger one: nothing of the first stays.
    GridContent small = table(3);
    ShowGridContent(g, small);
    EXPECT_EQ(g.Rows(), 3);
    // After a smaller table, the view goes back to the first row under the title.
    EXPECT_EQ(g.TopRow(), 1) << "the first row below the title row";
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(g.CellBackColor(2, c), 0) << c;
    // Row 3 does not exist in a three-row grid, so reading it throws VbError.
    EXPECT_THROW(g.TextMatrix(3, 0), VbError);
}

TEST(GridContent, FewerRowsDropTheirColoursAndMarks)
{
    GridContent t = table(5);
    t.setCellBackColor(4, 1, 0x00FF00);
    t.setCellMarked(4, 1, true);
    t.setCellBackColor(1, 3, 0x0000FF);
    // ColouredCells lists only cells with a colour, in row order: (1,3) before (4,1).
    EXPECT_EQ(t.ColouredCells(), (QVector<QPair<int, int>>{{1, 3}, {4, 1}}));
    t.setRows(4);
    // Cutting to 4 rows and growing back to 5 gives an empty row 4, with no colour, mark or text.
    t.setRows(5);
    EXPECT_EQ(t.CellBackColor(4, 1), 0);
    EXPECT_FALSE(t.CellMarked(4, 1));
    EXPECT_EQ(t.TextMatrix(4, 1), "");
    EXPECT_EQ(t.ColouredCells(), (QVector<QPair<int, int>>{{1, 3}}));
    t.setCols(2);
    EXPECT_EQ(t.TextMatrix(1, 1), "") << "a new column count empties the table";
    EXPECT_TRUE(t.ColouredCells().isEmpty());
}
