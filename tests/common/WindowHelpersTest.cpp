/*
 * Tests that CopyFont takes families, style hint, size, italic, underline, strike-out and weight
 * from the source. It also tests that GetClientSizeTwips gives the widget's client size in pixels
 * times the twips per pixel on each axis, rounded with lround.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>

#include "common/gui/WindowHelpers.h"
#include "platform/gui/ScreenTwips.h"

TEST(WindowHelpers, CopyFontTakesEveryField)
{
    QFont source(QStringLiteral("DejaVu Sans"), 13);
    source.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic")});
    source.setStyleHint(QFont::SansSerif);
    source.setItalic(true);
    source.setUnderline(true);
    source.setStrikeOut(true);
    source.setWeight(QFont::DemiBold);
    QFont target(QStringLiteral("DejaVu Serif"), 8);
    // The target starts bold, so the weight check shows that its own weight is overwritten rather
    // than kept.
    target.setBold(true);
    CopyFont(target, source);
    EXPECT_EQ(target.families(), source.families());
    EXPECT_EQ(target.styleHint(), QFont::SansSerif);
    EXPECT_EQ(target.pointSizeF(), 13.0);
    EXPECT_TRUE(target.italic());
    EXPECT_TRUE(target.underline());
    EXPECT_TRUE(target.strikeOut());
    EXPECT_EQ(target.weight(), QFont::DemiBold);
}

TEST(WindowHelpers, ClientSizeInTwips)
{
    QWidget w;
    w.resize(200, 100);
    w.setContentsMargins(0, 0, 0, 0);
    int width = 0, height = 0;
    GetClientSizeTwips(&w, width, height);
    // With no margins, the client area is the whole 200 by 100 pixels.
    EXPECT_EQ(width, std::lround(200 * ScreenTwips::TwipsPerPixelX(&w)));
    EXPECT_EQ(height, std::lround(100 * ScreenTwips::TwipsPerPixelY(&w)));
}
