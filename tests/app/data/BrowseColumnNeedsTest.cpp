/*
 * Builds a five-column grid of 1201 rows and compares BrowseColumnNeeds with a brute-force measure
 * of every cell in every row. Each column's need must be at least its widest text and at most 60
 * pixels wider. The column whose heading and cells are all empty must need 0.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "app/data/BrowseColumnNeeds.h"
#include "platform/gui/FlexGrid.h"

// What a data table's columns need: the widest text of each column, whatever its row, though texts
// that differ only in their digits are measured once.

TEST(BrowseColumnNeeds, EachColumnNeedsItsWidestTextAndAnEmptyOneNothing)
{
    // Row 0 holds the headings and rows 1 to 1200 hold data, so row numbers run from one digit up
    // to four.
    constexpr int kRows = 1201;
    FlexGrid grid;
    grid.setCols(5);
    grid.setRows(kRows);
    const QStringList headings{"No", "Date/Time", "", "Gas", "CH4(100.0%LEL)"};
    for (int c = 0; c < headings.size(); ++c)
        grid.setTextMatrix(0, c, headings[c]);
    const QDateTime start(QDate(2024, 9, 30), QTime(9, 59, 0));
    for (int r = 1; r < kRows; ++r) {
        grid.setTextMatrix(r, 0, QString::number(r));  // the last row's number is the longest
        grid.setTextMatrix(r, 1, QLocale(QLocale::English, QLocale::UnitedStates)
                                     .toString(start.addSecs(60 * r), "M/d/yyyy h:mm:ss AP"));
        // Every data row holds "0.0" except row 600, so a need taken from only some rows could
        // miss this one long text.
        grid.setTextMatrix(r, 3, r == 600 ? QStringLiteral("Station change: NORTH GATE 12") : QStringLiteral("0.0"));
        // r % 100 / 10.0 cycles from 0.0 to 9.9; for example r = 123 gives 23 / 10.0 = 2.3. These
        // texts differ only in their digits.
        grid.setTextMatrix(r, 4, QString::number(r % 100 / 10.0, 'f', 1));
    }
    const std::vector<int> needs = BrowseColumnNeeds(grid);
    ASSERT_EQ(needs.size(), 5u);
    for (int c = 0; c < grid.Cols(); ++c) {
        int widest = 0;
        for (int r = 0; r < kRows; ++r)
            widest = qMax(widest, grid.TextWidthInCell(grid.TextMatrix(r, c)));
        SCOPED_TRACE(c);
        if (c == 2) {
            EXPECT_EQ(needs[size_t(c)], 0);
            continue;
        }
        EXPECT_GE(needs[size_t(c)], widest);
        // 4 * 15 allows at most 60 pixels over the widest measured text.
        EXPECT_LE(needs[size_t(c)], widest + 4 * 15) << "no more than a few pixels for digits drawn wider";
    }
    EXPECT_GT(needs[0], grid.TextWidthInCell("999")) << "four-digit row numbers";
    EXPECT_GE(needs[3], grid.TextWidthInCell("Station change: NORTH GATE 12")) << "one long text in the middle";
}
