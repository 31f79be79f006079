// Store of a decoded interval trend or bar-hole log: one Log_Head row and its Interval_Event rows.
#include <QFile>
#include <QStringList>

#include "common/RoundHalfEven.h"
#include "common/modHelpers.h"
#include "instrument/clsInstrument.h"
#include "logs/LogStore.h"
#include "logs/StoreSession.h"
#include "logs/interval/clsInterval.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/ErrorReason.h"
#include "platform/VbError.h"

namespace {

// Stores a decoded interval log. SaveLog refuses a log with a trend failure or without an
// instrument, and stops at a duplicate head row. It then takes the row count from the trend file
// size and inserts one Log_Head row: 15 head columns, 28 columns for each of channels 1 to 8, and
// the model. One Interval_Event row follows per event, and everything is committed through the
// StoreSession record. A nonzero Sampling stores the log as type 9 and zero as type 1, and the
// duplicate check uses the same rule.
constexpr qint32 IntervalTrendKind = 1;
constexpr qint32 BarHoleKind = 9;

const QStringList& gasSuffixes()
{
    static const QStringList s = {"Name",    "Full",    "Desit",   "Enable", "Point",  "Unit",       "Max",
                                  "Avr",     "Min",     "MaxDate", "MinDate", "Warning", "Alarm",     "Stel",
                                  "Twa",     "Ratio",   "Full_l",  "Desit_l", "Point_l", "Unit_l",    "LoFlag",
                                  "AlarmH",  "LowerLimit", "A1H",  "PRange", "Combi",   "Pos",        "Name10"};
    return s;
}

const QString& headInsert()
{
    static const QString sql = [] {
        QStringList cols = {"SeqNo",   "Names",    "Dates",    "Last",   "LogNo",    "UserID",
                            "StationID", "SerialNo", "Types",  "RomNum", "Interval", "Sampling",
                            "FolderID", "Dcount",  "LunchBreak"};
        // Column order must match the value order SaveLog builds: each channel's columns follow
        // gasSuffixes in turn.
        for (int g = 1; g <= 8; ++g)
            for (const QString& suffix : gasSuffixes())
                cols << QStringLiteral("Gas%1%2").arg(g).arg(suffix);
        cols << "Model";
        return LogStore::InsertStatement(QStringLiteral("Log_Head"), cols);
    }();
    return sql;
}

// Thirteen placeholders, matched one to one by the list SaveLog builds for each event.
const QString EventInsert = QStringLiteral(
    "Insert Into Interval_Event(SeqNo,RelNo,Datetimes,BaseDate,Gas1Event,Gas2Event,Gas3Event,Gas4Event,"
    "Gas5Event,Gas6Event,Gas7Event,Gas8Event,CommonData) Values (?,?,?,?,?,?,?,?,?,?,?,?,?);");

} // namespace

using namespace LogStore;

void clsInterval::Update()
{
    SaveLog();
}

// True when a head row with the same date, user, serial number, station, model (if one is set) and
// type exists. A query error or an unreadable trend file sets m_error and m_failReason instead of
// throwing.
bool clsInterval::CheckDuplicate(Database& db)
{
    bool found = false;
    try {
        QString sql = QStringLiteral(
            "Select SeqNo From Log_Head Where Dates=? And UserID=? And SerialNo=? And StationID=?");
        QVariantList values = {m_head.Dates, IdentityText(m_head.UserID, 0), DispText(m_head.SerialNo, DispSerialNo),
                               IdentityText(m_head.StationID, 1)};
        if (!m_modelName.isEmpty()) {
            sql += QStringLiteral(" And Model=?");
            values << m_modelName;
        }
        sql += QStringLiteral(" And Types=? Limit 1;");
        values << (m_head.Sampling != 0 ? BarHoleKind : IntervalTrendKind);
        found = db.OpenRecordset(sql, values).RecordCount() > 0;
    } catch (const VbError& e) {
        m_error = true;
        m_failReason = ErrorReason(e);
        return found;
    }
    if (!m_head.Names.isEmpty()) {
        QFile trend(TrendFilePath());
        if (!trend.open(QIODevice::ReadOnly)) {
            m_error = true;
            m_failReason = trend.fileName() + QStringLiteral(": ") + trend.errorString();
            return found;
        }
    }
    return found;
}

