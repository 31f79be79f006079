/*
 * Draws a trend graph from a TrendGraphModel onto a TwipsTarget in twips. DrawScale draws the
 * frame, titles, time labels, grid and per-series value columns. DrawSamples draws the series
 * lines, and DrawEvents draws the marks with their texts, using DrawMarker for each triangle.
 * Positions come from the model's plot rectangle and its xPos and yPos. DrawEvents stores each
 * event set's MarkerY, which SearchEvent reads later. The drawing changes the target's colours and
 * widths without restoring them, so callers set what they need before each part.
 */
#include "view/TrendGraphDrawing.h"

#include <algorithm>

#include "common/RoundHalfEven.h"
#include "common/VbDateFormat.h"
#include "common/modGasCommon.h"
#include "view/TrendGraphLayout.h"
#include "view/TrendGraphModel.h"
#include "view/TwipsTarget.h"

namespace TrendGraphDrawing {

namespace {

constexpr qint32 White = 0xFFFFFF;
constexpr qint32 CommonMarkColor = 1; // RGB(1, 0, 0): near black, but not the scale's black
// Weight of the background in grid lines: white with black fore colour mixes to 0xCCCCCC.
constexpr float GridMix = 0.8f;
// Marker size in twips: a triangle 110 twips tall and 83 twips to each side of its tip.
constexpr float MarkSize = 50;

using TrendGraphLayout::Round;

float bottomOf(const TrendGraphModel& m)
{
    return m.PlotTop + m.PlotHeight;
}

float rightOf(const TrendGraphModel& m)
{
    return m.PlotLeft + m.PlotWidth;
}

void printAt(TwipsTarget& target, float x, float y, const QString& text)
{
    target.setCurrentX(x);
    target.setCurrentY(y);
    target.Print(text);
}

void gridLine(TwipsTarget& target, float x1, float y1, float x2, float y2, qint32 color)
{
    // The dash pattern is set back to Solid for the lines that follow.
    target.setDrawStyle(TwipsTarget::DashDotDot);
    target.Line(x1, y1, x2, y2, color);
    target.setDrawStyle(TwipsTarget::Solid);
}

void drawTitles(const TrendGraphModel& m, TwipsTarget& target)
{
    // Titles sit centred on the target's width, 1.5 digit heights above the plot top and below its
    // bottom.
    const float digits = target.TextHeight(QStringLiteral("8888"));
    if (!m.TitleTop.isEmpty())
        printAt(target, (target.ScaleWidth() - target.TextWidth(m.TitleTop)) / 2, m.PlotTop - 1.5f * digits,
                m.TitleTop);
    if (!m.TitleBottom.isEmpty())
        printAt(target, (target.ScaleWidth() - target.TextWidth(m.TitleBottom)) / 2, bottomOf(m) + 1.5f * digits,
                m.TitleBottom);
}

// A label every s samples, about 10 x Zoom of them; one that would reach back over the previous
// label is left out with its tick and grid line.
void drawTimeLabels(const TrendGraphModel& m, TwipsTarget& target, qint32 grid)
{
    const float bottom = bottomOf(m);
    // With MinX 0, MaxX 3600, XStep 600, Zoom 1 and 361 samples: 6 labels, and a label every 60
    // samples. The cap keeps the cast to int in range.
    const float labels = Round((m.MaxX - m.MinX) / (m.XStep / m.Zoom));
    const float perLabel = labels > 0 ? Round(m.SampleCount() / labels) : 0.0f;
    const int step = perLabel >= 1 ? static_cast<int>(std::min(perLabel, 1e9f)) : 1;
    float lastEnd = 0;
    for (int i = 0; i < m.StoredSampleCount(); i += step) {
        const auto seconds = static_cast<float>(m.Seconds(i));
        if (!(m.MinX <= seconds && seconds <= m.MaxX))
            continue;
        const float xp = m.xPos(seconds);
        const QString text = VbDateFormat::Format(m.valueX(i), m.XLabelFormat);
        const float width = target.TextWidth(text);
        // lastEnd keeps a sixteenth of each label's width clear after it.
        if (!(lastEnd < xp - width / 2))
            continue;
        target.Line(xp, bottom, xp, bottom + 40);
        printAt(target, xp - width / 2, bottom + 80, text);
        lastEnd = xp + 1.125f * width / 2;
        // Labels at the range's ends get no grid line, since the frame lies there.
        if (seconds != m.MinX && seconds != m.MaxX)
            gridLine(target, xp, m.PlotTop, xp, bottom, grid);
    }
}

void drawValueGrid(const TrendGraphModel& m, TwipsTarget& target, qint32 grid, const Screen& screen)
{
    const float left = m.PlotLeft;
    const float right = rightOf(m);
    for (int k = 1; k <= 9; ++k) {
        // Nine lines at tenths of the height, each with a 4-pixel tick outside both sides of the
        // frame.
        const float y = (m.PlotHeight / 10) * k + m.PlotTop;
        target.Line(left - 4 * screen.PixelX, y, left, y);
        target.Line(right + 4 * screen.PixelX, y, right, y);
        gridLine(target, left, y, right, y, grid);
    }
}

// One column per visible series: left-side columns 560 twips apart from the target's x 0, right-side
// ones 760 apart after the plot. A left-side name that would run into the previous one moves right.
void drawValueLabels(const TrendGraphModel& m, TwipsTarget& target, const Screen& screen)
{
    const int leftSide = m.LeftSeriesCount();
    const float bottom = bottomOf(m);
    const float unitTop = bottom + 1.5f * target.TextHeight(QStringLiteral("8888"));
    const float halfLabel = target.TextHeight(QStringLiteral("00000")) / 2;
    int leftColumns = 0;
    int rightColumns = 0;
    float previousNameEnd = 0;
    for (int i = 0; i < m.SeriesCount(); ++i) {
        const TrendGraphModel::Series& s = m.series(i);
        if (!s.Visible)
            continue;
        // MinY 0, MaxY 100 and YStep 20 give labels 0, 20, …, 100; a YStep of 0 gives MinY alone.
        const int labels = s.YStep != 0 ? static_cast<int>(Round((s.MaxY - s.MinY) / s.YStep)) : 0;
        target.setForeColor(s.Color);
        const bool onLeft = i < leftSide;
        // r is the right edge that the column's texts align to. Left columns end at 560 and 1120
        // twips; right columns end at 760 and 1520 past the plot's right edge less 210.
        const float r = onLeft ? 560.0f * (leftColumns + 1) : (rightOf(m) - 210) + 760.0f * (rightColumns + 1);

        float nameX = r - target.TextWidth(s.Name);
        if (onLeft) {
            if (leftColumns == 0) {
                // A first name that would start left of x 0 starts where the unit starts instead.
                if (nameX < 0)
                    nameX = r - target.TextWidth(s.Unit);
            } else if (previousNameEnd >= nameX) {
                nameX = previousNameEnd + target.TextWidth(QStringLiteral("8"));
            }
            previousNameEnd = nameX + target.TextWidth(s.Name);
        }
        // Names sit two pixels below SetDrawTop, units below the plot.
        printAt(target, nameX, m.SetDrawTop + 2 * screen.PixelY, s.Name);
        printAt(target, r - target.TextWidth(s.Unit), unitTop, s.Unit);

        for (int j = 0; j <= labels; ++j) {
            const float v = j * s.YStep + s.MinY;
            const QString text = FormatWithDigitFormat(v, s.FormatY);
            printAt(target, r - target.TextWidth(text), m.yPos(v, i) - halfLabel, text);
        }
        ++(onLeft ? leftColumns : rightColumns);
    }
}

} // namespace

qint32 MixColor(qint32 c1, qint32 c2, float t)
{
    qint32 mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const auto a = static_cast<float>((c1 >> shift) & 0xFF);
        const auto b = static_cast<float>((c2 >> shift) & 0xFF);
        // Per channel (a − b)·t + b, so t = 0.8 gives 80 % of c1: channels 255 and 0 give 204.
        const auto part = static_cast<qint32>(roundHalfEven((a - b) * t + b));
        mixed |= std::clamp(part, 0, 255) << shift;
    }
    return mixed;
}

