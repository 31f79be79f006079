/*
 * Holds an alarm trend log's header, its channel records and 720 samples, and answers the header
 * and channel codes from them. Every accessor checks the row and channel against the bounds first,
 * so reads outside give zero or empty values and writes outside are dropped. Header codes go to
 * TrendHeader with strict text checks, channel codes to ChannelFields.
 */
#include "logs/alarm/clsAlarm.h"

#include "common/modHelpers.h"
#include "common/modMain.h"
#include "common/modTrendFile.h"
#include "logs/ChannelFields.h"
#include "logs/LogValueConvert.h"
#include "logs/TrendHeaderFill.h"
#include "platform/VbDate.h"

using namespace LogValue;

clsAlarm::clsAlarm()
{
    ClearDatas();
}

void clsAlarm::ClearDatas()
{
    // m_counter numbers the records SetData writes for each channel; zeroing it restarts each
    // channel at record 1.
    for (int c = 0; c < ReadableChannels; ++c)
        m_counter[size_t(c)] = 0;
    m_error = false;
    m_failReason.clear();
    m_trendFailure.clear();
    m_duplicate = false;
    m_key.clear();
    m_seqNo = 0;
    m_dataCount = 0;
    m_head.Clear();
    for (int c = 0; c < ReadableChannels; ++c)
        TrendHeaderFill::ClearChannel(m_channels[size_t(c)]);
    for (qint32 i = 0; i < SampleCount; ++i) {
        Sample& s = m_samples[size_t(i)];
        s.RowNo = 0;
        for (int c = 0; c < ReadableChannels; ++c)
            s.Value[size_t(c)] = 0;
        s.LoFlag = 0;
    }
    // The database path is taken again from the global settings on every clear.
    m_dbPath = gMain().DataBasePath;
}

QVariant clsAlarm::GasBaseInfo(qint32 Types) const
{
    // The end-time flag is false, so code 3 always reads as Null for an alarm trend.
    return m_head.Get(Types, false);
}

void clsAlarm::setGasBaseInfo(qint32 Types, const QVariant& value)
{
    m_head.Set(Types, value, true);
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
    // Codes 0, 4 and 22 are text fields, so RequireText makes a Null value fail before
    // ChannelFields receives it.
    if (Types == 0 || Types == 4 || Types == 22)
        RequireText(value);
    ChannelFields::Set(m_channels[size_t(GasNo)], Types, value);
}

QDateTime clsAlarm::DateTimes(qint32 Index) const
{
    // A row outside 0 to 719 gives VbDate::Zero rather than an invalid date.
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
    // The path depends on FolderID and Names, so it means something only once the header holds
    // them.
    return ::TrendFilePath(m_head.FolderID, m_head.Names);
}
