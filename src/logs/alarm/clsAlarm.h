#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>

#include "common/IGasListInfo.h"
#include "logs/LogRecordPlace.h"
#include "logs/TrendHeader.h"
#include "logs/LogChannel.h"

class clsInstrument;
class Database;
class StoreSession;
class TrendFileReader;
class TrendFileWriter;

// One alarm trend log: the 720 samples around an alarm (six gas channels and the temperature),
// taken from one sector of the alarm trend ring. Filled by the ring walk of clsAlarms (headers and
// samples; the samples go straight to the log's trend file), stored by Update as one Log_head row
// of kind 2, and read back by ReLoad from that row and the trend file.
//
// Channels 0-5 are the gases, 6 the temperature; channel 7 is never filled, cleared or stored.
// Out-of-range rows and channels never raise: reads give 0 or an empty value, writes do nothing.
class clsAlarm : public IGasListInfo, public LogRecordPlace
{
public:
    static constexpr qint32 SampleCount = 720;    // rows 0-719 are reachable
    static constexpr qint32 AlarmRow = 360;       // the alarm moment
    static constexpr int Channels = 8;
    static constexpr int ReadableChannels = 7;    // 0-5 and the temperature
    static constexpr int TemperatureChannel = 6;
    static constexpr qint32 Kind = 2;             // Log_head.Types

    clsAlarm();

    qint16 DataCount() const { return m_dataCount; }
    // 720 and above store 720.
    void setDataCount(qint16 v) { m_dataCount = v < SampleCount ? v : qint16(SampleCount); }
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

    // Header fields: 0 Names, 1 LogNo, 2 Dates, 6 UserID, 7 StationID, 8 SerialNo (6-8 as shown),
    // 9 FolderID, 10 Interval, 11 Sampling, 12 Dcount, 13 LunchBreak, 14-17 H2 full scale,
    // resolution, decimals, unit; Null for other codes.
    QVariant GasBaseInfo(qint32 Types) const;
    void setGasBaseInfo(qint32 Types, const QVariant& value);
    // Channel fields of channels 0 to 6 by code (ChannelFields); empty for other channels.
    QVariant GasListInfo(qint16 GasNo, qint32 Types) const override;
    void setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value);

    // Rows 0 to 719; channels 0 to 6 for Value.
    QDateTime DateTimes(qint32 Index) const;
    void setDateTimes(qint32 Index, const QDateTime& v);
    qint16 LoFlag(qint32 Index) const;
    float Value(qint16 GasNo, qint32 Index) const;
    void setValue(qint16 GasNo, qint32 Index, float v);

    // Image decoding (the buffer is one sector; st the position, moved past what was read).
    static void PointUnit(quint8 dat, qint16& pt, QString& unit);
    bool SetHeaderA(const QByteArray& vData, qint16& st);
    qint16 Port2Ch(qint16 Port) const;
    bool SetHeaderB(const QByteArray& vData, qint16& st);
    // Sample record at st into record Apnt + 361 of the trend file (Apnt -360 to 359).
    bool SetData(const QByteArray& vData, qint16& st, TrendFileWriter& Tfno, qint16 Apnt);

    // <trend root>/<yy>/<mm>/<safe name>.Das.
    QString TrendFilePath() const;

    // Stores the log once as a Log_head row of kind 2 (in one transaction); a log already stored is
    // skipped. A failed duplicate test (a missing trend file among others) sets Error.
    void Update();
    // The session of the loader's transaction; without one the store runs in a transaction of its own.
    void setStoreSession(const std::weak_ptr<StoreSession>& v) { m_session = v; }
    // Reads a stored log back: head row, the samples of its trend file, the raw-data file.
    void ReLoad();

private:
    struct Sample
    {
        qint32 RowNo = 0;
        QDateTime DateTimes;
        std::array<float, Channels> Value{};
        qint16 LoFlag = 0;
    };

    static bool reachable(qint32 Index) { return Index >= 0 && Index < SampleCount; }
    bool CheckDuplicate(Database& db);
    void SaveLog();
    void reloadHead(Database& db);
    void reloadSamples();
    // Rows from the trend file into the samples, `n` counting them as they are read.
    void readSamples(TrendFileReader& file, qint16& n);
    void writeRawData() const;

    qint16 m_dataCount = 0;
    bool m_duplicate = false;
    bool m_error = false;
    QString m_failReason;
    QString m_trendFailure;
    std::array<qint16, Channels> m_counter{};

    TrendHeader m_head;

    std::array<ChannelInfo, Channels> m_channels;
    std::array<Sample, SampleCount + 1> m_samples{};
    std::weak_ptr<StoreSession> m_session;
};
