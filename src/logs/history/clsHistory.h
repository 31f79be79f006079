#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

#include "common/IGasListInfo.h"
#include "logs/LogRecordPlace.h"
#include "logs/history/HistoryRows.h"
#include "logs/LogChannel.h"

class clsInstrument;
class Database;
class StoreSession;

// The calibration and bump test history: either one history block of the memory image (the
// instrument's identity and settings at one calibration or bump test, with its per-gas results,
// filled by the block decoder and stored by HistoryUpdate), or one stored history of an instrument
// (every stored calibration or every stored bump test, newest first, filled by ReLoad).
//
// The kind is the header value Sampling: 0 calibration (Log_head.Types 3, table cHistory), 1 bump
// test (Types 10, table Bump).
//
// Entries are made as they are first touched: an entry never touched reads as it would after the
// ClearDatas every new record runs, so a record costs only the entries it uses.
class clsHistory : public IGasListInfo, public LogRecordPlace
{
public:
    static constexpr qint32 CalibrationKind = 3;
    static constexpr qint32 BumpTestKind = 10;

    clsHistory();

    // Plain members.
    // 0 no failure; -1 the look-up of the stored history failed.
    qint16 Error() const { return m_error; }
    void setError(qint16 v) { m_error = v; }
    // Why the store's look-up failed and stored nothing (empty when it did not), for the failure's lines.
    const QString& FailReason() const { return m_failReason; }
    // The number of entries ReLoad found; VbError 6 above 32767.
    qint16 DataCount() const;
    // Entries in use on the import side.
    qint16 Dcount() const { return m_dcount; }
    void setDcount(qint16 v) { m_dcount = v; }
    // The transaction the collection's records are stored in; without one a record commits alone.
    void setStoreSession(const std::weak_ptr<StoreSession>& v) { m_session = v; }

    void ClearDatas();

    // Header fields by selector code: 0 Names, 1 LogNo, 2 Dates, 6 UserID, 7 StationID, 8 SerialNo,
    // 9 FolderID, 10 Interval, 11 Sampling, 12 HeaderDcount, 13 LunchBreak, 14 H2Full, 15 H2Desit,
    // 16 H2Point, 17 H2Unit, 18 HeaderBText; Null for any other code.
    QVariant GasBaseInfo(qint32 Types) const;
    void setGasBaseInfo(qint32 Types, const QVariant& value);
    // Channel fields of channels 0 to 6 by selector code (0 Name ... 26 LowerLimit); Empty for
    // another channel, Null for code 23 and codes above 26.
    QVariant GasListInfo(qint16 GasNo, qint32 Types) const override;
    void setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value);

    // Entry accessors: VbError 9 for a GasNo outside 0 to 7 or an Index outside 0 to 512.
    QDateTime Dates(qint16 Index) const;
    void setDates(qint16 Index, const QDateTime& v);
    qint32 RealSeqNo(qint16 Index) const;
    float Before(qint16 GasNo, qint16 Index) const;
    void setBefore(qint16 GasNo, qint16 Index, float v);
    float After(qint16 GasNo, qint16 Index) const;
    void setAfter(qint16 GasNo, qint16 Index, float v);
    // Held as 16-bit integers: the write rounds half to even (VbError 6 outside the range).
    float Judge(qint16 GasNo, qint16 Index) const;
    void setJudge(qint16 GasNo, qint16 Index, float v);
    float LoFlag(qint16 GasNo, qint16 Index) const;
    void setLoFlag(qint16 GasNo, qint16 Index, float v);
    qint16 LifeWarning(qint16 GasNo, qint16 Index) const;
    void setLifeWarning(qint16 GasNo, qint16 Index, qint16 v);
    QString gasName(qint16 GasNo, qint16 Index) const;
    void setgasName(qint16 GasNo, qint16 Index, const QString& v);
    qint16 Points(qint16 GasNo, qint16 Index) const;
    void setPoints(qint16 GasNo, qint16 Index, qint16 v);
    qint16 LunchBreak(qint16 GasNo, qint16 Index) const;
    void setLunchBreak(qint16 GasNo, qint16 Index, qint16 v);
    qint16 Point_l(qint16 GasNo, qint16 Index) const;
    void setPoint_l(qint16 GasNo, qint16 Index, qint16 v);
    float FullScale(qint16 GasNo, qint16 Index) const;
    void setFullScale(qint16 GasNo, qint16 Index, float v);
    float ratio(qint16 GasNo, qint16 Index) const;
    void setratio(qint16 GasNo, qint16 Index, float v);
    float Digit(qint16 GasNo, qint16 Index) const;
    void setDigit(qint16 GasNo, qint16 Index, float v);
    float Degit_l(qint16 GasNo, qint16 Index) const;
    void setDegit_l(qint16 GasNo, qint16 Index, float v);
    float FullScale_l(qint16 GasNo, qint16 Index) const;
    void setFullScale_l(qint16 GasNo, qint16 Index, float v);
    float LowerLimit(qint16 GasNo, qint16 Index) const;
    void setLowerLimit(qint16 GasNo, qint16 Index, float v);
    QString unit(qint16 GasNo, qint16 Index) const;
    void setunit(qint16 GasNo, qint16 Index, const QString& v);
    QString unit_l(qint16 GasNo, qint16 Index) const;
    void setunit_l(qint16 GasNo, qint16 Index, const QString& v);

    // Block decoding (the buffer is one 512-byte block; st the position, moved past what was read).
    static void PointUnit(quint8 dat, qint16& pt, QString& unit);
    bool SetHeaderA(const QByteArray& vData, qint16& st);
    bool SetHeaderB(const QByteArray& vData, qint16& st);
    // One result record. False when the record would reach past the block: the block ends there.
    bool SetData(const QByteArray& vData, qint16& st);

    // Stores the record: the head row of its identity and kind replaced under its SeqNo, and each
    // entry not yet stored added, in one transaction. A failed look-up sets Error -1 and stores
    // nothing.
    void HistoryUpdate();
    // Reads a stored history back: its head row and its entries, newest first.
    void ReLoad();

private:
    static const HistoryEntry& untouchedEntry(qint16 Index);
    const HistoryGas& gas(qint16 GasNo, qint16 Index) const;
    HistoryGas& gas(qint16 GasNo, qint16 Index);
    HistoryEntry& entry(qint16 Index);
    qint32 FindLogHead();
    void reloadEntries(Database& db, bool calibration);

    // Record members.
    qint32 m_dataCount = 0;
    std::weak_ptr<StoreSession> m_session;
    qint16 m_error = 0;
    QString m_failReason;
    qint16 m_dcount = 0;

    // Header.
    QString m_names;
    qint32 m_logNo = 0;
    QDateTime m_dates;
    QString m_userId;
    QString m_stationId;
    QString m_serialNo;
    QString m_headerBText;
    QString m_folderId;
    qint32 m_interval = 0;
    qint16 m_sampling = 0;
    qint32 m_headerDcount = 0;
    qint16 m_lunchBreak = 0;
    float m_h2Full = 0;
    float m_h2Desit = 0;
    qint16 m_h2Point = 0;
    QString m_h2Unit;

    std::array<ChannelInfo, HistoryGasSlots> m_channels{};
    // The entries touched so far, from Index 0 on.
    std::vector<HistoryEntry> m_entries;
};
