/*
 * Holds the trend graph's data: fixed slots of sample dates and their seconds from sample 0, and
 * per series its settings, values, event marks and flags, plus a common event set for indices past
 * the series. Value and event tables are allocated on first write. Checked accessors throw a
 * subscript-out-of-range error, while several setters ignore indices past the series. Sample 0's
 * date is the origin of every seconds value, so it must be set before later samples and events.
 * xPos, yPos, xData and yData convert between data and twips with the factors the layout computed.
 */
#include "view/TrendGraphModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/RoundHalfEven.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

namespace {

// The bounds are inclusive, so `last` itself is valid.
void checkIndex(qint64 index, qint64 last)
{
    if (index < 0 || index > last)
        throw VbError(VbError::SubscriptOutOfRange);
}

const QString& emptyText()
{
    static const QString empty;
    return empty;
}

} // namespace

const QString& TrendGraphModel::EventSet::flag(int index) const
{
    // A set whose flags were never written reads as empty text for any index. Otherwise the index
    // is checked only by the callers.
    return Flags.empty() ? emptyText() : Flags[static_cast<size_t>(index)];
}

TrendGraphModel::TrendGraphModel()
    : m_dates(SampleSlots, VbDate::Zero()), m_seconds(SampleSlots, 0)
{
    resetTables();
}

void TrendGraphModel::resetTables()
{
    // Leaves two default slots in each of the three tables. The cleared flag makes the next
    // AddSample fill slot 0 in place.
    m_series.assign(2, Series{});
    m_events.assign(2, EventSet{});
    m_eventCounts.assign(2, 0);
    m_anySeries = false;
}

int TrendGraphModel::LeftSeriesCount() const
{
    // Half to even: 3 series give 2 on the left, and 5 give 2.
    return static_cast<int>(roundHalfEven(SeriesCount() / 2.0));
}

qint16 TrendGraphModel::AddSample(const QString& names, qint32 Colors, const QString& unit, const QString& Formats,
                                  float FullScale, const QString& Formats_l, float FullScale_l)
{
    int index = 0;
    // The first series after a reset fills slot 0. Each later series appends a slot to all three
    // tables and fills the one at SeriesCount(), taken before the append. Overflow is thrown once
    // that index reaches the qint16 maximum.
    if (m_anySeries) {
        index = SeriesCount();
        if (index >= std::numeric_limits<qint16>::max())
            throw VbError(VbError::Overflow);
        m_series.emplace_back();
        m_events.emplace_back();
        m_eventCounts.push_back(0);
    }
    m_anySeries = true;
    Series& s = m_series[static_cast<size_t>(index)];
    s.Name = names;
    s.Unit = unit;
    s.Color = Colors;
    s.Visible = true;
    s.FullScale = FullScale;
    // An empty format leaves the series' current format in place.
    if (!Formats.isEmpty())
        s.FormatY = Formats;
    if (!Formats_l.isEmpty())
        s.FormatL = Formats_l;
    s.FullScale_l = FullScale_l;
    m_events[static_cast<size_t>(index)].Visible = false;
    return static_cast<qint16>(index);
}

void TrendGraphModel::Clear()
{
    resetTables();
    m_sampleCount = 0;
    CursorIndex = 0;
    ReadoutOffset = 0;
    // Clears the common flags up to LastEvent only when they were allocated. Sample dates and
    // seconds are kept.
    if (!m_common.Flags.empty())
        std::fill(m_common.Flags.begin(), m_common.Flags.begin() + LastEvent, QString());
}

void TrendGraphModel::checkSeries(qint64 index) const
{
    // SeriesCount() itself passes as a valid index.
    checkIndex(index, SeriesCount());
}

const TrendGraphModel::Series& TrendGraphModel::series(int index) const
{
    checkSeries(index);
    return m_series[static_cast<size_t>(index)];
}

TrendGraphModel::Series& TrendGraphModel::series(int index)
{
    checkSeries(index);
    return m_series[static_cast<size_t>(index)];
}

const TrendGraphModel::EventSet& TrendGraphModel::eventSet(int index) const
{
    checkSeries(index);
    return m_events[static_cast<size_t>(index)];
}

