#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

#include "common/IGasListInfo.h"
#include "logs/LogChannel.h"
#include "logs/LogRecordPlace.h"
#include "logs/TrendHeader.h"
#include "logs/browse/NodeCondition.h"
#include "logs/leak/LeakRows.h"

class clsInstrument;
class Database;

// One stored leak check log opened for display: its head row and every leak check reading of the
// same instrument between the power-on before the log and the power-off after it. It only reads;
// the snapshot store writes what it shows.
//
// Variants: an invalid QVariant is Empty (no such channel); Null() answers a code that names no field.
// Row members take rows 0 to 272 and channels 0 to 8; anything else is VbError 9.
class clsLeak : public IGasListInfo, public LogRecordPlace
{
public:
    clsLeak();

    static QVariant Null();

    const QDateTime& BaseDate() const { return m_baseDate; }
    void setBaseDate(const QDateTime& v) { m_baseDate = v; }
    qint16 Duplicate() const { return m_duplicate; }
    void setDuplicate(qint16 v) { m_duplicate = v; }
    qint16 Error() const { return m_error; }
    void setError(qint16 v) { m_error = v; }
    qint32 LeakCount() const { return m_leakCount; }
    void setLeakCount(qint32 v) { m_leakCount = v; }

    // Resets the header, channel records 0 to 5 and the rows in use.
    void ClearDatas();

    // Header fields by code: 0 Names, 1 LogNo, 2 Dates, 3 Last, 4 PeriodStart, 5 PeriodEnd,
    // 6 UserID, 7 StationID, 8 SerialNo, 9 FolderID, 10 Interval, 11 Sampling, 13 LunchBreak.
    QVariant GasBaseInfo(qint32 Types) const;
    void setGasBaseInfo(qint32 Types, const QVariant& value);
    // Channel fields of channels 0 to 7 by code (0 Name ... 22 Unit_l, 24 spare, 26 LowerLimit);
    // a leak check channel has no high alarm (13) and no A1H flag (16).
    QVariant GasListInfo(qint16 GasNo, qint32 Types) const override;
    void setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value);

    // Loads the head row chosen by SeqNo (or, when `where` has terms, by those terms) and the model,
    // then the readings of the instrument's power-on period around the log's date, earliest first;
    // a period with more readings than rows keeps the first 273. Without the data base file nothing
    // changes. Does not clear the record: the caller runs ClearDatas first.
    void ReLoad(const NodeCondition& where = {});

    // Rows.
    QString StationID(qint32 Row) const;
    QString UserID(qint32 Row) const;
    QString GasLoFlag(qint32 Row) const;
    QDateTime GasDate(qint32 Row) const;
    QString GasMode(qint32 Row) const;
    float GasValue(qint32 Row, qint16 GasNo) const;
    qint16 GasEvent(qint32 Row, qint16 GasNo) const;
    QString GasUnit(qint32 Row, qint16 GasNo) const;
    qint16 GasPoint(qint32 Row, qint16 GasNo) const;
    qint16 GasDesit(qint32 Row, qint16 GasNo) const;
    float GasFullScale(qint32 Row, qint16 GasNo) const;

private:
    const LeakRow& row(qint32 Row) const;
    const LeakRowGas& gas(qint32 Row, qint16 GasNo) const;
    void readPeriodRows(Database& db);

    QDateTime m_baseDate;
    qint16 m_duplicate = 0;
    qint16 m_error = 0;
    qint32 m_leakCount = 0;

    // The log's head row (the trend logs' header fields; Dcount and the H2 values unused) and the
    // power-on period around its date.
    TrendHeader m_head;
    QDateTime m_periodStart;
    QDateTime m_periodEnd;

    std::array<ChannelInfo, LeakChannels> m_channels;
    std::vector<LeakRow> m_rows;
};
