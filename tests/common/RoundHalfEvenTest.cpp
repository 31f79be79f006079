/*
 * Checks roundHalfEven: exact halves go to the even neighbour, so 3412.5 gives 3412 and -0.5 gives
 * 0, and other values round to the nearest.
 */
#include <gtest/gtest.h>

#include "common/RoundHalfEven.h"

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const struct { double in, out; } cases[] = {
        {3412.5, 3412}, {3413.5, 3414}, {0.5, 0}, {1.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.4999, -2}, {-2.5001, -3}, {7, 7}, {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}
