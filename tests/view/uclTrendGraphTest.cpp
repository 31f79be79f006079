/*
 * Checks uclTrendGraph's defaults, layout, drawing and property forwarding. fill builds constant
 * series over a fixed 0 to 10 y range. Drawing tests either send output through setDrawObj to a
 * PainterTarget over a QImage or to a RecordingTarget, or let the control paint its own picture.
 * They then read pixels or recorded operations at positions taken from Model()'s layout in twips.
 * Pixel lookups use 15 twips a pixel for the 96 dpi images and ScreenTwips' ratios for the
 * control's own picture, and the event tests check the by-reference signal arguments.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include "common/modHelpers.h"
#include "platform/VbDate.h"
#include "platform/gui/ScreenTwips.h"
#include "view/PainterTarget.h"
#include "view/RecordingTarget.h"
#include "view/TrendGraphCanvas.h"
#include "view/uclTrendGraph.h"

namespace {

const QDateTime kStart = VbDate::Make(QDate(2024, 5, 6), QTime(10, 0, 0));
// A colour number's low byte is red, so Red reads back from a QImage as 0xFF0000.
constexpr qint32 Red = 0x0000FF;     // colour numbers are 0x00BBGGRR
// Its three channels are equal, so Grey is qRgb(224, 224, 224) in either byte order.
constexpr qint32 Grey = 0xE0E0E0;

// One series at a constant value over `samples` samples a minute apart, y from 0 to 10.
void fill(uclTrendGraph& g, int samples = 61, float value = 5, int series = 1)
{
    // Clearing first lets a test fill the same control again with fewer samples or series.
    g.Clear();
    // Series 0 is red and any further series green, all with the unit "%LEL".
    for (int i = 0; i < series; ++i)
        g.AddSample(QStringLiteral("CH%1").arg(i), i == 0 ? Red : 0x008000, QStringLiteral("%LEL"),
                    QStringLiteral("#0"), 100, QString(), 0);
    for (int j = 0; j < samples; ++j) {
        g.setvalueX(static_cast<qint16>(j), kStart.addSecs(60 * j));
        for (int i = 0; i < series; ++i)
            g.setvalueY(static_cast<qint16>(i), static_cast<qint16>(j), value);
    }
    g.setSampleCount(static_cast<qint16>(samples));
    for (int i = 0; i < series; ++i) {
        // A 0 to 10 range puts the default value 5 on the plot's vertical middle.
        g.setMinY(static_cast<qint16>(i), 0);
        g.setMaxY(static_cast<qint16>(i), 10);
    }
    g.setMinX(0);
    g.setMaxX(0);
}

QImage blankImage(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    // pixelAt's default of 15 twips a pixel relies on this resolution.
    image.setDotsPerMeterX(3780); // 96 dpi: 15 twips to a pixel
    image.setDotsPerMeterY(3780);
    image.fill(color);
    return image;
}

QRgb pixelAt(const QImage& image, float xTwips, float yTwips, double twipsPerPixel = 15)
{
    // Rounds to the nearest pixel and drops alpha; for example 1500 twips is pixel 100.
    return image.pixel(qRound(xTwips / twipsPerPixel), qRound(yTwips / twipsPerPixel)) & 0xFFFFFF;
}

int countOnRow(const QImage& image, int row, int fromX, int toX, QRgb color)
{
    int n = 0;
    // Both ends are inclusive, so a full match counts toX - fromX + 1 pixels.
    for (int x = fromX; x <= toX; ++x)
        n += (image.pixel(x, row) & 0xFFFFFF) == (color & 0xFFFFFF) ? 1 : 0;
    return n;
}

} // namespace

TEST(uclTrendGraph, StartValues)
{
    uclTrendGraph g;
    // SampleDataCount and TestDisp keep these values even after the setters below.
    EXPECT_EQ(g.SampleDataCount(), 1);
    EXPECT_EQ(g.SampleCount(), 0);
    EXPECT_EQ(g.Zoom(), 1);
    EXPECT_TRUE(g.AutoRedraw());
    EXPECT_EQ(g.ScaleColor(), 0);
    EXPECT_FALSE(g.TestDisp());
    EXPECT_TRUE(g.Enabled());
    EXPECT_EQ(g.Appearance(), 1);
    EXPECT_EQ(g.BorderStyle(), 1);
    EXPECT_EQ(uclTrendGraph::MaxSamples(), 16360);
    EXPECT_EQ(uclTrendGraph::MaxEvents(), 2048);
    EXPECT_EQ(g.SetDrawWidth(), 1000);
    EXPECT_EQ(g.SetDrawHeight(), 1000);
    EXPECT_EQ(g.DrawLineWidth(), 1);
    EXPECT_EQ(g.ScaleLineWidth(), 1);
    EXPECT_EQ(g.DrawObj(), &g.picGraph()->Target());
    EXPECT_TRUE(g.hslWidth()->isHidden());
    EXPECT_EQ(g.lblMsg()->text(), QStringLiteral("ALARM"));
    g.setSampleDataCount(7);
    g.setTestDisp(true);
    EXPECT_EQ(g.SampleDataCount(), 1);
    EXPECT_FALSE(g.TestDisp());
}

TEST(uclTrendGraph, APaintIntoAnImageShowsTheSeriesAlongItsRow)
{
    uclTrendGraph g;
    fill(g);
    QImage image = blankImage(QSize(800, 600), Qt::white);
    PainterTarget target(&image);
    g.setDrawObj(&target);
    g.setSetDrawLeft(0);
    g.setSetDrawTop(0);
    // 12000 by 9000 twips covers the whole 800 by 600 image at 15 twips a pixel.
    g.setSetDrawWidth(12000);
    g.setSetDrawHeight(9000);
    g.Refresh();
    // The drawing is ended before the image is read.
    target.EndDrawing();

    const TrendGraphModel& m = g.Model();
    // A positive XFactor shows that the layout ran.
    ASSERT_GT(m.XFactor, 0);
    const float y = g.yPos(5, 0);
    int red = 0;
    // Probes every 10 pixels, starting and stopping 150 twips in from the ends; the check below
    // tolerates a few misses along the line.
    for (float x = m.PlotLeft + 150; x < m.PlotLeft + m.PlotWidth - 150; x += 150)
        red += pixelAt(image, x, y) == 0xFF0000 ? 1 : 0;
    EXPECT_GT(red, static_cast<int>(m.PlotWidth / 150) - 4);
    // Nothing of the series above or below its row.
    EXPECT_EQ(pixelAt(image, m.PlotLeft + m.PlotWidth / 2 + 7, y - 600), 0xFFFFFFu);
}

TEST(uclTrendGraph, OnThePrinterTheBackgroundIsWhite)
{
    uclTrendGraph g;
    fill(g);
    g.setBackColor(Grey);
    QImage image = blankImage(QSize(800, 600), Qt::white);
    PainterTarget page(&image);
    // The page and the control both have a grey back colour, yet the test expects white paper.
    page.setPrinter(true);
    page.setBackColor(Grey);
    g.setDrawObj(&page);
    g.setSetDrawWidth(12000);
    g.setSetDrawHeight(9000);
    g.Refresh();
    page.EndDrawing();

    const TrendGraphModel& m = g.Model();
    // Three pixels in from each side keeps the probes inside the plot's border.
    const int left = qRound(m.PlotLeft / 15) + 3;
    const int right = qRound((m.PlotLeft + m.PlotWidth) / 15) - 3;
    // One tenth of the plot height below its top, on a grid line.
    const int gridRow = qRound((m.PlotHeight / 10 + m.PlotTop) / 15);
    // Grid lines are the mix of white paper and the black scale, not of the grey back colour.
    EXPECT_GT(countOnRow(image, gridRow, left, right, qRgb(204, 204, 204)), (right - left) / 3);
    // 204 is 80% of white 255 and 179 is 80% of grey 224, so a grid blended over the grey would
    // show 179.
    EXPECT_EQ(countOnRow(image, gridRow, left, right, qRgb(179, 179, 179)), 0);
    // Halfway to that grid line, the whole row must be white.
    const int emptyRow = qRound((m.PlotHeight / 20 + m.PlotTop) / 15);
    EXPECT_EQ(countOnRow(image, emptyRow, left, right, qRgb(255, 255, 255)), right - left + 1);
}

TEST(uclTrendGraph, SetDrawLeftMovesThePlotButNotTheLeftLabelColumns)
{
    uclTrendGraph g;
    // Three series, so three unit labels are drawn.
    fill(g, 61, 5, 3);
    RecordingTarget page;
    g.setDrawObj(&page);
    g.setSetDrawWidth(12000);
    g.setSetDrawHeight(8000);

    std::vector<float> plotLeft, unitX;
    for (float offset : {0.0f, 1000.0f}) {
        page.Ops.clear();
        g.setSetDrawLeft(offset);
        g.Refresh();
        plotLeft.push_back(g.Model().PlotLeft);
        const auto units = page.texts(QStringLiteral("%LEL"));
        ASSERT_EQ(units.size(), 3u);
        unitX.push_back(units[0].x1);
        // The second series' unit ends at 1120 twips and the first at 560, and SetDrawLeft moves
        // neither.
        EXPECT_FLOAT_EQ(units[1].x1, 1120 - page.TextWidth(QStringLiteral("%LEL")));
        const auto boxes = page.of(RecordingTarget::Kind::Box);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_FLOAT_EQ(boxes[0].x1, g.Model().PlotLeft);
    }
    // The plot and its box move by the whole offset.
    EXPECT_FLOAT_EQ(plotLeft[1] - plotLeft[0], 1000);
    EXPECT_FLOAT_EQ(unitX[0], 560 - page.TextWidth(QStringLiteral("%LEL")));
    EXPECT_FLOAT_EQ(unitX[1], unitX[0]);
    // The canvas was cleared for the page too, and the target stays set.
    EXPECT_EQ(g.DrawObj(), &page);
    g.setDrawObj(nullptr);
    EXPECT_EQ(g.DrawObj(), &g.picGraph()->Target());
}

TEST(uclTrendGraph, TheCanvasRepaintsOnResize)
{
    uclTrendGraph g;
    // With no border, the picture matches the widget size.
    g.setBorderStyle(0);
    g.resize(400, 300);
    g.show();
    fill(g);
    g.resize(600, 400);
    // Lets pending events run before the picture is read.
    QApplication::processEvents();
    const QImage& picture = g.Picture();
    ASSERT_EQ(picture.size(), QSize(600, 400));
    const TrendGraphModel& m = g.Model();
    // The screen's ratio may differ from the 15 used for the images.
    const double px = ScreenTwips::TwipsPerPixelX(&g);
    EXPECT_EQ(pixelAt(picture, m.PlotLeft + m.PlotWidth / 3, g.yPos(5, 0), px), 0xFF0000u);
    // The cursor readout that ends every paint leaves its own format.
    EXPECT_EQ(g.FormatX(), QStringLiteral("mm/dd hh:nn:ss"));

    // A resize again lays the graph out anew.
    const float width = m.PlotWidth;
    g.resize(700, 400);
    EXPECT_EQ(g.Picture().width(), 700);
    // Widening by 100 pixels adds exactly 100 pixels' worth of twips to the plot, so the extra
    // width all goes to it.
    EXPECT_FLOAT_EQ(g.Model().PlotWidth, width + static_cast<float>(100 * px));
}

TEST(uclTrendGraph, RefreshDrawsWhileAutoRedrawIsFalse)
{
    uclTrendGraph g;
    g.setBorderStyle(0);
    g.resize(400, 300);
    g.show();
    // Turned off before fill and the resize, so neither of them draws.
    g.setAutoRedraw(false);
    fill(g);
    g.resize(500, 300);
    EXPECT_EQ(g.Model().XFactor, 0); // not laid out: nothing was painted
    const QImage before = g.Picture();
    // The picture still has its earlier size.
    EXPECT_NE(before.size(), QSize(500, 300));

    // Refresh lays out and draws anyway.
    g.Refresh();
    EXPECT_GT(g.Model().XFactor, 0);
    ASSERT_EQ(g.Picture().size(), QSize(500, 300));
    const double px = ScreenTwips::TwipsPerPixelX(&g);
    EXPECT_EQ(pixelAt(g.Picture(), g.Model().PlotLeft + 900, g.yPos(5, 0), px), 0xFF0000u);
}

TEST(uclTrendGraph, WithoutSamplesTheCanvasKeepsItsDrawing)
{
    uclTrendGraph g;
    g.setBorderStyle(0);
    g.resize(400, 300);
    fill(g);
    g.Refresh();
    // A detached copy, kept for comparison after the next refresh.
    const QImage drawn = g.Picture().copy();

    g.Clear();
    g.Refresh();
    // With no samples, Refresh leaves the picture as it was.
    EXPECT_EQ(g.Picture(), drawn);

    // One sample: the canvas is cleared and nothing else is drawn.
    fill(g, 1);
    g.setBackColor(Grey);
    g.Refresh();
    EXPECT_EQ(g.Model().XFactor, 0);
    const QImage& cleared = g.Picture();
    // The grey back colour fills the whole 400-pixel row.
    EXPECT_EQ(countOnRow(cleared, 150, 0, 399, qRgb(224, 224, 224)), 400);
}

TEST(uclTrendGraph, ZoomTakesTheScrollBarOffTheCanvas)
{
    uclTrendGraph g;
    g.setBorderStyle(0);
    g.resize(400, 300);
    fill(g);
    g.setZoom(2);
    g.Refresh();
    const double py = ScreenTwips::TwipsPerPixelY(&g);
    // The picture loses the scroll bar's height plus 60 twips in pixels.
    const int less = g.hslWidth()->height() + qRound(60 / py);
    EXPECT_EQ(g.Picture().height(), 300 - less);
}

TEST(uclTrendGraph, EventsReachTheContainerFirstWithArgumentsByReference)
{
    uclTrendGraph g;
    g.resize(300, 200);
    qint16 seenCode = -1, seenShift = -1;
    QObject::connect(&g, &uclTrendGraph::KeyDown, [&](qint16& KeyCode, qint16& Shift) {
        seenCode = KeyCode;
        seenShift = Shift;
        KeyCode = 0; // a container can cancel the key
    });
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    QApplication::sendEvent(g.picGraph(), &left);
    // 37 is the code a Left key arrives as, and Shift arrives as 1.
    EXPECT_EQ(seenCode, 37);
    EXPECT_EQ(seenShift, 1);

    float seenX = -1, seenY = -1;
    qint16 seenButton = -1;
    int clicks = 0;
    QObject::connect(&g, &uclTrendGraph::MouseDown, [&](qint16& Button, qint16&, float& X, float& Y) {
        seenButton = Button;
        seenX = X;
        seenY = Y;
    });
    QObject::connect(&g, &uclTrendGraph::Click, [&] { ++clicks; });
    const QPointF at(20, 10);
    // A press and then a release at pixel (20, 10), so that Click can fire.
    auto click = [&](Qt::MouseButton button) {
        QMouseEvent press(QEvent::MouseButtonPress, at, g.picGraph()->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(g.picGraph(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, g.picGraph()->mapToGlobal(at), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(g.picGraph(), &release);
    };
    click(Qt::RightButton);
    EXPECT_EQ(seenButton, 2);
    // MouseDown reports its position in twips: 20 pixels times the ratio.
    EXPECT_FLOAT_EQ(seenX, static_cast<float>(20 * ScreenTwips::TwipsPerPixelX(&g)));
    EXPECT_FLOAT_EQ(seenY, static_cast<float>(10 * ScreenTwips::TwipsPerPixelY(&g)));
    // A right button raises MouseDown but no Click.
    EXPECT_EQ(clicks, 0);
    click(Qt::LeftButton);
    EXPECT_EQ(seenButton, 1);
    EXPECT_EQ(clicks, 1);
}

TEST(uclTrendGraph, PropertiesOfTheInnerControls)
{
    uclTrendGraph g;
    g.setCursorVisible(true);
    EXPECT_TRUE(g.CursorVisible());
    EXPECT_FALSE(g.lblMsg()->isHidden());
    g.setCursorVisible(false);
    EXPECT_FALSE(g.CursorVisible());
    // The readout label shows and hides with the cursor.
    EXPECT_TRUE(g.lblMsg()->isHidden());

    g.setEnabled(false);
    EXPECT_FALSE(g.Enabled());
    EXPECT_FALSE(g.picGraph()->isEnabled());
    g.setEnabled(true);

    QFont font = g.Font();
    font.setPointSize(14);
    font.setBold(true);
    g.setFont(font);
    EXPECT_EQ(g.picGraph()->Target().FontSize(), 14);
    EXPECT_TRUE(g.picGraph()->Target().FontBold());
    // TextHeight is in twips: 14 points are 280 twips, with a 10% allowance.
    EXPECT_GT(g.TextHeight(QStringLiteral("8")), 14 * 20 * 0.9);

    g.setMousePointer(2);
    // MousePointer 2 gives a cross cursor on the canvas.
    EXPECT_EQ(g.picGraph()->cursor().shape(), Qt::CrossCursor);
    g.setBorderStyle(0);
    // BorderStyle 0 removes the frame.
    EXPECT_EQ(g.frameStyle(), static_cast<int>(QFrame::NoFrame));
}
