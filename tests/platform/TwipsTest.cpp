/*
 * Checks the conversions between twips and pixels at several resolutions and through a widget's
 * logical resolution.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/Twips.h"
#include "platform/gui/ScreenTwips.h"

TEST(Twips, BothDirectionsScaleWithTheResolution)
{
    // A pixel is 1440/dpi twips, so 15 at 96 dpi; 22 twips are then 1.47 pixels, which rounds to
    // 1.
    const struct { double dpi; double perPixel; double twips; int pixels; } cases[] = {
        {96, 15, 3000, 200},
        {96, 15, 7680, 512},
        {96, 15, 22, 1},   // rounded to the nearest pixel
        {120, 12, 3000, 250},
        {144, 10, 2500, 250},
        {192, 7.5, 15, 2},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Twips::PerPixel(c.dpi), c.perPixel) << c.dpi;
        EXPECT_EQ(Twips::ToPixels(c.twips, c.dpi), c.pixels) << c.dpi << " " << c.twips;
        EXPECT_DOUBLE_EQ(Twips::FromPixels(c.pixels, c.dpi), c.pixels * c.perPixel) << c.dpi;
    }
    // With no resolution given the conversion works as at 96 dpi: 1500 / 15 = 100 pixels.
    EXPECT_EQ(Twips::ToPixels(1500), 100);
    EXPECT_DOUBLE_EQ(Twips::FromPixels(100), 1500);
}

TEST(Twips, ScreenUsesItsLogicalDpi)
{
    QWidget w;
    const double dpi = ScreenTwips::LogicalDpiX(&w);
    ASSERT_GT(dpi, 0);
    EXPECT_DOUBLE_EQ(ScreenTwips::TwipsPerPixelX(&w), 1440 / dpi);
    EXPECT_EQ(ScreenTwips::ToPixelsX(ScreenTwips::FromPixelsX(321, &w), &w), 321);
    EXPECT_EQ(ScreenTwips::ToPixelsY(ScreenTwips::FromPixelsY(123)), 123);
}
