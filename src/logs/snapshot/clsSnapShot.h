#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

#include "common/IGasListInfo.h"
#include "logs/LogChannel.h"
#include "logs/LogStore.h"
#include "logs/StoreSession.h"
#include "logs/LogRecordPlace.h"
#include "logs/TrendHeader.h"
#include "logs/snapshot/SnapShotRows.h"

class clsInstrument;
class Database;

// One snapshot log: the readings of the gas channels and the temperature at one moment, taken in
// normal (mode byte 0, 1), leak check (2 peak, 3 base) or benzene-select (4, 5) mode. Filled either
// from one 256-byte block of the image (SetHeaderA, then SetData into row 0) or by ReLoad with every
// stored snapshot of the opened one's measuring period (rows 0 to SnapCount - 1).
//
// Variants: an invalid QVariant is Empty (no such channel); Null() answers a code that names no field.
// Row accessors take rows 0 to 272 and channels 0 to 8; anything else is VbError 9.
class clsSnapShot : public IGasListInfo, public LogRecordPlace
{
public:
    clsSnapShot();

    static QVariant Null();

    // Plain members.
    const QDateTime& BaseDate() const { return m_baseDate; }
    void setBaseDate(const QDateTime& v) { m_baseDate = v; }
    bool Duplicate() const { return m_duplicate; }
    void setDuplicate(bool v) { m_duplicate = v; }
    bool Error() const { return m_error; }
    void setError(bool v) { m_error = v; }
    // Why the store's look-up failed and stored nothing (empty when it did not), for the failure's lines.
    const QString& FailReason() const { return m_failReason; }
    qint32 SnapCount() const { return m_snapCount; }
    // VbError 6 outside the 16-bit range.
    void setSnapCount(qint32 v);

    void ClearDatas();

    // Header fields by code: 0 Names, 1 LogNo, 2 Dates, 3 Last, 4 PeriodStart, 5 PeriodEnd,
    // 6 UserID, 7 StationID, 8 SerialNo, 9 FolderID, 10 Interval, 11 Sampling, 13 LunchBreak.
    QVariant GasBaseInfo(qint32 Types) const;
    void setGasBaseInfo(qint32 Types, const QVariant& value);
    // Channel fields of channels 0 to 7 by code (0 Name ... 26 LowerLimit).
    QVariant GasListInfo(qint16 GasNo, qint32 Types) const override;
    void setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value);

    // Rows.
    QVariant GasEvent(qint16 GasNo, qint32 Index) const;
    void setGasEvent(qint16 GasNo, qint32 Index, const QVariant& v);
    qint16 LunchBreak(qint32 Index) const;
    QString StationID(qint32 Index) const;
    QString UserID(qint32 Index) const;
    QDateTime GasDate(qint32 Index) const;
    float GasValue(qint16 GasNo, qint32 Index) const;
    float MGasValue(qint16 GasNo, qint32 Index) const;
    qint16 LoFlag(qint32 Index) const;

    // Image decoding (the buffer is one block; st the position, moved past what was read).
    static void PointUnit(quint8 dat, qint16& Point, QString& Unit);
    bool SetHeaderA(const QByteArray& vData, qint16& st);
    qint32 Port2Ch(qint16 Port) const;
    // VbError 9 when the data record runs past the block.
    bool SetData(const QByteArray& vData, qint16& st, qint32 spare = 0);

    // Stores the snapshot by its mode byte (normal, benzene-select or leak check), once; a failed
    // duplicate test sets Error and stores nothing.
    void Update();
    // The session of the loader's transaction; without one the store runs in a transaction of its own.
    void setStoreSession(const std::weak_ptr<StoreSession>& v) { m_session = v; }
    // Reads a stored normal or benzene snapshot back with every snapshot of its measuring period.
    void ReLoad();

private:
    const SnapShotRow& row(qint32 Index) const;
    SnapShotRow& row(qint32 Index);
    // True when the snapshot is stored already; a failed test sets Error.
    bool CheckDuplicate(Database& db, qint32 Types);
    void SaveSnapShot(StoreSession::Record& record);
    void SaveLeak(StoreSession::Record& record);
    void store(StoreSession::Record& record, bool leak);
    LogStore::Columns headRow(qint32 seqNo, qint32 types) const;
    LogStore::Columns detailRow(qint32 seqNo, qint32 relNo, bool leak) const;

    // Record members.
    QDateTime m_baseDate;
    bool m_duplicate = false;
    bool m_error = false;
    QString m_failReason;
    qint16 m_snapCount = 0;

    // Header: the trend logs' fields (LunchBreak the mode byte) and the period of a read-back.
    TrendHeader m_head;
    QDateTime m_periodStart;
    QDateTime m_periodEnd;

    std::array<ChannelInfo, SnapShotChannels> m_channels;
    // Rows 0 up to the highest one used: a downloaded snapshot uses one, a read-back a period's.
    // Made as they are first reached (see rowAt); a row never reached is as a new record holds it.
    mutable std::vector<SnapShotRow> m_rows;
    SnapShotRow& rowAt(qint32 index) const;
    std::weak_ptr<StoreSession> m_session;
};