TrendGraphModel::EventSet& TrendGraphModel::eventSet(int index)
{
    checkSeries(index);
    return m_events[static_cast<size_t>(index)];
}

qint16 TrendGraphModel::EventCount(int index) const
{
    checkSeries(index);
    return m_eventCounts[static_cast<size_t>(index)];
}

void TrendGraphModel::setEventCount(int index, qint16 count)
{
    checkSeries(index);
    m_eventCounts[static_cast<size_t>(index)] = count;
}

int TrendGraphModel::StoredSampleCount() const
{
    return std::clamp<int>(m_sampleCount, 0, SampleSlots);
}

int TrendGraphModel::StoredEventCount(int index) const
{
    return std::clamp<int>(EventCount(index), 0, EventSlots);
}

const QDateTime& TrendGraphModel::valueX(int number) const
{
    checkIndex(number, LastSample);
    return m_dates[static_cast<size_t>(number)];
}

// Counted on the wall clock in whole milliseconds, so a half second is an exact half.
qint32 TrendGraphModel::secondsFromStart(const QDateTime& date) const
{
    const QDateTime from = m_dates[0].isValid() ? m_dates[0] : VbDate::Zero();
    const QDateTime to = date.isValid() ? date : VbDate::Zero();
    // Calendar days and times of day are compared separately, so no zone offset enters the
    // difference.
    const qint64 ms = from.date().daysTo(to.date()) * 86400000LL + to.time().msecsSinceStartOfDay()
                      - from.time().msecsSinceStartOfDay();
    // Half to even: 2.5 s gives 2 and 3.5 s gives 4. A result outside qint32 throws Overflow.
    const double seconds = roundHalfEven(static_cast<double>(ms) / 1000.0);
    if (seconds < std::numeric_limits<qint32>::min() || seconds > std::numeric_limits<qint32>::max())
        throw VbError(VbError::Overflow);
    return static_cast<qint32>(seconds);
}

void TrendGraphModel::setValueX(int number, const QDateTime& date)
{
    checkIndex(number, LastSample);
    // Later samples are measured from the sample 0 date current at the time of the call.
    const qint32 seconds = number == 0 ? 0 : secondsFromStart(date);
    m_dates[static_cast<size_t>(number)] = date;
    m_seconds[static_cast<size_t>(number)] = seconds;
}

void TrendGraphModel::setDataX(int number, const QDateTime& date)
{
    // LastSample and above are ignored here. The count is raised to the index written, not past
    // it.
    if (number >= LastSample)
        return;
    setValueX(number, date);
    if (number > m_sampleCount)
        m_sampleCount = static_cast<qint16>(number);
}

float TrendGraphModel::valueY(int seriesIndex, int number) const
{
    const Series& s = series(seriesIndex);
    checkIndex(number, LastSample);
    return s.sample(number);
}

void TrendGraphModel::setValueY(int seriesIndex, int number, float value)
{
    // Series past the count are ignored silently, while a negative index throws through series().
    if (seriesIndex >= SeriesCount())
        return;
    Series& s = series(seriesIndex);
    checkIndex(number, LastSample);
    // The first write allocates every slot as 0, so unwritten points read 0. LastIndex tracks the
    // highest index written.
    if (s.Data.empty())
        s.Data.assign(SampleSlots, 0.0f);
    s.Data[static_cast<size_t>(number)] = value;
    if (number > s.LastIndex)
        s.LastIndex = static_cast<qint16>(number);
}

const QDateTime& TrendGraphModel::EventX(int gasNo, int number) const
{
    static const QDateTime zero = VbDate::Zero();
    const EventSet& set = eventSet(gasNo);
    checkIndex(number, LastEvent);
    return set.Events.empty() ? zero : set.Events[static_cast<size_t>(number)].Date;
}

