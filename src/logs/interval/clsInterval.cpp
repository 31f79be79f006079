#include "logs/interval/clsInterval.h"

#include <limits>

#include "common/modHelpers.h"
#include "common/modMain.h"
#include "logs/ChannelFields.h"
#include "logs/RecordValues.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

using namespace RecordValues;

namespace {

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
    return QVariant::fromValue(nullptr);
}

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
    m_duplicate = false;
    m_key.clear();
    m_seqNo = 0;
    m_dataCount = 0;
    m_eventCount = 0;
    for (int c = 0; c < IntervalChannels - 1; ++c)
        m_sampleCounter[c] = 0;
    m_names.clear();
    m_dates = VbDate::EmptyDate();
    m_last = VbDate::EmptyDate();
    m_serialNo = DispText(QString(), DispSerialNo);
    m_stationId = DispText(QString(), DispStationId);
    m_userId = DispText(QString(), DispUserId);
    m_folderId.clear();
    m_interval = 0;
    m_sampling = 0;
    m_dcount = 0;
    m_lunchBreak = 0;
    m_h2Full = 0;
    m_h2Desit = 0;
    m_h2Point = 0;
    m_h2Unit = QStringLiteral("0");
    for (int c = 0; c < IntervalChannels - 1; ++c) {
        // The log number and the position bytes are left as they were: only the decoder sets them.
        const qint16 pos = m_channels[c].Pos;
        m_channels[c] = ChannelInfo{};
        m_channels[c].Pos = pos;
        m_channels[c].MaxDate = VbDate::EmptyDate();
        m_channels[c].MinDate = VbDate::EmptyDate();
    }
    m_dbPath = gMain().DataBasePath;
}

HeaderFields clsInterval::headerFields()
{
    return {m_names,    m_logNo,    m_dates,    m_userId, m_stationId, m_serialNo,
            m_folderId, m_interval, m_sampling, m_dcount, m_lunchBreak};
}

QVariant clsInterval::GasBaseInfo(qint32 Types) const
{
    switch (Types) {
    case 3: return m_last;
    case 14: return m_h2Full;
    case 15: return m_h2Desit;
    case 16: return QVariant::fromValue(m_h2Point);
    case 17: return m_h2Unit;
    default: {
        const QVariant v = const_cast<clsInterval*>(this)->headerFields().Get(Types);
        return v.isValid() ? v : Null();
    }
    }
}

void clsInterval::setGasBaseInfo(qint32 Types, const QVariant& value)
{
    double d = 0;
    switch (Types) {
    case 1: m_logNo = ToInteger<qint16>(RequireNumber(value)); break;
    case 14:
        if (NumberOf(value, d))
            m_h2Full = float(d);
        break;
    case 15:
        if (NumberOf(value, d))
            m_h2Desit = float(d);
        break;
    case 16:
        if (NumberOf(value, d))
            m_h2Point = ToInteger<qint16>(d);
        break;
    case 17:
        if (NumberOf(value, d))
            m_h2Unit = value.toString();
        break;
    default: headerFields().Set(Types, value); break;
    }
}

QVariant clsInterval::GasListInfo(qint16 GasNo, qint32 Types) const
{
    if (GasNo < 0 || GasNo >= IntervalStoredChannels)
        return {};
    return ChannelFields::Get(m_channels[GasNo], Types);
}

void clsInterval::setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value)
{
    static const std::array<ChannelWrite, ChannelFields::CodeCount> writes = [] {
        using W = ChannelWrite;
        std::array<W, ChannelFields::CodeCount> w{};
        for (int code : {0, 4, 22})
            w[size_t(code)] = W::Text;
        for (int code : {1, 2, 5, 6, 7, 11, 12, 13, 14, 15})
            w[size_t(code)] = W::SingleIfNumber;
        w[3] = W::Int16IfNumber;
        w[8] = w[9] = W::DateIfDate;
        w[10] = w[16] = W::Flag;
        w[17] = w[21] = w[24] = W::Int16;
        for (int code : {18, 19, 20, 26})
            w[size_t(code)] = W::Single;
        return w;
    }();
    if (GasNo < 0 || GasNo >= IntervalStoredChannels || Types < 0 || Types >= ChannelFields::CodeCount)
        return;
    ChannelFields::Set(m_channels[GasNo], Types, value, writes[size_t(Types)]);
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
    for (qint32 i = 0; i < m_eventCount; ++i)
        if (m_events[size_t(i)].DateTimes == Dates && m_events[size_t(i)].GasEvent[GasNo] == -10000.0f)
            row = i;
    if (row < 0) {
        if (m_eventCount >= MaxEventRows)
            throw VbError(VbError::SubscriptOutOfRange);
        row = m_eventCount;
        if (m_events.size() <= size_t(row))
            m_events.resize(size_t(row) + 1);
        for (int c = 0; c < IntervalStoredChannels; ++c)
            m_events[size_t(row)].GasEvent[c] = -10000.0f;
        ++m_eventCount;
    }
    EventRow& e = m_events[size_t(row)];
    e.DateTimes = Dates;
    e.GasEvent[GasNo] = float(EventNo);
    e.BaseDate = BaseDate;
    e.CommonData = CommonDat;
    return qint16(row);
}

qint16 clsInterval::AddValue(qint16 GasNo, const QDateTime& Dates, float Values)
{
    requireChannel(GasNo);
    qint32 row = -1;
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
    return qint16(row);
}
