/*
 * Each test draws through PainterTarget onto a 96-dpi QImage and checks the pixels. Colours go in
 * as 0x00BBGGRR and are read back as 0xRRGGBB, so a colour set as 0x0000FF reads back as 0xFF0000.
 * The last test checks that thousands of short lines drawn one by one cover the same pixels as
 * QPainter drawing them at once.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "view/PainterTarget.h"

namespace {

// 96 dpi: 15 twips to a pixel.
QImage image96(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // 3780 dots per metre × 0.0254 ≈ 96 dots per inch, and 1440 twips per inch / 96 = 15 twips per
    // pixel.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

QRgb at(const QImage& image, int x, int y)
{
    // Drops the alpha byte so comparisons use 0xRRGGBB only.
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace

TEST(PainterTarget, ScaleAndTextPositionInTwips)
{
    QImage image = image96(200, 100);
    PainterTarget t(&image);
    EXPECT_EQ(t.TwipsPerPixelX(), 15);
    // 200 pixels × 15 = 3000 twips wide; 100 × 15 = 1500 high.
    EXPECT_EQ(t.ScaleWidth(), 3000);
    EXPECT_EQ(t.ScaleHeight(), 1500);
    EXPECT_GT(t.TextWidth(QStringLiteral("8888")), t.TextWidth(QStringLiteral("8")));

    // 300 and 150 twips are pixel (20, 10).
    t.setCurrentX(300);
    t.setCurrentY(150);
    t.setForeColor(0x0000FF);
    t.Print(QStringLiteral("8"));
    // Print moves to the next line: X back to 0 and Y down by one text height.
    EXPECT_EQ(t.CurrentX(), 0);
    EXPECT_FLOAT_EQ(t.CurrentY(), 150 + t.TextHeight(QStringLiteral("8")));
    // Pixels are read only after EndDrawing.
    t.EndDrawing();
    // The text lies right of and below its top-left corner at (20, 10) pixels.
    int red = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y) != 0xFFFFFF) {
                ++red;
                outside += (x < 20 || y < 10) ? 1 : 0;
            }
    EXPECT_GT(red, 0);
    EXPECT_EQ(outside, 0);
}

TEST(PainterTarget, ClsFillsWithTheBackColor)
{
    QImage image = image96(50, 40);
    PainterTarget t(&image);
    t.setBackColor(0x00FF00);
    t.setCurrentX(100);
    t.Cls();
    t.EndDrawing();
    EXPECT_EQ(t.CurrentX(), 0);
    EXPECT_EQ(at(image, 0, 0), 0x00FF00u);
    EXPECT_EQ(at(image, 49, 39), 0x00FF00u);
}

TEST(PainterTarget, TrianglesFillWithTheFillColorUnlessTransparent)
{
    for (int style : {TwipsTarget::FillSolid, TwipsTarget::FillTransparent}) {
        QImage image = image96(100, 100);
        PainterTarget t(&image);
        t.setForeColor(0xFF0000);
        t.setFillColor(0xFF0000);
        t.setFillStyle(style);
        // These twips are pixels (50, 10), (10, 90) and (90, 90); (50, 60) lies inside and (50,
        // 90) lies on the base.
        t.Triangle({QPointF(750, 150), QPointF(150, 1350), QPointF(1350, 1350)});
        t.EndDrawing();
        EXPECT_EQ(at(image, 50, 60), style == TwipsTarget::FillSolid ? 0x0000FFu : 0xFFFFFFu) << style;
        EXPECT_EQ(at(image, 50, 90), 0x0000FFu); // the outline's base
    }
}

TEST(PainterTarget, PenStylesAndColours)
{
    QImage image = image96(200, 40);
    PainterTarget t(&image);
    t.setForeColor(0x000000);
    // 150 twips is pixel row 10 and 300 twips row 20; both lines span all 200 pixels.
    t.Line(0, 150, 3000, 150);                 // solid in the ForeColor
    t.setDrawStyle(TwipsTarget::DashDotDot);
    t.Line(0, 300, 3000, 300, 0x0000FF);       // dash-dot-dot in red
    t.setDrawStyle(TwipsTarget::Solid);
    t.EndDrawing();
    int solid = 0, dashed = 0;
    for (int x = 0; x < 200; ++x) {
        solid += at(image, x, 10) == 0 ? 1 : 0;
        dashed += at(image, x, 20) == 0xFF0000 ? 1 : 0;
    }
    // The solid line may miss at most one pixel; the dashed one must show both dashes and gaps.
    EXPECT_GE(solid, 199);
    EXPECT_GT(dashed, 60);
    EXPECT_LT(dashed, 190);
}

// A dense series: many lines per pixel column. Drawn through the target it must look as the same
// lines on whole pixels handed to the painter all at once.
TEST(PainterTarget, DenseLinesLookAsDrawnAllAtOnce)
{
    const int n = 4000;
    std::vector<QPointF> points;
    for (int j = 0; j < n; ++j)
        points.emplace_back(15.0f * 300 * j / n, 15.0f * (100 + 80 * std::sin(j / 90.0f) + 5 * std::sin(j * 1.7f)));

    QImage drawn = image96(320, 200);
    {
        PainterTarget t(&drawn);
        for (int j = 0; j + 1 < n; ++j)
            t.Line(static_cast<float>(points[j].x()), static_cast<float>(points[j].y()),
                   static_cast<float>(points[j + 1].x()), static_cast<float>(points[j + 1].y()), 0x800000);
        t.EndDrawing();
    }
    QImage reference = image96(320, 200);
    {
        std::vector<QLine> lines;
        std::vector<QPoint> dots;
        for (int j = 0; j + 1 < n; ++j) {
            // Reference ends are rounded to whole pixels; a segment that collapses to one pixel is
            // drawn as a dot so its pixel is still marked.
            const QPoint a = (points[j] / 15).toPoint();
            const QPoint b = (points[j + 1] / 15).toPoint();
            if (a == b)
                dots.push_back(a);
            else
                lines.emplace_back(a, b);
        }
        QPainter p(&reference);
        // Width 0 is a one-pixel cosmetic pen; 0x800000 in the target's order is QColor(0, 0,
        // 128).
        p.setPen(QPen(QColor(0, 0, 128), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawLines(lines.data(), static_cast<int>(lines.size()));
        p.drawPoints(dots.data(), static_cast<int>(dots.size()));
    }
    // Nothing the lines cover is lost; a column widened from many lines may take its end pixel
    // where the painter would have left it out.
    int covered = 0, extra = 0, missing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const bool want = at(reference, x, y) != 0xFFFFFF;
            const bool got = at(drawn, x, y) != 0xFFFFFF;
            covered += want ? 1 : 0;
            extra += got && !want ? 1 : 0;
            missing += want && !got ? 1 : 0;
        }
    // Extra pixels may be at most 1% of those covered; more than 1000 covered keeps the comparison
    // from passing on an empty image.
    EXPECT_EQ(missing, 0);
    EXPECT_LE(extra, covered / 100);
    EXPECT_GT(covered, 1000);
}
