/*
 * Free functions over a TrendGraphModel: sample lookup by seconds, cursor placement and readout,
 * key steps, zoom and scroll windows, and the nearest-mark search. Sample indices stay within the
 * stored samples, capped at SampleSlots. Several functions write back into the model (CursorIndex,
 * MinX/MaxX, Zoom, ReadoutOffset, XLabelFormat and series formats), so the control redraws from
 * the model afterwards. SearchEvent reads the MarkerY rows that drawing the marks last stored.
 */
#include "view/TrendGraphCursor.h"

#include <algorithm>
#include <cmath>

#include "common/RoundHalfEven.h"
#include "common/VbDateFormat.h"
#include "common/modGasCommon.h"
#include "platform/VbDate.h"
#include "view/TrendGraphModel.h"

namespace TrendGraphCursor {

namespace {

// Starting nearest distance; a mark replaces the best found so far only when nearer.
constexpr float Unfound = 99999999.0f;

int lastIndex(const TrendGraphModel& m)
{
    // Last usable index, 0 when nothing is stored.
    return std::max(0, std::min(m.StoredSampleCount(), int(TrendGraphModel::SampleSlots)) - 1);
}

int wholeIndex(float index, const TrendGraphModel& m)
{
    // Ties round to even: 2.5 gives 2 and 3.5 gives 4.
    return std::clamp(static_cast<int>(roundHalfEven(index)), 0, lastIndex(m));
}

// Steps the found sample onto `x` from either side, as the view's ends are sample times.
int ontoEnd(const TrendGraphModel& m, float x)
{
    // With seconds 0, 10, 20 and x = 15: the search gives 2, x is below 20, so the result steps
    // back to 1.
    int c = FindSampleIndex(m, x);
    if (x > static_cast<float>(m.Seconds(c)))
        c = std::min(c + 1, lastIndex(m));
    if (x < static_cast<float>(m.Seconds(c)))
        c = std::max(c - 1, 0);
    return c;
}

} // namespace

int FindSampleIndex(const TrendGraphModel& m, float x)
{
    const int count = std::min(m.StoredSampleCount(), int(TrendGraphModel::SampleSlots));
    // An empty log, or x at or before the first sample, gives 0 without a scan.
    if (count < 1 || x <= static_cast<float>(m.Seconds(0)))
        return 0;
    for (int i = 0; i < count; ++i)
        if (static_cast<float>(m.Seconds(i)) > x)
            return i;
    return count - 1;
}

int PullIntoView(TrendGraphModel& m)
{
    int c = wholeIndex(m.CursorIndex, m);
    // The cursor moves only when its sample lies outside MinX..MaxX; otherwise only the rounding
    // and clamping apply.
    if (m.MinX > static_cast<float>(m.Seconds(c)))
        c = ontoEnd(m, m.MinX);
    else if (m.MaxX < static_cast<float>(m.Seconds(c)))
        c = ontoEnd(m, m.MaxX);
    m.CursorIndex = static_cast<float>(c);
    return c;
}

QString ReadoutText(TrendGraphModel& m, int cursor)
{
    static const QString CrLf = QStringLiteral("\r\n");
    // The model keeps this format, so time labels drawn later use it as well.
    m.XLabelFormat = QStringLiteral("mm/dd hh:nn:ss");
    QString text = u'[' + VbDateFormat::Format(m.valueX(cursor), m.XLabelFormat) + u']' + CrLf;
    for (int s = 0; s < m.SeriesCount(); ++s) {
        TrendGraphModel::Series& series = m.series(s);
        if (!series.Visible)
            continue;
        if (series.FormatY.isEmpty())
            series.FormatY = QStringLiteral("##0.0");
        const float v = series.sample(cursor);
        QString value;
        if (v == TrendGraphModel::NoData)
            value = QStringLiteral("-----");
        else
            value = FormatWithDigitFormat(v, v < series.FullScale_l ? series.FormatL : series.FormatY);
        text += series.Name + QStringLiteral(" : ") + value + CrLf;
    }
    return text;
}

float LowestPoint(const TrendGraphModel& m, int cursor)
{
    float y = -1e8f;
    for (int s = 0; s < m.SeriesCount(); ++s)
        y = std::max(y, m.yPos(m.series(s).sample(cursor), s));
    if (y < m.PlotTop)
        y = m.PlotTop;
    if (y > m.PlotTop + m.PlotHeight)
        y = m.PlotTop + m.PlotHeight;
    return y;
}

bool MoveByKey(TrendGraphModel& m, qint16 keyCode, qint16 shift, float height)
{
    const bool tens = (shift & 1) != 0;
    const float step = tens ? 10.0f : 1.0f;
    const float last = static_cast<float>(m.SampleCount()) - 1;
    switch (keyCode) {
    case 37: // Left
        // A step of ten needs at least 10 to the left, or more than 10 left before the last sample
        // to the right. With last 99, the cursor at 88 moves to 98, while at 89 it stays.
        if (tens ? m.CursorIndex >= 10 : m.CursorIndex > 0) {
            m.CursorIndex -= step;
            return true;
        }
        return false;
    case 39: // Right
        if (tens ? m.CursorIndex < last - 10 : m.CursorIndex < last) {
            m.CursorIndex += step;
            return true;
        }
        return false;
    case 38: // Up: the readout one pixel (or ten) higher
        // The bound is checked before the step, so a step of ten can end past it by up to nine.
        if (m.ReadoutOffset > -height) {
            m.ReadoutOffset -= step;
            return true;
        }
        return false;
    case 40: // Down
        if (m.ReadoutOffset < height) {
            m.ReadoutOffset += step;
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool ApplyZoom(TrendGraphModel& m, qint16 z, ScrollNumbers& numbers)
{
    // With n = 100 and z = 4: window 25, Maximum 74, LargeChange 24, WindowEnd 24, and MaxX
    // becomes Seconds(24).
    const double n = m.SampleCount();
    if (n < 2 || z < 1)
        return false;
    m.Zoom = z;
    const double window = n / z;
    numbers.Maximum = static_cast<int>(roundHalfEven(n - window - 1));
    numbers.LargeChange = static_cast<int>(roundHalfEven(window - 1));
    numbers.WindowEnd = std::max(1, static_cast<int>(roundHalfEven(window - 1)));
    m.MinX = 0;
    m.MaxX = static_cast<float>(m.Seconds(numbers.WindowEnd));
    return true;
}

void ScrollTo(TrendGraphModel& m, int value)
{
    const double n = m.SampleCount();
    // With n = 100, Zoom 4 and value 10, the window is samples 10 to 35, with the end capped at
    // LastSample.
    const int end = std::min(static_cast<int>(roundHalfEven(n / m.Zoom + value)), TrendGraphModel::LastSample);
    m.MinX = static_cast<float>(m.Seconds(std::clamp(value, 0, TrendGraphModel::LastSample)));
    m.MaxX = static_cast<float>(m.Seconds(end));
}

FoundEvent SearchEvent(const TrendGraphModel& m, float valueX, qint32 valueY)
{
    float bestTime = Unfound;
    float bestRow = Unfound;
    FoundEvent found{VbDate::Zero(), QString()};
    if (m.MinX <= valueX && valueX <= m.MaxX) {
        for (int s = 0; s < m.SeriesCount(); ++s) {
            const TrendGraphModel::EventSet& set = m.eventSet(s);
            // Marks need both times and texts; MarkerY is whatever the last draw of the marks
            // stored.
            if (set.Events.empty() || set.Flags.empty())
                continue;
            const int count = std::min(m.StoredEventCount(s), int(TrendGraphModel::EventSlots));
            for (int j = 0; j < count; ++j) {
                const QString& text = set.Flags[static_cast<size_t>(j)];
                if (text.isEmpty())
                    continue;
                const TrendGraphModel::EventMark& mark = set.Events[static_cast<size_t>(j)];
                const float d = std::fabs(static_cast<float>(mark.Seconds) - valueX);
                const float row = std::fabs(set.MarkerY - static_cast<float>(valueY));
                if (d < bestTime) {
                    // A new best time is stored rounded, so later marks compare against the
                    // rounded value; ties then prefer the nearer row.
                    bestTime = static_cast<float>(roundHalfEven(d));
                    found = {mark.Date, text};
                    bestRow = static_cast<float>(roundHalfEven(row));
                } else if (d == bestTime && row < bestRow) {
                    found = {mark.Date, text};
                    bestRow = row;
                }
            }
        }
    }
    // A mark counts only within a fortieth of the shown range and 180 target units of its row.
    // Across 4000 seconds, it must lie within 100 seconds.
    if ((m.MaxX - m.MinX) / 40 > bestTime && bestRow < 180)
        return found;
    return {VbDate::Zero(), QString()};
}

} // namespace TrendGraphCursor
