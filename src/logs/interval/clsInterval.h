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
#include "logs/TrendHeader.h"
#include "logs/interval/IntervalRows.h"

class clsInstrument;
class Database;
class StoreSession;
class TrendFileWriter;

// One interval trend log or bar-hole log: header, channel records, sample rows and event rows.
// Filled either by the image walk of clsIntervals (header decoders, data records, trailer; the
// samples go straight to the log's trend file) or by ReLoad from the data base and the trend file.
//
// Variants: an invalid QVariant is Empty (no such row or channel); Null() is the answer for a
// selector code that names no field.
class clsInterval : public IGasListInfo, public LogRecordPlace
{
public:
    // Upper limits of the rows a record takes.
    static constexpr qint32 MaxEventRows = 2049;
    static constexpr qint32 MaxDataCount = 54000; // DataCount takes 0 to 53999 from outside

    clsInterval();

    static QVariant Null();

    // Plain members.
    const QDateTime& BaseDate() const { return m_baseDate; }
    void setBaseDate(const QDateTime& v) { m_baseDate = v; }
    qint32 EventCount() const { return m_eventCount; }
    void setEventCount(qint32 v) { m_eventCount = v; }
    qint32 ValueCount() const { return m_valueCount; }
    void setValueCount(qint32 v) { m_valueCount = v; }
    qint32 DataCount() const { return m_dataCount; }
    // Only 0 <= v < 54000 is taken.
    void setDataCount(qint32 v);
    bool Duplicate() const { return m_duplicate; }
    void setDuplicate(bool v) { m_duplicate = v; }
    bool Error() const { return m_error; }
    void setError(bool v) { m_error = v; }
    // Why the store's look-up failed and stored nothing (empty when it did not), for the failure's lines.
    const QString& FailReason() const { return m_failReason; }
    // Why the log's trend file is not whole (empty when it is). Set by the decode when the file
    // could not be written, so its store fails and the log is never counted stored without its
    // samples; set by ReLoad when the file is missing, short or damaged, so the view can say so.
    const QString& TrendFailure() const { return m_trendFailure; }
    void setTrendFailure(const QString& v) { m_trendFailure = v; }

    void ClearDatas();

    // Header fields by selector code: 0 Names, 1 LogNo, 2 Dates, 3 Last, 6 UserID, 7 StationID,
    // 8 SerialNo, 9 FolderID, 10 Interval, 11 Sampling, 12 Dcount, 13 LunchBreak, 14 H2Full,
    // 15 H2Desit, 16 H2Point, 17 H2Unit.
    QVariant GasBaseInfo(qint32 Types) const;
    void setGasBaseInfo(qint32 Types, const QVariant& value);
    // Channel fields of channels 0 to 7 by selector code (0 Name ... 26 LowerLimit).
    QVariant GasListInfo(qint16 GasNo, qint32 Types) const override;
    void setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value);

    // Row accessors: an index outside the valid rows reads Empty, 0 or the date-time 0 and writes
    // nothing; a channel outside 0 to 8 is VbError 9.
    QDateTime DateTimes(qint32 Index) const;
    void setDateTimes(qint32 Index, const QDateTime& v);
    QVariant GasValue(qint16 GasNo, qint32 Index) const;
    void setGasValue(qint16 GasNo, qint32 Index, const QVariant& v);
    QDateTime StartTime(qint32 Index) const;
    void setStartTime(qint32 Index, const QDateTime& v);
    qint16 LoFlag(qint32 Index) const;
    QDateTime EventDateTimes(qint32 Index) const;
    void setEventDateTimes(qint32 Index, const QDateTime& v);
    QVariant GasEvent(qint16 GasNo, qint32 Index) const;
    void setGasEvent(qint16 GasNo, qint32 Index, const QVariant& v);
    QVariant ComEvent(qint32 Index) const;
    void setComEvent(qint32 Index, const QVariant& v);

    // Puts one channel's event into the row of its time (a free slot of that time, else a new row).
    qint16 AddEvents(qint16 GasNo, const QDateTime& Dates, qint32 EventNo, const QDateTime& BaseDate,
                     const QString& CommonDat);
    qint16 AddValue(qint16 GasNo, const QDateTime& Dates, float Values);

    // Time-ordered walk over samples and events: > 0 sample row r-1, < 0 event row -r-1, 0 end.
    qint32 getOrder();
    void setgetOrder(qint32 dat);
    qint32 SerchDatas(const QDateTime& Dates, qint32 StrDim) const;
    qint32 SerchEvent(const QDateTime& Dates, qint32 StrDim) const;
    qint32 SerchValue(const QDateTime& Dates) const;

    // Image decoding (the buffer is one page; st the position, moved past what was read).
    static void PointUnit(quint8 dat, qint16& pt, QString& unit);
    bool SetHeaderA(const QByteArray& vData, qint16& st);
    qint32 Port2Ch(qint16 Port) const;
    bool SetHeaderB(const QByteArray& vData, qint16& st);
    bool SetData(const QByteArray& vData, qint16& st, TrendFileWriter& Tfno);
    bool SetTrailer(const QByteArray& vData, qint16& st);

    // The log's trend file: <trend root>/<yy>/<mm>/<safe name>.Das.
    QString TrendFilePath() const;

    // Stores the log once (head row and event rows in one transaction); a log already stored is
    // skipped. A failed duplicate test sets Error.
    void Update();
    // The session of the loader's transaction; without one the store runs in a transaction of its own.
    void setStoreSession(const std::weak_ptr<StoreSession>& v) { m_session = v; }
    // Reads a stored log back: head row, trend file samples, event rows, raw-data file.
    void ReLoad();

private:
    bool validRow(qint32 Index) const
    {
        return Index >= 0 && Index < m_dataCount && size_t(Index) < m_samples.size();
    }
    bool validEvent(qint32 Index) const
    {
        return Index >= 0 && Index < m_eventCount && size_t(Index) < m_events.size();
    }
    SampleRow& sampleRow(qint32 Index);
    EventRow& eventRow(qint32 Index);
    float StateText(qint16 GasNo, const QString& Text) const;
    bool CheckDuplicate(Database& db);
    void SaveLog();
    void reloadHead(Database& db);
    // The records the trend file holds; the rows kept may be fewer (condensed view).
    qint64 reloadSamples();
    void reloadEvents(Database& db);
    void writeRawData() const;
    bool completeHeaderA();

    // Record members.
    QDateTime m_baseDate;
    qint32 m_dataCount = 0;
    qint32 m_valueCount = 0;
    qint32 m_eventCount = 0;
    qint32 m_orderSample = 0;
    qint32 m_orderEvent = 0;
    std::array<qint64, IntervalChannels> m_sampleCounter{};
    // The running sample time, in wall-clock seconds since 1899-12-30 00:00.
    qint64 m_lastSampleSecs = 0;
    qint64 m_startSecs = 0;
    bool m_duplicate = false;
    bool m_error = false;
    QString m_failReason;
    QString m_trendFailure;

    TrendHeader m_head;

    std::array<ChannelInfo, IntervalChannels> m_channels;
    // Rows sized by the data: the valid rows come first, older content may follow.
    std::vector<SampleRow> m_samples;
    std::vector<EventRow> m_events;
    std::weak_ptr<StoreSession> m_session;
};
