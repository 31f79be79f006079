/*
 * Tests FlexGrid, an item-view grid that keeps per-cell text, back colour and alignment, row and
 * column counts, hidden rows and columns, merged rows and fixed header rows and columns. The grid
 * shows all of these through its model and its painting. Column widths are set and read in twips
 * through ScreenTwips, and a row or column outside the grid raises VbError SubscriptOutOfRange.
 * ScrolledGrid builds a grid larger than its window; the tests on it check that the fixed bands
 * stay painted in place, are hit-tested there and are respected by TopRow, BottomRow and scrolling
 * to the current cell.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QtWidgets/qtestsupport_widgets.h>
#include <gtest/gtest.h>

#include <utility>

#include "platform/VbError.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/ScreenTwips.h"

TEST(FlexGrid, ColumnWidthsAreInTwips)
{
    FlexGrid g;
    g.setRows(3);
    g.setCols(4);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Cols(), 4);
    for (int twips : {0, 100, 1500, 3412}) {
        // Twips become whole pixels, and ColWidth converts them back, so it can be off by up to
        // half a pixel's twips plus rounding. If a pixel were 15 twips, 100 twips would become 7
        // pixels and read back as 105.
        g.setColWidth(2, twips);
        EXPECT_EQ(g.columnWidth(2), ScreenTwips::ToPixelsX(twips, &g)) << twips;
        // Read back as the whole pixels it became.
        EXPECT_NEAR(g.ColWidth(2), twips, ScreenTwips::TwipsPerPixelX(&g) / 2 + 1) << twips;
    }
    // A negative width is clamped to zero pixels.
    g.setColWidth(1, -50);
    EXPECT_EQ(g.columnWidth(1), 0);
}

TEST(FlexGrid, ColumnOutsideTheGridIsASubscriptError)
{
    FlexGrid g;
    g.setCols(2);
    // -1, 2 (equal to Cols) and 10 are all outside a two-column grid; both the setter and the
    // getter throw.
    for (int col : {-1, 2, 10}) {
        try {
            g.setColWidth(col, 100);
            ADD_FAILURE() << col;
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), VbError::SubscriptOutOfRange);
        }
        EXPECT_THROW(g.ColWidth(col), VbError);
    }
}

TEST(FlexGrid, CellsHoldTextColourAndAlignmentUntilCleared)
{
    FlexGrid g;
    g.setRows(2);
    g.setCols(3);
    EXPECT_EQ(g.TextMatrix(1, 2), "");
    EXPECT_EQ(g.CellBackColor(1, 2), 0);
    g.setTextMatrix(1, 2, "x");
    // The colour number keeps red in its low byte, so 0x0080FF shows as red 255, green 128, blue
    // 0.
    g.setCellBackColor(1, 2, 0x0080FF);
    g.setCellAlignment(1, 2, Qt::AlignCenter);
    EXPECT_EQ(g.TextMatrix(1, 2), "x");
    EXPECT_EQ(g.model()->index(1, 2).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 128, 0));
    EXPECT_EQ(g.CellBackColor(1, 2), 0x0080FF);
    EXPECT_EQ(g.CellAlignment(1, 2), Qt::AlignCenter);
    // Colour 0 means no colour of the cell's own.
    g.setCellBackColor(1, 2, 0);
    EXPECT_EQ(g.CellBackColor(1, 2), 0);
    g.setCellBackColor(1, 2, 0x0000FF);
    // Clear empties texts, colours and alignments but keeps the counts, and the indexes are still
    // checked against them.
    g.Clear();
    EXPECT_EQ(g.TextMatrix(1, 2), "");
    EXPECT_EQ(g.CellBackColor(1, 2), 0);
    EXPECT_EQ(g.CellAlignment(1, 2), Qt::Alignment());
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_THROW(g.TextMatrix(2, 0), VbError);
    EXPECT_THROW(g.setTextMatrix(0, 3, "y"), VbError);
}

TEST(FlexGrid, MergedRowShowsEqualNeighboursAsOneCellFromTheFirstShownColumn)
{
    FlexGrid g;
    g.setRows(2);
    g.setCols(5);
    for (int c = 1; c < 5; ++c) {
        g.setTextMatrix(0, c, "Title");
        g.setTextMatrix(1, c, "Title");
    }
    // In a merged row, a run of equal texts shows as one cell starting at its first shown column.
    // Column 0 is empty, so its span is 1, and columns 1 to 4 span 4.
    g.setMergeRow(0, true);
    EXPECT_TRUE(g.MergeRow(0));
    EXPECT_EQ(g.columnSpan(0, 0), 1);
    EXPECT_EQ(g.columnSpan(0, 1), 4);
    EXPECT_EQ(g.columnSpan(1, 1), 1);  // not a merged row
    // Once column 1 is hidden, the run starts at column 2 and covers 2 to 4, which is 3; giving
    // column 4 other text cuts it to 2.
    g.setColHidden(1, true);
    EXPECT_TRUE(g.ColHidden(1));
    EXPECT_EQ(g.columnSpan(0, 2), 3);
    g.setTextMatrix(0, 4, "Other");
    EXPECT_EQ(g.columnSpan(0, 2), 2);
    g.clearMergeRows();
    EXPECT_EQ(g.columnSpan(0, 2), 1);
}

TEST(FlexGrid, FixedRowAndColumnAreHeaderCellsAndNeverMergeWithValues)
{
    FlexGrid g;
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.font().pointSize(), 9);
    g.setRows(3);
    g.setCols(4);
    EXPECT_TRUE(g.IsFixedCell(0, 2));
    EXPECT_TRUE(g.IsFixedCell(2, 0));
    EXPECT_FALSE(g.IsFixedCell(1, 1));
    for (int c = 0; c < 4; ++c)
        g.setTextMatrix(1, c, "Same");
    g.setMergeRow(1, true);
    // The fixed column 0 never joins a run, even with equal text; with no fixed columns it does,
    // spanning all 4.
    EXPECT_EQ(g.columnSpan(1, 0), 1);
    EXPECT_EQ(g.columnSpan(1, 1), 3);
    g.setFixedCols(0);
    EXPECT_EQ(g.columnSpan(1, 0), 4);
}

TEST(FlexGrid, MergesFollowTextsHiddenColumnsAndColumnCount)
{
    FlexGrid g;
    g.setRows(2);
    g.setCols(5);
    for (int c = 1; c < 5; ++c)
        g.setTextMatrix(1, c, "V");
    g.setMergeRow(1, true);
    g.setColHidden(2, true);
    // A run across a hidden column is one cell over the shown ones.
    EXPECT_EQ(g.columnSpan(1, 1), 4);
    // With columns 1 and 2 hidden, the run starts at 3 and covers 3 and 4. Showing 2 again gives 2
    // to 4, which is 3.
    g.setColHidden(1, true);
    EXPECT_EQ(g.columnSpan(1, 3), 2);
    g.setColHidden(2, false);
    EXPECT_EQ(g.columnSpan(1, 2), 3);
    // Cutting the grid to 3 columns also cuts the run down to a single cell.
    g.setCols(3);
    EXPECT_EQ(g.columnSpan(1, 2), 1);
    g.setCols(5);
    EXPECT_FALSE(g.ColHidden(3));
    g.setRows(1);
    g.setRows(2);
    EXPECT_FALSE(g.MergeRow(1)); // a removed row takes its flag with it
}

TEST(FlexGrid, RowsHideAndShow)
{
    FlexGrid g;
    g.setRows(3);
    g.setCols(2);
    // Hide flags toggle per row, and the index is range-checked on both read and write.
    g.setRowHidden(2, true);
    EXPECT_TRUE(g.RowHidden(2));
    EXPECT_FALSE(g.RowHidden(1));
    g.setRowHidden(2, false);
    EXPECT_FALSE(g.RowHidden(2));
    EXPECT_THROW(g.setRowHidden(3, true), VbError);
    EXPECT_THROW(g.RowHidden(-1), VbError);
}

TEST(FlexGrid, CellAlignmentWinsOverItsColumnsAndTheGridsDefault)
{
    FlexGrid g;
    g.setRows(3);
    g.setCols(3);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // The shown alignment is the cell's own if set, otherwise its column's, otherwise the grid
    // default of left and vertically centred.
    EXPECT_EQ(g.ShownAlignment(1, 1), left);
    // Column -1 applies the alignment to every column.
    g.setColAlignment(-1, Qt::AlignCenter);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(g.ColAlignment(c), Qt::AlignCenter) << c;
    g.setColAlignment(0, left);
    EXPECT_EQ(g.ShownAlignment(2, 0), left);
    EXPECT_EQ(g.ShownAlignment(2, 1), Qt::AlignCenter);
    // Sets rows 0 to 0 and columns 0 to 2 in one call; row 1 still follows its column.
    g.setCellAlignment(0, 0, 0, 2, Qt::AlignRight | Qt::AlignBottom);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(g.ShownAlignment(0, c), Qt::AlignRight | Qt::AlignBottom) << c;
    EXPECT_EQ(g.ShownAlignment(1, 0), left);
    // Across only: centred vertically.
    g.setColAlignment(2, Qt::AlignRight);
    // A horizontal-only alignment gets vertical centring added.
    EXPECT_EQ(g.ShownAlignment(1, 2), Qt::AlignRight | Qt::AlignVCenter);
    // An empty alignment returns the columns to the default.
    g.setColAlignment(-1, {});
    EXPECT_EQ(g.ColAlignment(1), left);
    // A column that goes keeps no alignment for the column that later takes its place.
    g.setColAlignment(2, Qt::AlignCenter);
    // Shrinking and regrowing the column count gives the new column 2 the default alignment.
    g.setCols(2);
    g.setCols(3);
    EXPECT_EQ(g.ColAlignment(2), left);
    EXPECT_THROW(g.setColAlignment(3, left), VbError);
}

TEST(FlexGrid, FixedCellsArePaintedInTheButtonFaceColour)
{
    FlexGrid g;
    g.setRows(3);
    g.setCols(3);
    g.resize(400, 200);
    // Fixed cells are painted in the palette's button colour unless they have a colour of their
    // own. 0x0000FF shows as pure red.
    g.setCellBackColor(2, 0, 0x0000FF); // a colour of its own wins
    const QImage image = g.grab().toImage();
    const auto colourAt = [&](int row, int col) {
        // visualRect is in viewport coordinates while grab() covers the whole widget, so the rect
        // is moved by the viewport's offset. Sampling 3 pixels inside the left edge avoids the
        // grid line.
        const QRect r = g.visualRect(g.model()->index(row, col)).translated(g.viewport()->pos());
        return image.pixelColor(r.left() + 3, r.center().y());
    };
    const QColor button = g.palette().button().color();
    EXPECT_EQ(colourAt(0, 1), button);
    EXPECT_EQ(colourAt(1, 0), button);
    EXPECT_EQ(colourAt(0, 0), button);
    EXPECT_NE(colourAt(1, 1), button);
    EXPECT_EQ(colourAt(2, 0), QColor(255, 0, 0));
}

TEST(FlexGrid, AWholeTableHandedOverWorksWithEveryMember)
{
    FlexGrid g;
    g.resize(400, 300);
    g.setRows(2);
    g.setCols(3);
    g.setColWidth(1, 1500);
    g.setColHidden(2, true);
    g.setRowHidden(1, true);
    g.setTextMatrix(0, 0, "old");
    g.setCellBackColor(0, 0, 0x00FF00);

    // setCells replaces the counts and every cell's text, colour and alignment at once.
    FlexGridCells cells;
    cells.Resize(4, 3);
    cells.setText(0, 1, "Title");
    cells.setText(3, 2, "z");
    // Colours and alignments are keyed by FlexGridCells::Key(row, col); cells left out keep no
    // colour and get the default alignment.
    cells.BackColors.insert(FlexGridCells::Key(2, 1), 0x0000FF);
    cells.Alignments.insert(FlexGridCells::Key(1, 1), Qt::AlignRight | Qt::AlignVCenter);
    g.setCells(cells);

    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(0, 0), "") << "the old cells go";
    EXPECT_EQ(g.CellBackColor(0, 0), 0);
    EXPECT_EQ(g.TextMatrix(0, 1), "Title");
    EXPECT_EQ(g.TextMatrix(3, 2), "z");
    EXPECT_EQ(g.CellBackColor(2, 1), 0x0000FF);
    EXPECT_EQ(g.CellAlignment(1, 1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(g.ShownAlignment(1, 1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(g.ShownAlignment(2, 1), FlexGrid::DefaultAlignment);
    // Widths and hidden rows and columns stay as when the counts change.
    EXPECT_NEAR(g.ColWidth(1), 1500, ScreenTwips::TwipsPerPixelX(&g));
    EXPECT_TRUE(g.ColHidden(2));
    EXPECT_TRUE(g.RowHidden(1));
    EXPECT_FALSE(g.RowHidden(3));

    // Later changes go to the grid alone.
    g.setTextMatrix(3, 2, "y");
    g.setCellBackColor(2, 1, 0);
    EXPECT_EQ(g.TextMatrix(3, 2), "y");
    EXPECT_EQ(g.CellBackColor(2, 1), 0);
    EXPECT_EQ(cells.Text(3, 2), "z");
    EXPECT_TRUE(cells.BackColors.contains(FlexGridCells::Key(2, 1)));

    // Fewer columns keep the texts of the ones that stay.
    g.setCellBackColor(3, 1, 0x0000FF);
    g.setTextMatrix(3, 1, "b");
    // Dropping a column keeps the texts of the remaining columns; a column added back starts
    // empty.
    g.setCols(2);
    EXPECT_EQ(g.TextMatrix(0, 1), "Title");
    EXPECT_EQ(g.TextMatrix(3, 1), "b");
    EXPECT_THROW(g.TextMatrix(3, 2), VbError);
    g.setCols(3);
    EXPECT_EQ(g.TextMatrix(3, 2), "");

    // The model shows what the members hold; cells are not edited in place.
    const QModelIndex red = g.model()->index(3, 1);
    EXPECT_EQ(red.data().toString(), "b");
    EXPECT_EQ(red.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_FALSE(red.flags() & Qt::ItemIsEditable);
    g.setColHidden(2, false);
    const QImage image = g.viewport()->grab().toImage();
    const QRect r = g.visualRect(red);
    // The colour set through the member also appears on screen once the column is shown.
    EXPECT_EQ(image.pixelColor(r.left() + 3, r.top() + 3), QColor(255, 0, 0));

    // Clear keeps the four rows, and the grid can still be written afterwards.
    g.Clear();
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(0, 1), "");
    EXPECT_EQ(g.CellBackColor(3, 1), 0);
    EXPECT_EQ(g.CellAlignment(1, 1), Qt::Alignment());
    g.setTextMatrix(2, 2, "again");
    EXPECT_EQ(g.TextMatrix(2, 2), "again");
}

TEST(FlexGrid, AHandedOverRowCanBeMerged)
{
    FlexGrid g;
    FlexGridCells cells;
    cells.Resize(2, 4);
    for (int c = 1; c < 4; ++c)
        cells.setText(1, c, "Same");
    // A merge flag set before setCells survives it and follows later text changes, so changing
    // column 3 shortens the run from 3 to 2.
    g.setMergeRow(1, true);
    g.setCells(cells);
    EXPECT_EQ(g.columnSpan(1, 1), 3);
    g.setTextMatrix(1, 3, "Other");
    EXPECT_EQ(g.columnSpan(1, 1), 2);
}

namespace {

// A grid larger than its window both ways, with the fixed row, the fixed column and their corner
// each in a colour of its own.
struct ScrolledGrid
{
    // Read through colour(), which takes red from the low byte: kBlue is blue 255, kRed is red
    // 255, kYellow is red plus green and kGreen is green.
    static constexpr qint32 kGreen = 0x00FF00, kBlue = 0xFF0000, kYellow = 0x00FFFF, kRed = 0x0000FF;

    // 1000 rows and 20 columns of 1500 twips overflow the 400 by 300 window both ways. The fixed
    // row 0 is green, the fixed column 0 is blue and the corner is yellow; body cells keep no
    // colour.
    ScrolledGrid()
    {
        g.resize(400, 300);
        g.setRows(1000);
        g.setCols(20);
        for (int c = 0; c < 20; ++c)
            g.setColWidth(c, 1500);
        for (int c = 1; c < 20; ++c)
            g.setCellBackColor(0, c, kGreen);
        for (int r = 1; r < 1000; ++r)
            g.setCellBackColor(r, 0, kBlue);
        g.setCellBackColor(0, 0, kYellow);
        g.show();
    }
    QRect rectOf(int row, int col) const { return g.visualRect(g.model()->index(row, col)); }

    FlexGrid g;
};

// Example: 0x00FFFF gives red 255, green 255, blue 0, which is yellow.
QColor colour(qint32 number)
{
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

} // namespace

TEST(FlexGrid, FixedRowAndColumnStayInPlaceWhileTheCellsScroll)
{
    ScrolledGrid s;
    FlexGrid& g = s.g;
    g.setTopRow(500);
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    ASSERT_GT(g.horizontalScrollBar()->value(), 0);
    const int band = g.rowHeight(0);
    const int column = g.columnWidth(0);
    // The row that scrolled under the title row is drawn there no more.
    g.setCellBackColor(499, 19, ScrolledGrid::kRed);
    g.setCellBackColor(500, 19, ScrolledGrid::kRed);

    const QImage image = g.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(3, 3), colour(ScrolledGrid::kYellow));
    // The corner, the fixed row and the fixed column keep their colours across the whole viewport
    // after scrolling both ways.
    for (int x : {column + 3, image.width() / 2, image.width() - 3})
        EXPECT_EQ(image.pixelColor(x, 3), colour(ScrolledGrid::kGreen)) << x;
    for (int y : {band + 3, image.height() / 2, image.height() - 3})
        EXPECT_EQ(image.pixelColor(3, y), colour(ScrolledGrid::kBlue)) << y;
    const QRect last = s.rectOf(500, 19);
    EXPECT_EQ(last.top(), band);
    EXPECT_EQ(image.pixelColor(last.left() + 3, last.top() + 3), colour(ScrolledGrid::kRed));
    // Just above row 500 the band is still green, not the red of row 499.
    EXPECT_EQ(image.pixelColor(last.left() + 3, band - 3), colour(ScrolledGrid::kGreen));

    // Fixed cells are placed, and found, in their bands.
    EXPECT_EQ(s.rectOf(0, 19).topLeft(), QPoint(last.left(), 0));
    EXPECT_EQ(s.rectOf(500, 0).topLeft(), QPoint(0, band));
    EXPECT_EQ(s.rectOf(0, 0).topLeft(), QPoint(0, 0));
    // indexAt over the bands returns the fixed cells, and beside them the scrolled body cell.
    EXPECT_EQ(g.indexAt(QPoint(last.left() + 3, 3)), g.model()->index(0, 19));
    EXPECT_EQ(g.indexAt(QPoint(3, band + 3)), g.model()->index(500, 0));
    EXPECT_EQ(g.indexAt(QPoint(last.left() + 3, band + 3)), g.model()->index(500, 19));
}

TEST(FlexGrid, FixedBandsAreDrawnAgainAfterEveryScrollStep)
{
    ScrolledGrid s;
    FlexGrid& g = s.g;
    // A real screen grab after exposure is used, because offscreen grab() would redraw everything
    // and miss stale pixels left by scrolling.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    const int band = g.rowHeight(0);
    const int column = g.columnWidth(0);
    const QColor base = g.palette().base().color();
    // Steps both ways, each drawn on the screen before it is looked at: the view moves the pixels it
    // has and draws only what came in.
    for (int value : {1, 3, 12, 11, 9})
        for (QScrollBar* bar : {g.verticalScrollBar(), g.horizontalScrollBar()}) {
            bar->setValue(value);
            QCoreApplication::processEvents();
            const QImage screen = g.screen()->grabWindow(g.winId()).toImage();
            const QPoint origin = g.viewport()->mapTo(&g, QPoint(0, 0));
            const auto at = [&](int x, int y) { return screen.pixelColor(origin + QPoint(x, y)); };
            const QString step = QStringLiteral("%1 to %2").arg(bar == g.verticalScrollBar() ? "down" : "across").arg(value);
            // The corner is the current cell, drawn tinted in an active window.
            const QColor corner = at(column / 2, band / 2);
            // Checks for a yellowish tint: red and green high, blue low.
            EXPECT_TRUE(corner.red() > 200 && corner.green() > 200 && corner.blue() < 100)
                << qPrintable(corner.name()) << qPrintable(step);
            // Samples the middle of each row band down the fixed column, then each column along
            // the fixed row and through the body. Body cells have no colour, so they must show the
            // base colour.
            for (int y = band + band / 2; y < g.viewport()->height(); y += band)
                EXPECT_EQ(at(column / 2, y), colour(ScrolledGrid::kBlue)) << y << qPrintable(step);
            for (int x = column + column / 2; x < g.viewport()->width(); x += column) {
                EXPECT_EQ(at(x, band / 2), colour(ScrolledGrid::kGreen)) << x << qPrintable(step);
                // The other cells are the scrolled ones, not pixels moved out of the bands.
                for (int y = band + band / 2; y < g.viewport()->height(); y += band)
                    EXPECT_EQ(at(x, y), base) << x << " " << y << qPrintable(step);
            }
        }
}

TEST(FlexGrid, TopRowIsTheFirstScrollingRowBelowTheFixedRows)
{
    struct Case
    {
        int FixedRows, Hidden, Asked, Top;
    };
    // Hidden: rows 10..Hidden-1 are hidden.
    for (const Case c : {Case{1, 0, 0, 1}, {1, 0, 1, 1}, {1, 0, 50, 50}, {2, 0, 50, 50}, {0, 0, 0, 0},
                         {0, 0, 50, 50}, {1, 20, 50, 50}, {1, 20, 12, 20}, {3, 0, 1, 3}}) {
        ScrolledGrid s;
        FlexGrid& g = s.g;
        g.setFixedRows(c.FixedRows);
        for (int r = 10; r < c.Hidden; ++r)
            g.setRowHidden(r, true);
        g.setTopRow(c.Asked);
        const QString at = QStringLiteral("fixed %1 hidden %2 asked %3").arg(c.FixedRows).arg(c.Hidden).arg(c.Asked);
        EXPECT_EQ(g.TopRow(), c.Top) << qPrintable(at);
        // This assumes every row has the height of row 0.
        EXPECT_EQ(s.rectOf(g.TopRow(), 1).top(), c.FixedRows * g.rowHeight(0)) << qPrintable(at);
        // The last row shown whole or in part.
        const int bottom = g.BottomRow();
        // BottomRow starts inside the viewport and reaches its last pixel line.
        EXPECT_LT(s.rectOf(bottom, 1).top(), g.viewport()->height()) << qPrintable(at);
        EXPECT_GE(s.rectOf(bottom, 1).bottom(), g.viewport()->height() - 1) << qPrintable(at);
    }

    // Past the scrolling range: the last row at the bottom.
    ScrolledGrid s;
    // A request past the end scrolls as far as it can, so row 999 is at the bottom.
    s.g.setTopRow(5000);
    EXPECT_EQ(s.g.BottomRow(), 999);
    EXPECT_GT(s.g.TopRow(), 900);
}

TEST(FlexGrid, TheMouseRowOverTheFixedBandsIsTheFixedCells)
{
    ScrolledGrid s;
    FlexGrid& g = s.g;
    g.setTopRow(500);
    g.horizontalScrollBar()->setValue(5);
    const auto move = [&](QPoint at) {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(g.viewport()->mapToGlobal(at)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &event);
        return std::pair{g.MouseRow(), g.MouseCol()};
    };
    const QRect cell = s.rectOf(501, 7);
    // Over the fixed row, the mouse row is 0 and the column is the one under the pointer; over the
    // fixed column the column is 0; the corner is 0,0.
    EXPECT_EQ(move(QPoint(cell.center().x(), 2)), std::pair(0, 7));
    EXPECT_EQ(move(QPoint(2, cell.center().y())), std::pair(501, 0));
    EXPECT_EQ(move(QPoint(2, 2)), std::pair(0, 0));
    EXPECT_EQ(move(cell.center()), std::pair(501, 7));
}

TEST(FlexGrid, ACellMadeCurrentComesInSightBesideTheFixedBands)
{
    ScrolledGrid s;
    FlexGrid& g = s.g;
    g.setTopRow(500);
    g.horizontalScrollBar()->setValue(5);
    const int band = g.rowHeight(0);
    const int column = g.columnWidth(0);

    // A fixed cell is in sight in its band: the cells stay where they are.
    g.setCurrentIndex(g.model()->index(0, 7));
    EXPECT_EQ(g.TopRow(), 500);
    EXPECT_EQ(g.horizontalScrollBar()->value(), 5);
    g.setCurrentIndex(g.model()->index(505, 0));
    EXPECT_EQ(g.TopRow(), 500);
    EXPECT_EQ(g.horizontalScrollBar()->value(), 5);
    // A fixed-column cell out of sight scrolls the rows only.
    g.setCurrentIndex(g.model()->index(700, 0));
    EXPECT_GT(g.TopRow(), 500);
    EXPECT_EQ(g.horizontalScrollBar()->value(), 5);

    // A cell under a band comes out right beside it.
    g.setTopRow(500);
    // A body cell hidden under a band scrolls just enough to sit beside it: its top equals the
    // band height, and its left equals the fixed column's width.
    g.setCurrentIndex(g.model()->index(499, 7));
    EXPECT_EQ(g.TopRow(), 499);
    EXPECT_EQ(s.rectOf(499, 7).top(), band);
    g.setCurrentIndex(g.model()->index(499, 5));
    EXPECT_EQ(s.rectOf(499, 5).left(), column);
    EXPECT_EQ(g.TopRow(), 499);
}

TEST(FlexGrid, AMergedTitleRowStaysInItsBand)
{
    ScrolledGrid s;
    FlexGrid& g = s.g;
    for (int c = 1; c < 20; ++c)
        g.setTextMatrix(0, c, "Title");
    // With column 12 hidden and the view scrolled, the merged title row is still one cell from
    // column 1. It is painted green across the band, and indexAt at the far right returns that
    // cell.
    g.setMergeRow(0, true);
    g.setColHidden(12, true);
    g.setTopRow(700);
    g.horizontalScrollBar()->setValue(8);
    const QImage image = g.viewport()->grab().toImage();
    const QRect title = s.rectOf(0, 10);
    EXPECT_EQ(title.top(), 0);
    EXPECT_EQ(title, s.rectOf(0, 1)) << "one cell";
    for (int x = g.columnWidth(0) + 3; x < image.width(); x += 37)
        EXPECT_EQ(image.pixelColor(x, 3), colour(ScrolledGrid::kGreen)) << x;
    EXPECT_EQ(g.indexAt(QPoint(image.width() - 3, 3)), g.model()->index(0, 1));
}
