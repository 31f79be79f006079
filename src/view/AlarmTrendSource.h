#pragma once

#include <QDateTime>
#include <QVariant>

#include "common/IGasListInfo.h"

// What the graph filling reads of an alarm trend log: header values, channel records, and the
// samples around the alarm moment (sample 360).
class AlarmTrendSource : public IGasListInfo
{
public:
    virtual QVariant GasBaseInfo(qint32 Types) const = 0;
    virtual qint16 DataCount() const = 0;
    virtual QDateTime DateTimes(qint32 Index) const = 0;
    // The reading of channel 0 to 6, -10000 for no data, status codes below; 0 outside the samples.
    virtual float Value(qint16 GasNo, qint32 Index) const = 0;
};

// Any record with those members, read through the interface.
template <typename Log>
class AlarmTrendOf : public AlarmTrendSource
{
public:
    explicit AlarmTrendOf(const Log& log) : m_log(log) {}

    QVariant GasBaseInfo(qint32 Types) const override { return m_log.GasBaseInfo(Types); }
    QVariant GasListInfo(qint16 GasNo, qint32 Types) const override { return m_log.GasListInfo(GasNo, Types); }
    qint16 DataCount() const override { return m_log.DataCount(); }
    QDateTime DateTimes(qint32 Index) const override { return m_log.DateTimes(Index); }
    float Value(qint16 GasNo, qint32 Index) const override { return m_log.Value(GasNo, Index); }

private:
    const Log& m_log;
};
