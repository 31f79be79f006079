/*
 * Holds one interval log in memory: the header in m_head, channel records, and sample and event
 * rows in vectors that grow on demand while m_dataCount and m_eventCount mark how many rows are
 * valid. Row accessors check an index against both the count and the vector size, so a count
 * larger than the vector never reads past it. AddValue and AddEvents merge by time, and each new
 * row starts with -10000 in channels 0 to 7.
 */
#include "logs/interval/clsInterval.h"

#include <QLocale>
#include <limits>

#include "common/RoundHalfEven.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "logs/ChannelFields.h"
#include "logs/LogValueConvert.h"
#include "logs/TrendHeaderFill.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

namespace {

using namespace LogValue;

// Accepts all nine channels, including the ninth, while GasListInfo takes only 0 to 7.
void requireChannel(qint16 GasNo)
{
    if (GasNo < 0 || GasNo >= IntervalChannels)
        throw VbError(VbError::SubscriptOutOfRange);
}

} // namespace

clsInterval::clsInterval()
{
    ClearDatas();
}

QVariant clsInterval::Null()
{
    return LogValue::Null();
}

// Out-of-range values are ignored without an error. The vector grows but never shrinks, so
// lowering the count leaves the old rows' content behind it.
void clsInterval::setDataCount(qint32 v)
{
    if (v < 0 || v >= MaxDataCount)
        return;
    m_dataCount = v;
    if (m_samples.size() < size_t(v))
        m_samples.resize(size_t(v));
}

void clsInterval::ClearDatas()
{
    m_error = false;
    m_failReason.clear();
    m_trendFailure.clear();
    m_duplicate = false;
    m_key.clear();
    m_seqNo = 0;
    m_dataCount = 0;
    m_eventCount = 0;
    // Counters and channel records are cleared for channels 0 to 7 only. The row vectors keep
    // their content; the zero counts make those rows unreachable.
    for (int c = 0; c < IntervalChannels - 1; ++c)
        m_sampleCounter[c] = 0;
    m_head.Clear();
    for (int c = 0; c < IntervalChannels - 1; ++c)
        TrendHeaderFill::ClearChannel(m_channels[c]);
    // The data base path is taken again from the main settings on every clear.
    m_dbPath = gMain().DataBasePath;
}

QVariant clsInterval::GasBaseInfo(qint32 Types) const
{
    return m_head.Get(Types, true);
}

void clsInterval::setGasBaseInfo(qint32 Types, const QVariant& value)
{
    m_head.Set(Types, value, false);
}

QVariant clsInterval::GasListInfo(qint16 GasNo, qint32 Types) const
{
    // Channel 8 reads as Empty here, although the row accessors accept it.
    if (GasNo < 0 || GasNo >= IntervalStoredChannels)
        return {};
    return ChannelFields::Get(m_channels[GasNo], Types);
}

void clsInterval::setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value)
{
    if (GasNo < 0 || GasNo >= IntervalStoredChannels)
        return;
    ChannelFields::Set(m_channels[GasNo], Types, value);
}

SampleRow& clsInterval::sampleRow(qint32 Index)
{
    return m_samples[size_t(Index)];
}

EventRow& clsInterval::eventRow(qint32 Index)
{
    return m_events[size_t(Index)];
}

QDateTime clsInterval::DateTimes(qint32 Index) const
{
    return validRow(Index) ? m_samples[size_t(Index)].DateTimes : VbDate::Zero();
}

void clsInterval::setDateTimes(qint32 Index, const QDateTime& v)
{
    if (validRow(Index))
        sampleRow(Index).DateTimes = v;
}

QVariant clsInterval::GasValue(qint16 GasNo, qint32 Index) const
{
    if (!validRow(Index))
        return {};
    requireChannel(GasNo);
    return m_samples[size_t(Index)].GasValue[GasNo];
}

void clsInterval::setGasValue(qint16 GasNo, qint32 Index, const QVariant& v)
{
    if (!validRow(Index))
        return;
    requireChannel(GasNo);
    // The value is narrowed to float before it is kept.
    sampleRow(Index).GasValue[GasNo] = float(RequireNumber(v));
}

QDateTime clsInterval::StartTime(qint32 Index) const
{
    return validRow(Index) ? m_samples[size_t(Index)].StartTime : VbDate::Zero();
}