void TrendGraphModel::setEventX(int gasNo, int number, const QDateTime& date)
{
    if (number >= LastEvent)
        return;
    EventSet& set = eventSet(gasNo);
    checkIndex(number, LastEvent);
    if (set.Events.empty())
        set.Events.assign(EventSlots, EventMark{VbDate::Zero(), 0});
    EventMark& mark = set.Events[static_cast<size_t>(number)];
    mark.Date = date;
    // Seconds and the event count are set only once sample 0 holds a date whose rounded day number
    // is nonzero, so x values must be set first. Otherwise the seconds stay 0 and the count is
    // unchanged.
    if (roundHalfEven(VbDate::ToDayNumber(m_dates[0])) != 0) {
        mark.Seconds = secondsFromStart(date);
        qint16& count = m_eventCounts[static_cast<size_t>(gasNo)];
        if (number > count)
            count = static_cast<qint16>(number);
    } else {
        mark.Seconds = 0;
    }
}

QString TrendGraphModel::EventFlag(int sampleNum, int number) const
{
    checkIndex(sampleNum, std::numeric_limits<qint16>::max());
    // Indices from SeriesCount() up to the qint16 maximum go to the common set.
    const EventSet& set = sampleNum >= SeriesCount() ? m_common : eventSet(sampleNum);
    checkIndex(number, LastEvent);
    return set.flag(number);
}

void TrendGraphModel::setEventFlag(int sampleNum, int number, const QString& text)
{
    if (number >= LastEvent)
        return;
    checkIndex(sampleNum, std::numeric_limits<qint16>::max());
    EventSet& set = sampleNum >= SeriesCount() ? m_common : eventSet(sampleNum);
    checkIndex(number, LastEvent);
    if (set.Flags.empty())
        set.Flags.assign(EventSlots, QString());
    set.Flags[static_cast<size_t>(number)] = text;
}

bool TrendGraphModel::EventVisible(int sampleNum) const
{
    checkIndex(sampleNum, std::numeric_limits<qint16>::max());
    return sampleNum >= SeriesCount() ? m_common.Visible : eventSet(sampleNum).Visible;
}

void TrendGraphModel::setEventVisible(int sampleNum, bool visible)
{
    checkIndex(sampleNum, std::numeric_limits<qint16>::max());
    (sampleNum >= SeriesCount() ? m_common : eventSet(sampleNum)).Visible = visible;
}

void TrendGraphModel::setSampleVisible(int index, bool visible)
{
    // Indices past the series are ignored, and the getters below return empty text or 0 for them.
    if (index < SeriesCount())
        series(index).Visible = visible;
}

void TrendGraphModel::setMinY(int index, float value)
{
    if (index < SeriesCount())
        series(index).MinY = value;
}

void TrendGraphModel::setMaxY(int index, float value)
{
    if (index < SeriesCount())
        series(index).MaxY = value;
}

QString TrendGraphModel::ValueName(qint32 index) const
{
    return index < SeriesCount() ? series(index).Name : QString();
}

void TrendGraphModel::setValueName(qint32 index, const QString& name)
{
    if (index < SeriesCount())
        series(index).Name = name;
}

qint32 TrendGraphModel::ValueColor(qint32 index) const
{
    return index < SeriesCount() ? series(index).Color : 0;
}

void TrendGraphModel::setValueColor(qint32 index, qint32 color)
{
    if (index < SeriesCount())
        series(index).Color = color;
}

float TrendGraphModel::xPos(float seconds) const
{
    // For example, MinX 0, XFactor 2 and PlotLeft 1000 put 30 s at 1060.
    return (seconds - MinX) * XFactor + PlotLeft;
}

float TrendGraphModel::yPos(float value, int seriesIndex) const
{
    const Series& s = series(seriesIndex);
    // y grows downward, with MinY on the plot's bottom edge. For example, PlotTop 120, PlotHeight
    // 3000, MinY 0 and YFactor 30 put the value 10 at 2820.
    return (PlotHeight + PlotTop) - (value - s.MinY) * s.YFactor;
}

float TrendGraphModel::xData(float x) const
{
    // The inverse of xPos, so 1060 maps back to 30 s. A zero factor gives MinX.
    return XFactor == 0 ? MinX : (x - PlotLeft) / XFactor + MinX;
}

float TrendGraphModel::yData(float y, int seriesIndex) const
{
    const Series& s = series(seriesIndex);
    // The inverse of yPos; a zero factor gives MinY.
    return s.YFactor == 0 ? s.MinY : (PlotHeight + PlotTop - y) / s.YFactor + s.MinY;
}
