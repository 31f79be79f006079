#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>

#include "common/IGasListInfo.h"
#include "logs/LogChannel.h"
#include "logs/PageLogKind.h"
#include "logs/LogRecordPlace.h"
#include "logs/TrendHeader.h"
#include "platform/VbDate.h"

class clsInstrument;

// The shared body of the log records kept one page or block per record: the record's place
// (key, SeqNo, model, instrument, data base path), the header of the page (identity, date, mode,
// interval), nine channel records, header values by GasBaseInfo code and channel values by
// GasListInfo code, and the decoding of the page's header A.
//
// Variants: an invalid QVariant is Empty (a channel out of reach); Null() answers a code that names
// no field.
class PageLogRecord : public IGasListInfo, public LogRecordPlace
{
public:
    static constexpr int ChannelCount = 9;
    static constexpr int ClearedChannels = 6; // ClearDatas resets channels 0 to 5
    static constexpr int ReachableChannels = 8; // GasListInfo reaches channels 0 to 7
    static constexpr int StoredChannels = 8;    // the head row's gas groups 1 to 8

    explicit PageLogRecord(const PageLogKind& kind);
    ~PageLogRecord() override = default;

    static QVariant Null();

    bool Error() const { return m_error; }
    void setError(bool v) { m_error = v; }

    // Resets the header (not LogNo), channel records 0 to 5 as the kind says, and the data base path.
    virtual void ClearDatas();

    // Header values: 0 Names, 1 LogNo, 2 Dates, 6 UserID, 7 StationID, 8 SerialNo (6 to 8 as display
    // texts), 9 FolderID, 10 Interval, 11 Sampling, 12 Dcount, 13 LunchBreak; other codes Null.
    virtual QVariant GasBaseInfo(qint32 Types) const;
    virtual void setGasBaseInfo(qint32 Types, const QVariant& value);
    // Channel values of channels 0 to 7 (Empty for others) by code: 0 Name, 1 Full, 2 Desit, 3 Point,
    // 4 Unit, 5 Avr, 6 Max, 7 Min, 8 MaxDate, 9 MinDate, 10 Enable, 11 Warning, 12 Alarm, 13 AlarmH,
    // 14 Stel, 15 Twa, 17 LoFlag, 18 Ratio, 19 Full_l, 20 Desit_l, 21 Point_l, 22 Unit_l, 24 Pos,
    // 26 LowerLimit, as far as the kind reads them.
    QVariant GasListInfo(qint16 GasNo, qint32 Types) const override;
    void setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value);

    // A point-unit byte: decimal places and unit text.
    static void PointUnit(quint8 dat, qint16& pt, QString& unit);
    // Decodes header A at st. A rejected header (a serial number with other characters, a field
    // beyond the page) keeps the identity read so far and moves st 92 on; the answer is false.
    bool SetHeaderA(const QByteArray& vData, qint16& st);
    // The first channel record whose port is Port, or -1.
    qint32 Port2Ch(qint16 Port) const;

    // Channel record i (0 to 8), for the stores.
    const ChannelInfo& Channel(int i) const { return m_channels[size_t(i)]; }
    ChannelInfo& Channel(int i) { return m_channels[size_t(i)]; }

    // Header fields as held.
    const QString& Names() const { return m_header.Names; }
    qint32 LogNo() const { return m_header.LogNo; }
    const QDateTime& Dates() const { return m_header.Dates; }
    const QString& UserID() const { return m_header.UserID; }
    const QString& StationID() const { return m_header.StationID; }
    const QString& SerialNo() const { return m_header.SerialNo; }
    const QString& FolderID() const { return m_header.FolderID; }
    qint32 Interval() const { return m_header.Interval; }
    qint16 Sampling() const { return m_header.Sampling; }
    qint32 Dcount() const { return m_header.Dcount; }
    qint16 LunchBreak() const { return m_header.LunchBreak; }

protected:
    const PageLogKind& m_kind;

    bool m_error = false;

    // The header's codes 0 to 2 and 6 to 13; the page records have no end time and no H2 values.
    TrendHeader m_header;

    std::array<ChannelInfo, ChannelCount> m_channels{};
};
