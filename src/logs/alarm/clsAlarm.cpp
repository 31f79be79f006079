#include "logs/alarm/clsAlarm.h"

#include "common/modHelpers.h"
#include "common/modMain.h"
#include "common/modTrendFile.h"
#include "logs/ChannelFields.h"
#include "logs/LogValueConvert.h"
#include "platform/VbDate.h"

using namespace LogValue;

clsAlarm::clsAlarm()
{
    ClearDatas();
}

void clsAlarm::ClearDatas()
{
    for (int c = 0; c < ReadableChannels; ++c)
        m_counter[size_t(c)] = 0;
    m_error = false;
    m_duplicate = false;
    m_key.clear();
    m_seqNo = 0;
    m_dataCount = 0;
    m_names.clear();
    m_folderId.clear();
    m_dates = VbDate::EmptyDate();
    m_userId = DispText(QString(), DispUserId);
    m_stationId = DispText(QString(), DispStationId);
    m_serialNo = DispText(QString(), DispSerialNo);
    m_interval = 0;
    m_sampling = 0;
    m_dcount = 0;
    m_lunchBreak = 0;
    m_h2Full = 0;
    m_h2Desit = 0;
    m_h2Point = 0;
    m_h2Unit = QStringLiteral("0");
    for (int c = 0; c < ReadableChannels; ++c) {
        // The position bytes are left as they were, like the log number: only the decoder sets them.
        const qint16 pos = m_channels[size_t(c)].Pos;
        ChannelInfo& ch = m_channels[size_t(c)] = ChannelInfo{};
        ch.Pos = pos;
        ch.MaxDate = ch.MinDate = VbDate::EmptyDate();
    }
    for (qint32 i = 0; i < SampleCount; ++i) {
        Sample& s = m_samples[size_t(i)];
        s.RowNo = 0;
        for (int c = 0; c < ReadableChannels; ++c)
            s.Value[size_t(c)] = 0;
        s.LoFlag = 0;
    }
    m_dbPath = gMain().DataBasePath;
}

QVariant clsAlarm::GasBaseInfo(qint32 Types) const
{
    switch (Types) {
    case 0: return m_names;
    case 1: return m_logNo;
    case 2: return m_dates;
    case 6: return DispText(m_userId, DispUserId);
    case 7: return DispText(m_stationId, DispStationId);
    case 8: return DispText(m_serialNo, DispSerialNo);
    case 9: return m_folderId;
    case 10: return m_interval;
    case 11: return QVariant::fromValue(m_sampling);
    case 12: return m_dcount;
    case 13: return QVariant::fromValue(m_lunchBreak);
    case 14: return m_h2Full;
    case 15: return m_h2Desit;
    case 16: return QVariant::fromValue(m_h2Point);
    case 17: return m_h2Unit;
    default: return Null();
    }
}

void clsAlarm::setGasBaseInfo(qint32 Types, const QVariant& value)
{
    double d = 0;
    QDateTime dt;
    switch (Types) {
    case 0: m_names = RequireText(value); break;
    case 9: m_folderId = RequireText(value); break;
    case 1: m_logNo = ToInteger<qint16>(RequireNumber(value)); break;
    case 2:
        if (DateOf(value, dt))
            m_dates = dt;
        break;
    case 6: m_userId = DispText(RequireText(value), DispUserId); break;
    case 7: m_stationId = DispText(RequireText(value), DispStationId); break;
    case 8: m_serialNo = DispText(RequireText(value), DispSerialNo); break;
    case 10:
        if (NumberOf(value, d))
            m_interval = ToInteger<qint32>(d);
        break;
    case 12:
        if (NumberOf(value, d))
            m_dcount = ToInteger<qint32>(d);
        break;
    case 11:
        if (NumberOf(value, d))
            m_sampling = ToInteger<qint16>(ToInteger<qint32>(d));
        break;
    case 13:
        if (NumberOf(value, d))
            m_lunchBreak = ToInteger<qint16>(ToInteger<qint32>(d));
        break;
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
    default: break;
    }
}

QVariant clsAlarm::GasListInfo(qint16 GasNo, qint32 Types) const
{
    if (GasNo < 0 || GasNo >= ReadableChannels)
        return {};
    return ChannelFields::Get(m_channels[size_t(GasNo)], Types);
}

void clsAlarm::setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value)
{
    if (GasNo < 0 || GasNo >= ReadableChannels)
        return;
    if (Types == 0 || Types == 4 || Types == 22)
        RequireText(value);
    ChannelFields::Set(m_channels[size_t(GasNo)], Types, value);
}

QDateTime clsAlarm::DateTimes(qint32 Index) const
{
    return reachable(Index) ? m_samples[size_t(Index)].DateTimes : VbDate::Zero();
}

void clsAlarm::setDateTimes(qint32 Index, const QDateTime& v)
{
    if (reachable(Index))
        m_samples[size_t(Index)].DateTimes = v;
}

qint16 clsAlarm::LoFlag(qint32 Index) const
{
    return reachable(Index) ? m_samples[size_t(Index)].LoFlag : qint16(0);
}

float clsAlarm::Value(qint16 GasNo, qint32 Index) const
{
    if (!reachable(Index) || GasNo < 0 || GasNo >= ReadableChannels)
        return 0;
    return m_samples[size_t(Index)].Value[size_t(GasNo)];
}

void clsAlarm::setValue(qint16 GasNo, qint32 Index, float v)
{
    if (reachable(Index) && GasNo >= 0 && GasNo < ReadableChannels)
        m_samples[size_t(Index)].Value[size_t(GasNo)] = v;
}

QString clsAlarm::TrendFilePath() const
{
    return ::TrendFilePath(m_folderId, m_names);
}