void DrawScale(const TrendGraphModel& m, TwipsTarget& target, const Screen& screen)
{
    // On a printer the grid is mixed against white, whatever the target's back colour.
    const qint32 background = target.IsPrinter() ? White : target.BackColor();
    target.setDrawWidth(m.ScaleLineWidth);
    target.Box(m.PlotLeft, m.PlotTop, rightOf(m), bottomOf(m), m.ScaleColor);
    target.setForeColor(m.ScaleColor);
    drawTitles(m, target);
    // The fore colour here is the ScaleColor just set.
    const qint32 grid = MixColor(background, target.ForeColor(), GridMix);
    drawTimeLabels(m, target, grid);
    drawValueGrid(m, target, grid, screen);
    drawValueLabels(m, target, screen);
}

// A gap leaves a dot at the sample before it and a level line at the next value's height after
// it; a line that starts inside the range is drawn whole.
void DrawSamples(const TrendGraphModel& m, TwipsTarget& target)
{
    target.setDrawWidth(m.DrawLineWidth);
    target.setDrawStyle(TwipsTarget::Solid);
    for (int i = 0; i < m.SeriesCount(); ++i) {
        const TrendGraphModel::Series& s = m.series(i);
        if (!s.Visible)
            continue;
        // The loop reads sample j + 1, so it stops one short of last.
        const int last = std::min<int>(s.LastIndex, TrendGraphModel::LastSample);
        for (int j = 0; j < last; ++j) {
            const auto seconds = static_cast<float>(m.Seconds(j));
            // Only a line's start is tested, half-open at MaxX, so its end may lie past the range.
            if (!(m.MinX <= seconds && seconds < m.MaxX))
                continue;
            const float value = s.sample(j);
            const float next = s.sample(j + 1);
            const float x = m.xPos(seconds);
            if (next == TrendGraphModel::NoData) {
                const float y = m.yPos(value, i);
                target.Line(x, y, x, y, s.Color);
            } else {
                const float y2 = m.yPos(next, i);
                const float x2 = m.xPos(static_cast<float>(m.Seconds(j + 1)));
                target.Line(x, value == TrendGraphModel::NoData ? y2 : m.yPos(value, i), x2, y2, s.Color);
            }
        }
    }
    target.setFillStyle(TwipsTarget::FillTransparent);
}