void clsInterval::setStartTime(qint32 Index, const QDateTime& v)
{
    if (validRow(Index))
        sampleRow(Index).StartTime = v;
}

qint16 clsInterval::LoFlag(qint32 Index) const
{
    return validRow(Index) ? m_samples[size_t(Index)].LoFlag : qint16(0);
}

QDateTime clsInterval::EventDateTimes(qint32 Index) const
{
    return validEvent(Index) ? m_events[size_t(Index)].DateTimes : VbDate::Zero();
}

void clsInterval::setEventDateTimes(qint32 Index, const QDateTime& v)
{
    if (validEvent(Index))
        eventRow(Index).DateTimes = v;
}

QVariant clsInterval::GasEvent(qint16 GasNo, qint32 Index) const
{
    if (!validEvent(Index))
        return {};
    requireChannel(GasNo);
    return m_events[size_t(Index)].GasEvent[GasNo];
}

void clsInterval::setGasEvent(qint16 GasNo, qint32 Index, const QVariant& v)
{
    if (!validEvent(Index))
        return;
    requireChannel(GasNo);
    eventRow(Index).GasEvent[GasNo] = float(RequireNumber(v));
}

QVariant clsInterval::ComEvent(qint32 Index) const
{
    if (!validEvent(Index))
        return {};
    return m_events[size_t(Index)].CommonData;
}

void clsInterval::setComEvent(qint32 Index, const QVariant& v)
{
    if (validEvent(Index))
        eventRow(Index).CommonData = v.toString();
}

qint16 clsInterval::AddEvents(qint16 GasNo, const QDateTime& Dates, qint32 EventNo, const QDateTime& BaseDate,
                              const QString& CommonDat)
{
    requireChannel(GasNo);
    qint32 row = -1;
    // A row of the same time whose slot for this channel is still -10000 is free, and the last
    // such row wins. A second event of the same channel at the same time therefore opens a new
    // row.
    for (qint32 i = 0; i < m_eventCount; ++i)
        if (m_events[size_t(i)].DateTimes == Dates && m_events[size_t(i)].GasEvent[GasNo] == -10000.0f)
            row = i;
    if (row < 0) {
        // Rows 0 to 2048 are allowed; an event that needs a 2050th row throws.
        if (m_eventCount >= MaxEventRows)
            throw VbError(VbError::SubscriptOutOfRange);
        row = m_eventCount;
        // Grows one row at a time and reuses rows left from an earlier fill.
        if (m_events.size() <= size_t(row))
            m_events.resize(size_t(row) + 1);
        // Only channels 0 to 7 are reset to -10000. Channel 8 keeps what the row held, which is 0
        // for a newly made row.
        for (int c = 0; c < IntervalStoredChannels; ++c)
            m_events[size_t(row)].GasEvent[c] = -10000.0f;
        ++m_eventCount;
    }
    EventRow& e = m_events[size_t(row)];
    e.DateTimes = Dates;
    e.GasEvent[GasNo] = float(EventNo);
    // Each event that joins a row overwrites the row's BaseDate and CommonData.
    e.BaseDate = BaseDate;
    e.CommonData = CommonDat;
    return qint16(row);
}

qint16 clsInterval::AddValue(qint16 GasNo, const QDateTime& Dates, float Values)
{
    requireChannel(GasNo);
    qint32 row = -1;
    // Scans every row on each call. Values of different channels at one time share a row, and a
    // second value of the same channel at that time overwrites the first.
    for (qint32 i = 0; i < m_dataCount; ++i)
        if (m_samples[size_t(i)].DateTimes == Dates)
            row = i;
    if (row < 0) {
        // Row numbers are 16-bit: at most 32768 rows come this way.
        if (m_dataCount > std::numeric_limits<qint16>::max())
            throw VbError(VbError::Overflow);
        row = m_dataCount;
        if (m_samples.size() <= size_t(row))
            m_samples.resize(size_t(row) + 1);
        for (int c = 0; c < IntervalStoredChannels; ++c)
            m_samples[size_t(row)].GasValue[c] = -10000.0f;
        ++m_dataCount;
    }
    SampleRow& s = m_samples[size_t(row)];
    s.DateTimes = Dates;
    s.GasValue[GasNo] = Values;
    // The cast is exact, because the check above keeps row at 32767 or less.
    return qint16(row);
}
