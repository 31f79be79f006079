/*
 * Exercises TrendGraphLayout's CalcScale and AutoScaleY on TrendGraphModel objects filled by hand,
 * measured against a RecordingTarget. CalcScale first places the plot rectangle. It takes the
 * target or the model's SetDraw rectangle, then removes the label columns and the titles. It then
 * finds the x and y ranges and writes them back into the model, where they hold for later layouts
 * until they are reset. xPos, yPos, xData and yData convert with the factors of the last layout,
 * so they must follow a CalcScale.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/modHelpers.h"
#include "platform/VbDate.h"
#include "view/RecordingTarget.h"
#include "view/TrendGraphLayout.h"
#include "view/TrendGraphModel.h"

namespace {

// All x values count seconds from kStart, so ten samples a minute apart span 0 to 540.
const QDateTime kStart = VbDate::Make(QDate(2024, 5, 6), QTime(10, 0, 0));

// `series` series with the y format "#0.0" and `samples` samples a minute apart.
void fill(TrendGraphModel& m, int series, int samples, float value = 5)
{
    // Each series gets full scale 100 and no second format, so "#0.0" alone sizes its label
    // column.
    for (int i = 0; i < series; ++i)
        m.AddSample(QStringLiteral("G%1").arg(i), 0xFF, QStringLiteral("ppm"), QStringLiteral("#0.0"), 100,
                    QString(), 0);
    for (int j = 0; j < samples; ++j) {
        m.setValueX(j, kStart.addSecs(60 * j));
        for (int i = 0; i < series; ++i)
            m.setValueY(i, j, value);
    }
    m.setSampleCount(static_cast<qint16>(samples));
}

struct Plot
{
    float left, top, width, height;
};

void expectPlot(const TrendGraphModel& m, Plot want)
{
    EXPECT_FLOAT_EQ(m.PlotLeft, want.left);
    EXPECT_FLOAT_EQ(m.PlotTop, want.top);
    EXPECT_FLOAT_EQ(m.PlotWidth, want.width);
    EXPECT_FLOAT_EQ(m.PlotHeight, want.height);
}

} // namespace

// Characters 100 twips wide and texts 200 high on a 12000 x 8000 canvas: one label column is
// 330 + 400 twips for the four characters of "#0.0", and the total takes one more 400.
TEST(TrendGraphLayout, LabelColumnsSplitLeftAndRightByTheHalvedCount)
{
    // For seven series the columns take 7 x 730 + 400 = 5510 of the width, and the four on the
    // left push PlotLeft to 4 x 730 = 2920.
    const struct { int series; int leftColumns; Plot plot; } cases[] = {
        {7, 4, {2920, 120, 12000 - 5510, 7480}}, // 3.5 rounds to 4
        {5, 2, {1460, 120, 12000 - 4050, 7480}}, // 2.5 rounds to 2
        {3, 2, {1460, 120, 12000 - 2590, 7480}}, // 1.5 rounds to 2
        {1, 0, {0, 120, 12000 - 1130, 7480}},    // a single series is on the right
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series);
        TrendGraphModel m;
        fill(m, c.series, 10);
        RecordingTarget target;
        TrendGraphLayout::CalcScale(m, target, {true, 0, 0});
        // Half counts round to the even number, so 0.5 gives 0, 2.5 gives 2 and 3.5 gives 4.
        EXPECT_EQ(m.LeftSeriesCount(), c.leftColumns);
        expectPlot(m, c.plot);
    }
}

TEST(TrendGraphLayout, TheWiderFormatMeasuresTheColumn)
{
    TrendGraphModel m;
    m.AddSample(QStringLiteral("CO"), 1, QStringLiteral("ppm"), QStringLiteral("#0"), 100, QStringLiteral("#0.000"), 5);
    m.AddSample(QStringLiteral("O2"), 1, QStringLiteral("%"), QStringLiteral("#0.0"), 25, QStringLiteral("#0"), 5);
    m.setValueX(0, kStart);
    m.setValueX(1, kStart.addSecs(10));
    m.setSampleCount(2);
    RecordingTarget target;
    TrendGraphLayout::CalcScale(m, target, {true, 0, 0});
    // Left column 330 + 600 ("#0.000"); right column 330 + 400 ("#0.0"), and 400 once more.
    expectPlot(m, {930, 120, 12000 - (930 + 730 + 400), 7480});
}

TEST(TrendGraphLayout, TitlesTakeTheBottomTitlesHeight)
{
    // PlotTop moves down by 200 for either title but not by 400 for both, while PlotHeight loses
    // 200 for each title present.
    const struct { const char* top; const char* bottom; float plotTop; float plotHeight; } cases[] = {
        {"", "", 120, 8000 - 200 - 200 - 120},
        {"Top", "", 320, 8000 - 200 - 400 - 120},
        {"", "Bottom", 320, 8000 - 200 - 400 - 120},
        {"Top", "Bottom", 320, 8000 - 200 - 600 - 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top + std::string("/") + c.bottom);
        TrendGraphModel m;
        fill(m, 1, 10);
        m.TitleTop = QString::fromLatin1(c.top);
        m.TitleBottom = QString::fromLatin1(c.bottom);
        RecordingTarget target;
        TrendGraphLayout::CalcScale(m, target, {true, 0, 0});
        EXPECT_FLOAT_EQ(m.PlotTop, c.plotTop);
        EXPECT_FLOAT_EQ(m.PlotHeight, c.plotHeight);
    }
}

TEST(TrendGraphLayout, AnotherTargetTakesTheSetDrawRectangle)
{
    TrendGraphModel m;
    fill(m, 1, 10);
    m.TitleTop = QStringLiteral("Title");
    m.SetDrawLeft = 1000;
    m.SetDrawTop = 500;
    m.SetDrawWidth = 9000;
    m.SetDrawHeight = 6000;
    RecordingTarget page;
    // With the first field false the plot comes from the SetDraw rectangle: left 1000, top 500 +
    // 200 (title) + 120, width 9000 - 1130 for one series' columns.
    TrendGraphLayout::CalcScale(m, page, {false, 5000, 4000});
    expectPlot(m, {1000, 500 + 200 + 120, 9000 - 1130, 6000 - 200 - 400 - 120});

    // A size of 0 takes the control's inner size.
    m.SetDrawWidth = 0;
    m.SetDrawHeight = 0;
    TrendGraphLayout::CalcScale(m, page, {false, 5000, 4000});
    // The zero sizes are overwritten in the model itself, so later layouts see 5000 x 4000.
    EXPECT_EQ(m.SetDrawWidth, 5000);
    EXPECT_EQ(m.SetDrawHeight, 4000);
    EXPECT_FLOAT_EQ(m.PlotWidth, 5000 - 1130);
}

TEST(TrendGraphLayout, AnEmptyTargetStillGetsAPlotOfOne)
{
    TrendGraphModel m;
    fill(m, 3, 10);
    RecordingTarget target;
    target.Width = 0;
    target.Height = 0;
    TrendGraphLayout::CalcScale(m, target, {true, 0, 0});
    // A zero-sized target leaves no room, and the plot is still kept at 1 by 1.
    EXPECT_EQ(m.PlotWidth, 1);
    EXPECT_EQ(m.PlotHeight, 1);
}

TEST(TrendGraphLayout, TheXLabelFormatFollowsTheLocaleOnEveryLayout)
{
    TrendGraphModel m;
    fill(m, 1, 10);
    m.XLabelFormat = QStringLiteral("hh:nn:ss");
    RecordingTarget target;
    TrendGraphLayout::CalcScale(m, target, {true, 0, 0});
    // Whatever format was set is replaced by GetDateFormatNoYear() on each CalcScale.
    EXPECT_EQ(m.XLabelFormat, GetDateFormatNoYear());
}

TEST(TrendGraphLayout, TheXRangeIsFoundAndWrittenBack)
{
    const struct { float minX, maxX; int samples; float wantMin, wantMax; } cases[] = {
        {0, 0, 10, 0, 540},       // automatic
        {120, 0, 10, 0, 540},     // MaxX 0 also resets MinX
        {120, 300, 10, 120, 300}, // a range the container set stays
        {300, 120, 10, 300, 540}, // MaxX not above MinX is replaced, MinX stays
        {0, -5, 10, 0, 540},
        {0, 0, 1, 0, 0},          // one sample: no span
        {0, 0, 0, 0, -1e11f},     // no samples
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minX);
        SCOPED_TRACE(c.maxX);
        TrendGraphModel m;
        fill(m, 1, c.samples);
        m.MinX = c.minX;
        m.MaxX = c.maxX;
        RecordingTarget target;
        TrendGraphLayout::CalcScale(m, target, {true, 0, 0});
        EXPECT_EQ(m.MinX, c.wantMin);
        EXPECT_EQ(m.MaxX, c.wantMax);
        // XStep is a tenth of the span; XFactor is the plot width per second, or 0 when the span
        // is 0.
        EXPECT_FLOAT_EQ(m.XStep, (c.wantMax - c.wantMin) / 10);
        EXPECT_FLOAT_EQ(m.XFactor, c.wantMax != c.wantMin ? m.PlotWidth / (c.wantMax - c.wantMin) : 0.0f);
    }
}

TEST(TrendGraphLayout, AutomaticYRanges)
{
    const float N = TrendGraphModel::NoData;
    // NoData samples are left out of the range; a series that holds only NoData gets 0 to 0.
    const struct { float fullScale; std::vector<float> samples; float wantMin, wantMax; } cases[] = {
        {100, {5, 5, 5}, 0, 10},
        {100, {23.4f}, 0, 30},
        {100, {100}, 0, 130},
        {100, {0}, 0, 10},
        {5, {0.5f}, 0, 2},
        {100, {-23.4f, 5}, -23, 10},  // the low end is the rounded minimum, no head-room
        {100, {-23.6f, 5}, -24, 10},
        {5, {-3.5f, 2}, -4, 3},
        {100, {-0.005f, 1}, 0, 10},
        {100, {N, 1}, 0, 10},
        {100, {N, N}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.samples.front());
        TrendGraphModel m;
        m.AddSample(QStringLiteral("G"), 1, QString(), QStringLiteral("#0"), c.fullScale, QString(), 0);
        for (size_t j = 0; j < c.samples.size(); ++j) {
            m.setValueX(static_cast<int>(j), kStart.addSecs(static_cast<int>(j) * 10));
            m.setValueY(0, static_cast<int>(j), c.samples[j]);
        }
        m.setSampleCount(static_cast<qint16>(c.samples.size()));
        // AutoScaleY is called without CalcScale here, so PlotHeight is set by hand for the
        // YFactor of 5000 over the span.
        m.PlotHeight = 5000;
        TrendGraphLayout::AutoScaleY(m);
        const TrendGraphModel::Series& s = m.series(0);
        EXPECT_EQ(s.MinY, c.wantMin);
        EXPECT_EQ(s.MaxY, c.wantMax);
        EXPECT_FLOAT_EQ(s.YStep, (c.wantMax - c.wantMin) / 10);
        EXPECT_FLOAT_EQ(s.YFactor, c.wantMax != c.wantMin ? 5000 / (c.wantMax - c.wantMin) : 0.0f);
    }
}

TEST(TrendGraphLayout, YRangesSetByTheContainerStayUntilResetToZero)
{
    const struct { float minY, maxY; float wantMin, wantMax; } cases[] = {
        {-5, 50, -5, 50},  // kept
        {7, 0, 0, 10},     // MaxY 0: both found
        {-10, -3, -10, 10}, // MaxY below 0: MinY kept, MaxY found
        {20, 10, 20, 10},  // MinY above MaxY: MaxY found again (10 for the samples of 5)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxY);
        TrendGraphModel m;
        fill(m, 1, 10);
        m.setMinY(0, c.minY);
        m.setMaxY(0, c.maxY);
        TrendGraphLayout::AutoScaleY(m);
        EXPECT_EQ(m.MinY(0), c.wantMin);
        EXPECT_EQ(m.MaxY(0), c.wantMax);
    }

    // An automatic range is written back and holds for later layouts.
    TrendGraphModel m;
    // The first layout stores MaxY 10 and MaxX 540, and both stay when a 90 and an eleventh sample
    // at 6000 s arrive.
    fill(m, 1, 10, 5);
    RecordingTarget target;
    TrendGraphLayout::CalcScale(m, target, {true, 0, 0});
    EXPECT_EQ(m.MaxY(0), 10);
    m.setValueY(0, 3, 90);
    m.setValueX(10, kStart.addSecs(6000));
    m.setSampleCount(11);
    TrendGraphLayout::CalcScale(m, target, {true, 0, 0});
    EXPECT_EQ(m.MaxY(0), 10);
    EXPECT_EQ(m.MaxX, 540);
    // Zeroing MaxY and MaxX makes the next layout find them again: 110 for the 90 peak, and 6000
    // s.
    m.setMaxY(0, 0);
    m.MaxX = 0;
    TrendGraphLayout::CalcScale(m, target, {true, 0, 0});
    EXPECT_EQ(m.MaxY(0), 110);
    EXPECT_EQ(m.MaxX, 6000);
}

TEST(TrendGraphLayout, ConversionsUseTheLastLayout)
{
    TrendGraphModel m;
    fill(m, 1, 11, 5); // 0 to 600 s, y 0 to 10
    RecordingTarget target;
    TrendGraphLayout::CalcScale(m, target, {true, 0, 0});
    const float right = m.PlotLeft + m.PlotWidth;
    const float bottom = m.PlotTop + m.PlotHeight;
    EXPECT_FLOAT_EQ(m.xPos(0), m.PlotLeft);
    EXPECT_FLOAT_EQ(m.xPos(600), right);
    EXPECT_FLOAT_EQ(m.xPos(300), m.PlotLeft + m.PlotWidth / 2);
    EXPECT_FLOAT_EQ(m.yPos(0, 0), bottom);
    EXPECT_FLOAT_EQ(m.yPos(10, 0), m.PlotTop);
    EXPECT_FLOAT_EQ(m.xData(m.xPos(240)), 240);
    EXPECT_FLOAT_EQ(m.yData(m.yPos(2.5f, 0), 0), 2.5f);
    // NoData is placed as if it were -0.01, just below the bottom edge.
    EXPECT_FLOAT_EQ(m.yPos(TrendGraphModel::NoData, 0), bottom + 0.01f * m.series(0).YFactor);

    // With no span the conversions back give the low ends.
    m.XFactor = 0;
    m.series(0).YFactor = 0;
    EXPECT_EQ(m.xData(1234), m.MinX);
    EXPECT_EQ(m.yData(1234, 0), m.MinY(0));
}
