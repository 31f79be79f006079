#include <gtest/gtest.h>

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
        g.setColWidth(2, twips);
        EXPECT_EQ(g.columnWidth(2), ScreenTwips::ToPixelsX(twips, &g)) << twips;
        // Read back as the whole pixels it became.
        EXPECT_NEAR(g.ColWidth(2), twips, ScreenTwips::TwipsPerPixelX(&g) / 2 + 1) << twips;
    }
    g.setColWidth(1, -50);
    EXPECT_EQ(g.columnWidth(1), 0);
}

TEST(FlexGrid, ColumnOutsideTheGridIsASubscriptError)
{
    FlexGrid g;
    g.setCols(2);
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