// Series marks point down, in rows 150 twips apart: left-side series below the plot top,
// right-side series above the common row, whose marks point up near the plot bottom.
void DrawEvents(TrendGraphModel& m, TwipsTarget& target, const Screen& screen)
{
    const bool bold = target.FontBold();
    const float size = target.FontSize();
    target.setFontBold(false);
    // The marks' texts use a font 3.5 points smaller and not bold, at least 1 point; both settings
    // are restored at the end.
    target.setFontSize(std::max(1.0f, size - 3.5f));

    const int leftSide = m.LeftSeriesCount();
    const float bottom = bottomOf(m);
    for (int i = 0; i < m.SeriesCount(); ++i) {
        TrendGraphModel::EventSet& set = m.eventSet(i);
        if (!set.Visible || set.Flags.empty())
            continue;
        const qint32 color = m.series(i).Color;
        const bool onLeft = i < leftSide;
        // Left rows: series 0 at PlotTop + 300 and series 1 at PlotTop + 450. Series 4 on the
        // right sits at bottom − 1200.
        const float y = onLeft ? m.PlotTop + 300 * (i / 2.0f + 1) : bottom - 300 * (i / 2.0f + 2);
        for (int j = 0; j < m.StoredEventCount(i); ++j) {
            const auto seconds =
                static_cast<float>(set.Events.empty() ? 0 : set.Events[static_cast<size_t>(j)].Seconds);
            const QString& text = set.Flags[static_cast<size_t>(j)];
            if (!(m.MinX <= seconds && seconds <= m.MaxX) || text.isEmpty())
                continue;
            const float xp = m.xPos(seconds);
            DrawMarker(target, xp, y, false, MarkSize, color, m.DrawLineWidth, screen);
            // Stored only when a mark of the set is drawn; SearchEvent compares against it.
            set.MarkerY = y;
            // Texts go above left-side marks and below right-side ones.
            printAt(target, xp - target.TextWidth(text) / 2, onLeft ? y - 240 : y + 120, text);
        }
    }

    TrendGraphModel::EventSet& common = m.CommonEvents();
    if (common.Visible && !common.Flags.empty()) {
        // Common marks are indexed by sample and placed at sample times.
        const int marks = std::min(m.StoredSampleCount(), TrendGraphModel::EventSlots);
        for (int j = 0; j < marks; ++j) {
            const auto seconds = static_cast<float>(m.Seconds(j));
            const QString& text = common.Flags[static_cast<size_t>(j)];
            if (!(m.MinX <= seconds && seconds <= m.MaxX) || text.isEmpty())
                continue;
            const float xp = m.xPos(seconds);
            DrawMarker(target, xp, bottom - 300, true, MarkSize, CommonMarkColor, m.DrawLineWidth, screen);
            common.MarkerY = bottom - 300;
            printAt(target, xp - target.TextWidth(text) / 2, bottom - 180, text);
        }
    }

    target.setFontBold(bold);
    target.setFontSize(size);
}

void DrawMarker(TwipsTarget& target, float x, float y, bool up, float size, qint32 color, float lineWidth,
                const Screen& screen)
{
    target.setFillColor(color);
    target.setForeColor(color);
    target.setFillStyle(TwipsTarget::FillSolid);
    target.setDrawWidth(lineWidth);
    // A screen rounds to whole pixels given in twips; a printer uses single twips.
    const float dx = target.IsPrinter() ? 1.0f : Round(screen.PixelX);
    const float dy = target.IsPrinter() ? 1.0f : Round(screen.PixelY);
    const float base = up ? y + 2.2f * size : y - 2.2f * size;
    // The tip sits one device unit past y toward the base; with size 50 the base is 110 twips away
    // and 41.5 twips to each side.
    const float tip = Round(y / dy) + (up ? 1 : -1);
    // Whole device units, handed back in twips.
    target.Triangle({QPointF(Round(x / dx) * dx, tip * dy),
                     QPointF(Round((x - 0.83f * size) / dx) * dx, Round(base / dy) * dy),
                     QPointF(Round((x + 0.83f * size) / dx) * dx, Round(base / dy) * dy)});
    // The fill style is left transparent, as after DrawSamples.
    target.setFillStyle(TwipsTarget::FillTransparent);
}

} // namespace TrendGraphDrawing
