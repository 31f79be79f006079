// Store of a decoded history block: the head row of the instrument's identity and kind, replaced
// under its SeqNo, and a cHistory or Bump row for each calibration or bump test not yet stored.
#include <QStringList>
#include <limits>

#include "common/modHelpers.h"
#include "instrument/clsInstrument.h"
#include "logs/IdentityHeadRow.h"
#include "logs/LogStore.h"
#include "logs/StoreSession.h"
#include "logs/history/clsHistory.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/ErrorReason.h"
#include "platform/VbError.h"

using LogStore::StoredSingle;

namespace {

// Head rows and detail rows both store seven gas groups, whatever the kind.
constexpr int StoredGases = 7;
const QString HeadTable = QStringLiteral("Log_Head");

// The head row: its own columns, the identity's (in the order StoredIdentity gives them) and the
// gas groups 1 to 7.
const QString& headInsert()
{
    // Built once on first use. The column order must match the order in which HistoryUpdate
    // appends values to head, or values land in the wrong columns.
    static const QString sql = [] {
        QStringList cols = {"SeqNo",    "Names",  "Dates", "LogNo",      "RomNum",
                            "Interval", "Sampling", "FolderID", "Dcount", "LunchBreak"};
        // Called with an empty identity only for the column names. HistoryUpdate takes the values
        // from the same call with the real identity, in the same order.
        for (const auto& column : IdentityHeadRow::StoredIdentity({}))
            cols << column.first;
        // Nineteen columns per gas (Gas1Name ... Gas1Name10, then Gas2Name ...). That gives 10 own
        // columns + the identity's + 7 × 19 = 133 gas columns.
        for (int g = 1; g <= StoredGases; ++g)
            for (const char* suffix : {"Name", "Full", "Desit", "Enable", "Point", "Unit", "Max", "Avr", "Min",
                                       "MaxDate", "MinDate", "Warning", "Alarm", "Stel", "Twa", "Ratio", "LoFlag",
                                       "AlarmH", "Name10"})
                cols << QStringLiteral("Gas%1%2").arg(g).arg(QLatin1String(suffix));
        return LogStore::InsertStatement(HeadTable, cols);
    }();
    return sql;
}

// The detail row columns of one gas group, as both tables hold them.
const QStringList& detailGasColumns()
{
    // Fourteen columns, in the order HistoryUpdate appends each gas's values.
    static const QStringList s = {"Name",   "Full",    "Desit",   "Point",   "Unit",   "Enable", "Before",
                                  "After",  "Judge",   "Full_l",  "Desit_l", "Point_l", "Unit_l", "LoFlag"};
    return s;
}

// "Insert Into <table>(...)" of a detail row; the calibration table also takes the range code and
// the life warning of each gas.
QString detailInsert(bool calibration)
{
    // Eight fixed columns, then 14 per gas for Bump or 16 for cHistory: 8 + 7 × 14 = 106 or 8 + 7
    // × 16 = 120 columns.
    QStringList cols = {"SeqNo", "RelNo", "UserID", "StationID", "SerialNo", "WriteDates", "Dates", "LunchBreak"};
    for (int g = 1; g <= StoredGases; ++g) {
        QStringList suffixes = detailGasColumns();
        if (calibration)
            suffixes << "Range" << "LifeWarning";
        for (const QString& s : suffixes)
            cols << QStringLiteral("Gas%1%2").arg(g).arg(s);
    }
    return LogStore::InsertStatement(calibration ? QStringLiteral("cHistory") : QStringLiteral("Bump"), cols);
}

const QString& insertStatement(bool calibration)
{
    // Each statement is built on first use and reused by every later store.
    static const QString calibrationInsert = detailInsert(true);
    static const QString bumpInsert = detailInsert(false);
    return calibration ? calibrationInsert : bumpInsert;
}

// A text as the detail rows hold it: an empty text stays empty (and is not Null).
QString textOf(const QString& text)
{
    // A null QString becomes an empty, non-null one. An already empty text passes through as it
    // is.
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// Replaces this identity's head row and adds the entries not yet stored, all inside one
// StoreSession::Record. Only the final Commit finishes it; the early return after a failed look-up
// and any throw both leave it uncommitted.
void clsHistory::HistoryUpdate()
{
    // With no instrument, this throws before any data base is opened.
    if (!m_instrument)
        throw VbError(VbError::ObjectNotSet);
    // Sampling 0 marks calibration histories; any other value is stored as a bump test.
    const bool calibration = m_sampling == 0;
    const qint32 kind = calibration ? CalibrationKind : BumpTestKind;
    // When the loader's session no longer exists, the lock gives an empty pointer and Record
    // receives null.
    const std::shared_ptr<StoreSession> session = m_session.lock();
    StoreSession::Record record(session.get(), m_dbPath);
    Database& db = record.db();

    const IdentityHeadRow::Identity identity{m_userId, m_stationId, m_serialNo, m_modelName, kind};
    qint32 s = 0;
    try {
        s = IdentityHeadRow::Find(db, identity);
    } catch (const VbError& e) {
        // Nothing is stored under an identity that could not be looked up.
        m_error = -1;
        m_failReason = ErrorReason(e);
        return;
    }
    // An existing head row is deleted and its SeqNo reused, so entries already stored under it
    // stay linked by RelNo. Otherwise the head takes the table's next SeqNo.
    if (s > 0)
        db.Execute(QStringLiteral("Delete From Log_Head Where SeqNo=? And Model=?;"), {s, m_modelName});
    else
        s = LogStore::NextSeqNo(db, HeadTable);

    const QDateTime now = QDateTime::currentDateTime();
    // Values follow headInsert's columns exactly: ten own values (FolderID is always "-----"), the
    // identity, then 19 values per gas.
    QVariantList head = {s,
                         calibration ? QStringLiteral("Calibration Histories") : QStringLiteral("Bump Test"),
                         now,
                         m_logNo,
                         m_instrument->RomNumber(),
                         m_interval,
                         m_sampling,
                         QStringLiteral("-----"),
                         m_headerDcount,
                         m_lunchBreak};
    for (const auto& column : IdentityHeadRow::StoredIdentity(identity))
        head << column.second;
    for (int k = 0; k < StoredGases; ++k) {
        const ChannelInfo& c = m_channels[k];
        // The name is written twice, as GasNName and as GasNName10.
        const QString name = LogStore::BlankIfEmpty(c.Name);
        head << name << StoredSingle(c.Full) << StoredSingle(c.Desit) << c.Enable << c.Point
             << LogStore::BlankIfEmpty(c.Unit) << StoredSingle(c.Max) << StoredSingle(c.Avr) << StoredSingle(c.Min)
             << c.MaxDate << c.MinDate << StoredSingle(c.Warning) << StoredSingle(c.Alarm) << StoredSingle(c.Stel)
             << StoredSingle(c.Twa) << StoredSingle(c.Ratio) << c.LoFlag << StoredSingle(c.AlarmH) << name;
    }
    db.Execute(headInsert(), head);

    // With no entries, only the head row is written.
    if (m_dcount >= 1) {
        const QString table = calibration ? QStringLiteral("cHistory") : QStringLiteral("Bump");
        // An entry counts as stored when a row under this head already has the same Dates. Such
        // entries are skipped, so storing the same block again adds only new ones.
        const QString exists = QStringLiteral("Select SeqNo From %1 Where RelNo=? And Dates=? Limit 1;").arg(table);
        // Taken once and raised only after an insert, so skipped entries use up no SeqNo.
        qint32 t = LogStore::NextSeqNo(db, table);
        for (qint16 l = 0; l < m_dcount; ++l) {
            const QDateTime when = Dates(l);
            if (db.OpenRecordset(exists, {s, when}).RecordCount() > 0)
                continue;
            QVariantList v = {t,
                              s,
                              LogStore::IdentityText(m_userId, 16),
                              LogStore::IdentityText(m_stationId, 16),
                              DispText(m_serialNo, DispSerialNo),
                              now,
                              when,
                              m_lunchBreak};
            // Channel settings come from m_channels, and the measured values from the entry. Judge
            // is written for calibrations too, and Range and LifeWarning follow each gas's
            // fourteen only for cHistory, matching detailInsert(true).
            for (qint16 k = 0; k < StoredGases; ++k) {
                const ChannelInfo& c = m_channels[k];
                const HistoryGas& e = gas(k, l);
                v << textOf(c.Name) << StoredSingle(c.Full) << StoredSingle(c.Desit) << c.Point << textOf(c.Unit)
                  << c.Enable << StoredSingle(e.Before) << StoredSingle(e.After) << e.Judge << StoredSingle(c.Full_l)
                  << StoredSingle(c.Desit_l) << c.Point_l << textOf(c.Unit_l) << e.LoFlag;
                if (calibration)
                    v << c.PRange << e.LifeWarning;
            }
            db.Execute(insertStatement(calibration), v);
            // Checked after the insert: a row stored with the largest qint32 SeqNo throws Overflow
            // at once, before Commit, even when no entry follows.
            if (t == std::numeric_limits<qint32>::max())
                throw VbError(VbError::Overflow);
            ++t;
        }
    }
    record.Commit();
}