void clsInterval::SaveLog()
{
    // Opened first, so a record that stores nothing still counts as done in its session.
    const std::shared_ptr<StoreSession> session = m_session.lock();
    StoreSession::Record record(session.get(), m_dbPath);
    Database& db = record.db();
    if (!m_instrument)
        throw VbError(VbError::ObjectNotSet);
    // A log is never counted stored without its samples: the instrument would be cleared of them.
    if (!m_trendFailure.isEmpty())
        throw VbError(VbError::DeviceIoError, m_trendFailure);
    // A duplicate or an error from CheckDuplicate returns before any insert, and the session
    // record is not committed.
    if (CheckDuplicate(db) || m_error)
        return;

    m_head.Dcount = m_eventCount;
    if (!m_head.Names.isEmpty()) {
        QFile trend(TrendFilePath());
        if (!trend.open(QIODevice::ReadOnly))
            throw VbError(VbError::PathFileAccessError, trend.errorString());
        // Dcount is the trend file's size in bytes divided by 42, rounded half to even, plus the
        // events: 4200 bytes and 3 events give 100 + 3 = 103.
        m_head.Dcount = qint32(roundHalfEven(double(trend.size()) / 42.0)) + m_eventCount;
    }

    const qint32 seqNo = LogStore::NextSeqNo(db, QStringLiteral("Log_Head"));
    QVariantList v = {seqNo,
                      BlankIfEmpty(m_head.Names),
                      m_head.Dates,
                      m_head.Last,
                      m_head.LogNo,
                      IdentityText(m_head.UserID, 0),
                      IdentityText(m_head.StationID, 1),
                      DispText(m_head.SerialNo, DispSerialNo),
                      m_head.Sampling != 0 ? BarHoleKind : IntervalTrendKind,
                      m_instrument->RomNumber(),
                      m_head.Interval,
                      m_head.Sampling,
                      BlankIfEmpty(m_head.FolderID),
                      m_head.Dcount,
                      m_head.LunchBreak};
    for (int g = 0; g < IntervalStoredChannels; ++g) {
        const ChannelInfo& c = m_channels[g];
        // Values follow gasSuffixes order exactly: the Name10 column receives Name again, and A1H
        // is stored as -1 or 0.
        v << BlankIfEmpty(c.Name) << StoredSingle(c.Full) << StoredSingle(c.Desit) << c.Enable << c.Point
          << BlankIfEmpty(c.Unit) << StoredSingle(c.Max) << StoredSingle(c.Avr) << StoredSingle(c.Min) << c.MaxDate << c.MinDate
          << StoredSingle(c.Warning) << StoredSingle(c.Alarm) << StoredSingle(c.Stel) << StoredSingle(c.Twa) << StoredSingle(c.Ratio)
          << StoredSingle(c.Full_l) << StoredSingle(c.Desit_l) << c.Point_l << BlankIfEmpty(c.Unit_l) << c.LoFlag
          << StoredSingle(c.AlarmH) << StoredSingle(c.LowerLimit) << (c.A1H ? -1 : 0) << c.PRange << c.Combi << c.Pos
          << BlankIfEmpty(c.Name);
    }
    v << m_modelName;
    db.Execute(headInsert(), v);

    // Event rows take consecutive sequence numbers from the next free one, and link to the head
    // row through RelNo = seqNo.
    const qint32 firstEvent = LogStore::NextSeqNo(db, QStringLiteral("Interval_Event"));
    for (qint32 k = 0; k < m_eventCount; ++k) {
        const EventRow& e = m_events[size_t(k)];
        QVariantList ev = {firstEvent + k, seqNo, e.DateTimes, e.BaseDate};
        for (int g = 0; g < IntervalStoredChannels; ++g)
            ev << qint32(e.GasEvent[g]);
        ev << e.CommonData;
        db.Execute(EventInsert, ev);
    }
    record.Commit();
}
