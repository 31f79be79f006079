/*
 * Draws laid-out trend graph models onto a RecordingTarget and checks the recorded primitives:
 * frame and titles, time and value labels with their overlap rules, grid lines and ticks, sample
 * lines across gaps and window ends, marker triangles and event rows. Each test builds its model
 * with laidOut, which runs CalcScale on the same target so positions follow its text metrics, then
 * clears the log. Only the draw call under test is recorded. Expected numbers come from
 * RecordingTarget's defaults: 100 twips per character, 200 per text height, a 12000 by 8000
 * surface.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/VbDate.h"
#include "view/RecordingTarget.h"
#include "view/TrendGraphDrawing.h"
#include "view/TrendGraphLayout.h"
#include "view/TrendGraphModel.h"

using Kind = RecordingTarget::Kind;
using namespace TrendGraphDrawing;

namespace {

const QDateTime kStart = VbDate::Make(QDate(2024, 5, 6), QTime(10, 0, 0));
// Fifteen twips per pixel on both axes, as the expected numbers show: four-pixel ticks are 60
// twips and two pixels are 30.
const Screen kScreen{15, 15};
constexpr qint32 Black = 0;
constexpr qint32 White = 0xFFFFFF;
constexpr qint32 Grid = 0xCCCCCC; // 80 % white, 20 % black

// `series` series with "#0.0" labels and units "ppm", samples a minute apart, laid out on `target`.
TrendGraphModel laidOut(RecordingTarget& target, int series, int samples, std::vector<float> values = {})
{
    // Series i is drawn in colour 0x10 + i, which later checks read back from the recorded ops.
    TrendGraphModel m;
    for (int i = 0; i < series; ++i)
        m.AddSample(QStringLiteral("G%1").arg(i), 0x10 + i, QStringLiteral("ppm"), QStringLiteral("#0.0"), 100,
                    QString(), 0);
    // Every series gets the same value per sample; when values are given, they need one entry per
    // sample.
    for (int j = 0; j < samples; ++j) {
        m.setValueX(j, kStart.addSecs(60 * j));
        for (int i = 0; i < series; ++i)
            m.setValueY(i, j, values.empty() ? 5.0f : values[static_cast<size_t>(j)]);
    }
    m.setSampleCount(static_cast<qint16>(samples));
    // Layout must run before any drawing. It sets PlotLeft, PlotTop, PlotWidth and PlotHeight from
    // the target's text metrics, and the tests build their expectations from those fields.
    TrendGraphLayout::CalcScale(m, target, {true, 0, 0});
    // Drops whatever the layout recorded, so each test sees only its own draw calls.
    target.Ops.clear();
    return m;
}

// Grid lines are told apart by their dash-dot-dot style; ticks and sample lines are drawn solid.
std::vector<RecordingTarget::Op> gridLines(const RecordingTarget& t)
{
    std::vector<RecordingTarget::Op> out;
    for (const auto& op : t.of(Kind::Line))
        if (op.style == TwipsTarget::DashDotDot)
            out.push_back(op);
    return out;
}

} // namespace

TEST(TrendGraphDrawing, MixColorBlendsComponentByComponent)
{
    // t is c1's share, per channel. White with black at 0.8 gives 255 × 0.8 = 204 = 0xCC. White
    // with 0x0000FF keeps 255 in the low byte, giving 0xCCCCFF.
    const struct { qint32 c1, c2; float t; qint32 want; } cases[] = {
        {White, Black, 0.8f, 0xCCCCCC},
        {0xF0F0F0, Black, 0.8f, 0xC0C0C0},
        {0x0000FF, 0xFF0000, 0.5f, 0x800080}, // 127.5 goes to the even 128
        {0x123456, 0x123456, 0.8f, 0x123456},
        {White, 0x0000FF, 0.8f, 0xCCCCFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MixColor(c.c1, c.c2, c.t), c.want) << std::hex << c.c1 << " " << c.c2;
}

TEST(TrendGraphDrawing, FrameAndTitlesCentredOnTheWholeTarget)
{
    RecordingTarget t;
    TrendGraphModel m = laidOut(t, 7, 11);
    m.TitleTop = QStringLiteral("Top title");
    m.TitleBottom = QStringLiteral("Sampling");
    m.ScaleColor = 0x000080;
    m.ScaleLineWidth = 2;
    DrawScale(m, t, kScreen);

    // The frame is the only box: the plot rectangle in the scale colour and line width.
    const auto boxes = t.of(Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x1, m.PlotLeft);
    EXPECT_EQ(boxes[0].y1, m.PlotTop);
    EXPECT_EQ(boxes[0].x2, m.PlotLeft + m.PlotWidth);
    EXPECT_EQ(boxes[0].y2, m.PlotTop + m.PlotHeight);
    EXPECT_EQ(boxes[0].color, 0x000080);
    EXPECT_EQ(boxes[0].width, 2);

    const auto top = t.texts(QStringLiteral("Top title"));
    ASSERT_EQ(top.size(), 1u);
    // Titles centre on the whole 12000-twip target, not on the plot: nine characters make "Top
    // title" 900 wide, so it starts at 5550.
    EXPECT_FLOAT_EQ(top[0].x1, (12000 - 900) / 2.0f);
    EXPECT_FLOAT_EQ(top[0].y1, m.PlotTop - 300);
    EXPECT_EQ(top[0].color, 0x000080);
    const auto bottom = t.texts(QStringLiteral("Sampling"));
    ASSERT_EQ(bottom.size(), 1u);
    // "Sampling" has eight characters, 800 wide, so it starts at 5600; it sits 300 below the plot.
    EXPECT_FLOAT_EQ(bottom[0].x1, (12000 - 800) / 2.0f);
    EXPECT_FLOAT_EQ(bottom[0].y1, m.PlotTop + m.PlotHeight + 300);
}

// Three series (two label columns on the left, plot from 2660 to 9670 with every text 500 or 1000
// wide), 101 samples over 6000 s: a label every 10 samples, 701 twips apart.
TEST(TrendGraphDrawing, TimeLabelsThatWouldOverlapAreLeftOut)
{
    // With 1000-wide labels only every second one fits at 701 apart; with zoom 2 a label falls
    // every 5 samples, and 300-wide labels fit there.
    const struct { float width; qint16 zoom; std::vector<int> shown; } cases[] = {
        {500, 1, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {1000, 1, {0, 20, 40, 60, 80, 100}}, // each next label would reach back over the last one
        {300, 2, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        RecordingTarget t;
        t.FixedWidth = c.width;
        TrendGraphModel m = laidOut(t, 3, 101);
        m.Zoom = c.zoom;
        // Two left label columns, each 330 plus one text width: with 500-wide texts the plot
        // starts at 1660, with 1000-wide at 2660.
        ASSERT_FLOAT_EQ(m.PlotLeft, 2 * (330 + c.width));
        DrawScale(m, t, kScreen);

        const float bottom = m.PlotTop + m.PlotHeight;
        std::vector<int> shown;
        std::vector<float> ticks;
        for (const auto& op : t.of(Kind::Line))
            if (op.style == TwipsTarget::Solid && op.y1 == bottom && op.y2 == bottom + 40)
                ticks.push_back(op.x1);
        // A label counts as shown when its text is centred on the sample's x and sits 80 below the
        // plot.
        for (int i = 0; i <= 100; ++i) {
            const float xp = m.xPos(60.0f * i);
            for (const auto& op : t.of(Kind::Text))
                if (op.y1 == bottom + 80 && op.x1 == xp - c.width / 2)
                    shown.push_back(i);
        }
        EXPECT_EQ(shown, c.shown);
        // Every shown label has exactly one tick at its x, in the same order.
        ASSERT_EQ(ticks.size(), c.shown.size());
        for (size_t k = 0; k < ticks.size(); ++k)
            EXPECT_FLOAT_EQ(ticks[k], m.xPos(60.0f * c.shown[k]));
        // A vertical grid line at every shown label but the ones at MinX and MaxX.
        int vertical = 0;
        for (const auto& op : gridLines(t))
            if (op.x1 == op.x2) {
                ++vertical;
                EXPECT_NE(op.x1, m.PlotLeft);
                EXPECT_NE(op.x1, m.PlotLeft + m.PlotWidth);
                EXPECT_EQ(op.y1, m.PlotTop);
                EXPECT_EQ(op.y2, bottom);
            }
        // The shown labels at the plot's two edges take no grid line, so there are two fewer than
        // labels.
        EXPECT_EQ(vertical, static_cast<int>(c.shown.size()) - 2);
    }
}

TEST(TrendGraphDrawing, TheFirstLabelNeedsRoomLeftOfThePlot)
{
    RecordingTarget t;
    t.FixedWidth = 400;
    TrendGraphModel m = laidOut(t, 1, 11); // one series: the plot starts at x 0
    DrawScale(m, t, kScreen);
    const float bottom = m.PlotTop + m.PlotHeight;
    std::vector<float> labels;
    for (const auto& op : t.of(Kind::Text))
        if (op.y1 == bottom + 80)
            labels.push_back(op.x1);
    ASSERT_EQ(labels.size(), 10u); // samples 1 to 10; sample 0's label would start left of 0
    // Labels are centred, so sample 1's starts 200, half of its 400 width, left of its x.
    EXPECT_FLOAT_EQ(labels.front(), m.xPos(60) - 200);
}

TEST(TrendGraphDrawing, NineValueGridLinesWithFourPixelTicks)
{
    // On screen the grid mixes the back colour with black at 0.8, so 0xF0F0F0 gives 0xC0C0C0. The
    // printer case stays 0xCCCCCC on the same back colour.
    const struct { bool printer; qint32 back; qint32 grid; } cases[] = {
        {false, White, Grid},
        {false, 0xF0F0F0, 0xC0C0C0},
        {true, 0xF0F0F0, Grid}, // the printer's paper is white
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer);
        RecordingTarget t;
        t.Printer = c.printer;
        t.setBackColor(c.back);
        TrendGraphModel m = laidOut(t, 2, 11);
        DrawScale(m, t, kScreen);
        const float left = m.PlotLeft;
        const float right = m.PlotLeft + m.PlotWidth;
        std::vector<float> rows;
        for (const auto& op : gridLines(t)) {
            EXPECT_EQ(op.color, c.grid);
            if (op.y1 == op.y2) {
                rows.push_back(op.y1);
                EXPECT_EQ(op.x1, left);
                EXPECT_EQ(op.x2, right);
            }
        }
        ASSERT_EQ(rows.size(), 9u);
        for (int k = 1; k <= 9; ++k) {
            // Rows divide the plot height into tenths; the plot's top and bottom edges take no
            // grid line, leaving rows 1 to 9.
            const float y = (m.PlotHeight / 10) * k + m.PlotTop;
            EXPECT_FLOAT_EQ(rows[static_cast<size_t>(k - 1)], y);
            int ticks = 0;
            // Each row has a solid 60-twip tick, four pixels long, outside both sides of the plot.
            for (const auto& op : t.of(Kind::Line))
                if (op.style == TwipsTarget::Solid && op.y1 == y && op.y2 == y
                    && ((op.x1 == left - 60 && op.x2 == left) || (op.x1 == right + 60 && op.x2 == right)))
                    ++ticks;
            EXPECT_EQ(ticks, 2) << k;
        }
        // DrawScale leaves the pen style solid when it is done.
        EXPECT_EQ(t.DrawStyle(), TwipsTarget::Solid);
    }
}

TEST(TrendGraphDrawing, ElevenValueLabelsPerVisibleSeries)
{
    RecordingTarget t;
    TrendGraphModel m = laidOut(t, 1, 11); // 0 to 10 in steps of 1
    DrawScale(m, t, kScreen);
    // Value texts are right-aligned on this x, which lies 550 twips (760 − 210) right of the plot.
    const float r = (m.PlotLeft + m.PlotWidth - 210) + 760;
    for (int j = 0; j <= 10; ++j) {
        // Labels follow the "#0.0" format with the current locale's decimal point, so a US locale
        // gives 0.0 to 10.0.
        const QString text = QString::number(j) + QLocale().decimalPoint() + QStringLiteral("0");
        const auto found = t.texts(text);
        ASSERT_EQ(found.size(), 1u) << text.toStdString();
        EXPECT_FLOAT_EQ(found[0].x1, r - 100 * text.size());
        // Vertically centred on the value's y: half the 200-twip text height above it.
        EXPECT_FLOAT_EQ(found[0].y1, m.yPos(static_cast<float>(j), 0) - 100);
        EXPECT_EQ(found[0].color, 0x10);
    }
    const auto name = t.texts(QStringLiteral("G0"));
    ASSERT_EQ(name.size(), 1u);
    // "G0" is two characters, so it starts 200 left of r. The three-character unit "ppm" starts
    // 300 left of r, below the plot.
    EXPECT_FLOAT_EQ(name[0].x1, r - 200);
    EXPECT_FLOAT_EQ(name[0].y1, 30); // SetDrawTop + 2 pixels
    const auto unit = t.texts(QStringLiteral("ppm"));
    ASSERT_EQ(unit.size(), 1u);
    EXPECT_FLOAT_EQ(unit[0].x1, r - 300);
    EXPECT_FLOAT_EQ(unit[0].y1, m.PlotTop + m.PlotHeight + 300);
}

TEST(TrendGraphDrawing, LeftColumnsCountFromTheTargetsLeftEdgeAndNamesMoveApart)
{
    RecordingTarget t;
    TrendGraphModel m = laidOut(t, 3, 11);
    // Nine-character names are 900 wide, more than the 560 between left columns, which makes them
    // collide.
    m.setValueName(0, QStringLiteral("LongName0"));
    m.setValueName(1, QStringLiteral("LongName1"));
    m.setValueName(2, QStringLiteral("LongName2"));
    m.PlotLeft += 1000; // as on a page drawn with SetDrawLeft 1000
    DrawScale(m, t, kScreen);

    // First column: R 560, the name would start left of 0, so it starts where the unit does.
    EXPECT_FLOAT_EQ(t.texts(QStringLiteral("LongName0"))[0].x1, 560 - 300);
    // Second column: R 1120; its name would start before the first one ends (1160): it moves
    // past it by the width of "8".
    EXPECT_FLOAT_EQ(t.texts(QStringLiteral("LongName1"))[0].x1, 1160 + 100);
    // The right-side name is not moved.
    const float r = (m.PlotLeft + m.PlotWidth - 210) + 760;
    EXPECT_FLOAT_EQ(t.texts(QStringLiteral("LongName2"))[0].x1, r - 900);
    // Units and values of the left columns stay at 560 and 1120.
    const auto units = t.texts(QStringLiteral("ppm"));
    ASSERT_EQ(units.size(), 3u);
    EXPECT_FLOAT_EQ(units[0].x1, 560 - 300);
    EXPECT_FLOAT_EQ(units[1].x1, 1120 - 300);

    // A hidden series takes no column: the next left-side one moves into the first.
    t.Ops.clear();
    m.setSampleVisible(0, false);
    DrawScale(m, t, kScreen);
    EXPECT_TRUE(t.texts(QStringLiteral("LongName0")).empty());
    EXPECT_FLOAT_EQ(t.texts(QStringLiteral("LongName1"))[0].x1, 560 - 300);
}

TEST(TrendGraphDrawing, GapsLeaveADotBeforeAndALevelLineAfter)
{
    // NoData marks a missing sample; the drawing treats it as a break rather than a value.
    const float N = TrendGraphModel::NoData;
    RecordingTarget t;
    TrendGraphModel m = laidOut(t, 1, 5, {1, 2, N, 4, 5});
    m.DrawLineWidth = 2;
    DrawSamples(m, t);
    const auto lines = t.of(Kind::Line);
    // Five samples give four lines: 0 to 1, a zero-length dot at 1 because 2 has no data, a level
    // line at sample 3's value from x(2) to x(3), then 3 to 4.
    ASSERT_EQ(lines.size(), 4u);
    auto x = [&](int j) { return m.xPos(60.0f * j); };
    auto y = [&](float v) { return m.yPos(v, 0); };
    const struct { float x1, y1, x2, y2; } want[] = {
        {x(0), y(1), x(1), y(2)},
        {x(1), y(2), x(1), y(2)}, // the dot before the gap
        {x(2), y(4), x(3), y(4)}, // the level line after it
        {x(3), y(4), x(4), y(5)},
    };
    for (size_t k = 0; k < lines.size(); ++k) {
        EXPECT_FLOAT_EQ(lines[k].x1, want[k].x1) << k;
        EXPECT_FLOAT_EQ(lines[k].y1, want[k].y1) << k;
        EXPECT_FLOAT_EQ(lines[k].x2, want[k].x2) << k;
        EXPECT_FLOAT_EQ(lines[k].y2, want[k].y2) << k;
        EXPECT_EQ(lines[k].color, 0x10);
        EXPECT_EQ(lines[k].width, 2);
        EXPECT_EQ(lines[k].style, TwipsTarget::Solid);
    }
    // Drawing samples leaves the fill style transparent.
    EXPECT_EQ(t.FillStyle(), TwipsTarget::FillTransparent);
}

TEST(TrendGraphDrawing, ASeriesWithoutDataDrawsDotsOnTheLowerEdge)
{
    const float N = TrendGraphModel::NoData;
    RecordingTarget t;
    // With every value missing, each of the three segments becomes a dot at its start sample, on
    // the plot's lower edge.
    TrendGraphModel m = laidOut(t, 1, 4, {N, N, N, N});
    DrawSamples(m, t);
    const auto lines = t.of(Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& op : lines) {
        EXPECT_EQ(op.x1, op.x2);
        EXPECT_EQ(op.y1, m.PlotTop + m.PlotHeight);
        EXPECT_EQ(op.y2, op.y1);
    }
}

TEST(TrendGraphDrawing, LinesStartingInsideTheRangeAreDrawnWhole)
{
    RecordingTarget t;
    TrendGraphModel m = laidOut(t, 2, 5, {1, 2, 3, 4, 5});
    // The 60 to 150 s window holds samples 1 and 2; sample 2's line to 180 s crosses MaxX but is
    // drawn to its end.
    m.MinX = 60;
    m.MaxX = 150;
    // Hiding series 1 leaves only series 0's lines to count.
    m.setSampleVisible(1, false);
    DrawSamples(m, t);
    const auto lines = t.of(Kind::Line);
    ASSERT_EQ(lines.size(), 2u); // from samples 1 and 2, the second ending beyond MaxX
    EXPECT_FLOAT_EQ(lines[0].x1, m.xPos(60));
    EXPECT_FLOAT_EQ(lines[1].x1, m.xPos(120));
    EXPECT_FLOAT_EQ(lines[1].x2, m.xPos(180));
}

TEST(TrendGraphDrawing, MarkerCornersLieOnWholePixels)
{
    // Screen corners are all multiples of 15, whole pixels. The printer's are not snapped: the tip
    // is 1 twip from the point and the base reaches 42 to either side. Pointing down puts the base
    // above the tip, pointing up below it.
    const struct { bool printer; bool up; std::array<QPointF, 3> corners; } cases[] = {
        {false, false, {QPointF(1005, 1980), QPointF(960, 1890), QPointF(1035, 1890)}},
        {false, true, {QPointF(1005, 2010), QPointF(960, 2115), QPointF(1035, 2115)}},
        {true, false, {QPointF(1000, 1999), QPointF(958, 1890), QPointF(1042, 1890)}},
        {true, true, {QPointF(1000, 2001), QPointF(958, 2110), QPointF(1042, 2110)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer);
        SCOPED_TRACE(c.up);
        RecordingTarget t;
        t.Printer = c.printer;
        // Colour and width reach the triangle as outline, solid fill and line width 3, and the
        // fill style is transparent again afterwards.
        DrawMarker(t, 1000, 2000, c.up, 50, 0x00FF00, 3, kScreen);
        const auto triangles = t.of(Kind::Triangle);
        ASSERT_EQ(triangles.size(), 1u);
        EXPECT_EQ(triangles[0].corners, c.corners);
        EXPECT_EQ(triangles[0].color, 0x00FF00);
        EXPECT_EQ(triangles[0].fill, 0x00FF00);
        EXPECT_EQ(triangles[0].fillStyle, TwipsTarget::FillSolid);
        EXPECT_EQ(triangles[0].width, 3);
        EXPECT_EQ(t.FillStyle(), TwipsTarget::FillTransparent);
    }
}

TEST(TrendGraphDrawing, MarkRowsBySideAndTheCommonRow)
{
    RecordingTarget t;
    TrendGraphModel m = laidOut(t, 7, 11);
    for (int i = 0; i < 7; ++i) {
        m.setEventVisible(i, true);
        m.setEventX(i, 0, kStart.addSecs(120));
        m.setEventFlag(i, 0, QStringLiteral("E%1").arg(i));
        m.setEventX(i, 1, kStart.addSecs(180));
        m.setEventFlag(i, 1, QString()); // no text: neither drawn nor found
        m.setEventCount(i, 2);
    }
    m.setEventX(2, 2, kStart.addSecs(9000)); // outside the range
    m.setEventFlag(2, 2, QStringLiteral("far"));
    m.setEventCount(2, 3);
    m.setEventVisible(7, true); // the common set
    m.setEventFlag(7, 3, QStringLiteral("C"));
    DrawEvents(m, t, kScreen);

    const float top = m.PlotTop;
    const float bottom = m.PlotTop + m.PlotHeight;
    // Series 0 to 3 get rows stepping 150 down from 300 below the top; series 4 to 6 get rows
    // stepping 150 up from 1200 above the bottom.
    const float rows[] = {top + 300, top + 450, top + 600, top + 750, bottom - 1200, bottom - 1350, bottom - 1500};
    const auto triangles = t.of(Kind::Triangle);
    // One triangle for each of the seven sets plus one for the common set; the blank-text marks
    // and the one at 9000 s draw none.
    ASSERT_EQ(triangles.size(), 8u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.eventSet(i).MarkerY, rows[i]);
        const auto& tri = triangles[static_cast<size_t>(i)];
        EXPECT_EQ(tri.color, 0x10 + i);
        EXPECT_LT(tri.corners[1].y(), tri.corners[0].y()); // pointing down: the base above the tip
        const auto text = t.texts(QStringLiteral("E%1").arg(i));
        ASSERT_EQ(text.size(), 1u);
        EXPECT_FLOAT_EQ(text[0].x1, m.xPos(120) - 100);
        // Top-side sets print their text 240 above the marker row; bottom-side sets print it 120
        // below.
        EXPECT_FLOAT_EQ(text[0].y1, i < 4 ? rows[i] - 240 : rows[i] + 120);
        EXPECT_EQ(text[0].color, 0x10 + i);
        EXPECT_FALSE(text[0].bold);
        // Mark texts are drawn 3.5 points smaller than the 9-point font, and not bold.
        EXPECT_EQ(text[0].size, 9 - 3.5f);
    }
    // The common set draws in colour 1, pointing up, 300 above the plot's bottom. Its
    // one-character text is centred 50 left of its x, 180 above the bottom.
    const auto& common = triangles[7];
    EXPECT_EQ(common.color, 1);
    EXPECT_GT(common.corners[1].y(), common.corners[0].y()); // pointing up
    EXPECT_EQ(m.CommonEvents().MarkerY, bottom - 300);
    const auto c = t.texts(QStringLiteral("C"));
    ASSERT_EQ(c.size(), 1u);
    EXPECT_FLOAT_EQ(c[0].x1, m.xPos(180) - 50);
    EXPECT_FLOAT_EQ(c[0].y1, bottom - 180);
    EXPECT_EQ(c[0].color, 1);
    EXPECT_TRUE(t.texts(QStringLiteral("far")).empty());
    // The font comes back as it was.
    EXPECT_TRUE(t.Bold);
    EXPECT_EQ(t.Size, 9);
}

TEST(TrendGraphDrawing, MarksOfHiddenSetsAreNotDrawnAndTheirFontNeverShrinksBelowOnePoint)
{
    RecordingTarget t;
    // With a 4-point font, 3.5 smaller would be 0.5; the mark text is held at 1, and the target's
    // size goes back to 4.
    t.Size = 4;
    TrendGraphModel m = laidOut(t, 2, 11);
    m.setEventX(0, 0, kStart.addSecs(60));
    m.setEventFlag(0, 0, QStringLiteral("hidden"));
    m.setEventX(1, 0, kStart.addSecs(60));
    m.setEventFlag(1, 0, QStringLiteral("shown"));
    m.setEventCount(0, 1);
    m.setEventCount(1, 1);
    // Only set 1 is made visible, so set 0's mark is skipped.
    m.setEventVisible(1, true);
    DrawEvents(m, t, kScreen);
    EXPECT_TRUE(t.texts(QStringLiteral("hidden")).empty());
    const auto shown = t.texts(QStringLiteral("shown"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].size, 1);
    EXPECT_EQ(t.Size, 4);
}

TEST(TrendGraphDrawing, CountsAboveTheTablesDrawOnlyWhatIsStored)
{
    RecordingTarget t;
    TrendGraphModel m = laidOut(t, 1, 11);
    m.setEventVisible(0, true);
    m.setEventVisible(1, true);
    m.setEventX(0, 0, kStart.addSecs(60));
    m.setEventFlag(0, 0, QStringLiteral("A"));
    m.setEventFlag(1, 0, QStringLiteral("C"));
    // Counts of 32000 go far past what the model holds; drawing still uses only the stored samples
    // and marks, so each mark text appears once.
    m.setEventCount(0, 32000);
    m.setSampleCount(32000);
    m.series(0).LastIndex = 32000;
    DrawScale(m, t, kScreen);
    DrawSamples(m, t);
    DrawEvents(m, t, kScreen);
    EXPECT_EQ(t.texts(QStringLiteral("A")).size(), 1u);
    EXPECT_EQ(t.texts(QStringLiteral("C")).size(), 1u);
}
