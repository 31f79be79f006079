/*
 * Checks GetStatusColor against a table of code and marked-value pairs, each with the colour it
 * must return. A failing pair is reported by its code and marked value.
 */
#include <gtest/gtest.h>

#include "view/StatusColors.h"

namespace {

// Packs a colour with red in the low byte, so rgb(255, 0, 0) is 255 and rgb(0, 0, 255) is
// 16711680.
constexpr qint32 rgb(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}

struct ColourCase
{
    qint32 code;
    qint32 marked;
    qint32 colour;
};

// Some codes appear with different marked values: code 0 gives 0 unmarked but grey when marked
// with 5 or -1, and -10000 turns grey when marked with 0x0000FF.
const ColourCase kCases[] = {
    {0, 0, 0},
    {0, 5, rgb(192, 192, 192)},
    {0, -1, rgb(192, 192, 192)},
    {-10000, 0, 0},
    {-10000, 0x0000FF, rgb(192, 192, 192)},
    {-10001, 0, rgb(255, 128, 0)},
    {-10002, 0, rgb(255, 0, 0)},
    {-10003, 0, rgb(255, 64, 64)},
    {-10004, 0, rgb(255, 192, 192)},
    {-10005, 0, rgb(192, 128, 192)},
    {-10006, 0, rgb(255, 64, 64)},
    {-10008, 0, rgb(255, 64, 64)},
    {-10009, 7, rgb(192, 128, 192)},
    {-10010, 0, 0},
    {-10016, 0, rgb(64, 192, 128)},
    {-10017, 0, rgb(160, 160, 0)},
    {-10025, 0, rgb(160, 160, 0)},
    {-10026, 0, 0},
    {-10032, 0, rgb(128, 128, 128)},
    {-10041, 0, rgb(128, 128, 128)},
    {-10042, 0, 0},
    {-10043, 0, rgb(128, 128, 128)},
    {-10064, 0, rgb(128, 128, 128)},
    {-10071, 0, rgb(128, 128, 128)},
    {-10072, 0, 0},
    {-10073, 0, rgb(128, 128, 128)},
    {-10079, 0, rgb(128, 128, 128)},
    {-10082, 0, 0},
    {-10091, 0, 0},
    {-10094, 0, 0},
    {-10096, 0, rgb(255, 64, 64)},
    {-10099, 0, rgb(255, 64, 64)},
    {-10112, 0, rgb(160, 160, 0)},
    {-10115, 0, rgb(160, 160, 0)},
    {-10116, 0, 0},
    {-10128, 0, 0},
    {25, 0, 0},
    {25, 9, 0},
};

} // namespace

TEST(StatusColors, EveryCodeGetsItsColour)
{
    for (const ColourCase& c : kCases)
        EXPECT_EQ(GetStatusColor(c.code, c.marked), c.colour) << c.code << " marked " << c.marked;
}
