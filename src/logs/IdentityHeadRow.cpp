/*
 * Finds, refreshes or creates the Log_head row of one instrument identity. StoredIdentity turns
 * the identity into its stored column values, and the same list supplies the bound values of the
 * shared Where clause. Look-up, refresh and insert therefore compare and store the same form.
 * FindOrInsertOnce adds a per-session memory so that repeated records skip the database.
 */
#include "logs/IdentityHeadRow.h"

#include <QStringList>

#include "common/modHelpers.h"
#include "platform/Database.h"
#include "platform/Recordset.h"

namespace IdentityHeadRow {

namespace {

// The placeholders follow StoredIdentity's order (UserID, StationID, SerialNo, Model, Types), and
// whereValues binds in that order, so both must change together.
const QString Where = QStringLiteral(" Where UserID=? And StationID=? And SerialNo=? And Model=? And Types=?");

QVariantList whereValues(const Identity& id)
{
    QVariantList v;
    for (const auto& column : StoredIdentity(id))
        v << column.second;
    return v;
}

} // namespace

LogStore::Columns StoredIdentity(const Identity& id)
{
    return {{QStringLiteral("UserID"), LogStore::IdentityText(id.UserID, 0)},
            {QStringLiteral("StationID"), LogStore::IdentityText(id.StationID, 1)},
            {QStringLiteral("SerialNo"), DispText(id.SerialNo, DispSerialNo)},
            {QStringLiteral("Model"), id.Model},
            {QStringLiteral("Types"), id.Types}};
}

qint32 Find(Database& db, const Identity& id)
{
    Recordset rs = db.OpenRecordset(QStringLiteral("Select SeqNo From Log_Head") + Where
                                        + QStringLiteral(" Order By SeqNo Limit 1;"),
                                    whereValues(id));
    // The lowest matching SeqNo wins; 0 doubles as the answer for no row.
    return rs.RecordCount() > 0 ? rs.Fields(QStringLiteral("SeqNo")).toInt() : 0;
}

qint64 Touch(Database& db, const Identity& id, const QDateTime& now)
{
    // `now` goes first because Dates=? comes before the Where placeholders.
    QVariantList v = {now};
    v << whereValues(id);
    return db.Execute(QStringLiteral("Update Log_Head Set Dates=?") + Where + QLatin1Char(';'), v);
}

qint32 FindOrInsert(Database& db, const Identity& id, const QDateTime& now,
                    const std::function<LogStore::Columns()>& kindColumns, bool* inserted)
{
    if (const qint32 seqNo = Find(db, id); seqNo != 0) {
        Touch(db, id, now);
        if (inserted)
            *inserted = false;
        return seqNo;
    }
    const qint32 seqNo = LogStore::NextSeqNo(db, QStringLiteral("Log_Head"));
    LogStore::Columns columns = {{QStringLiteral("SeqNo"), seqNo}, {QStringLiteral("Dates"), now}};
    columns << StoredIdentity(id);
    // kindColumns is called only on insert, and only when set; its columns follow SeqNo, Dates and
    // the identity.
    if (kindColumns)
        columns << kindColumns();
    LogStore::InsertRow(db, QStringLiteral("Log_Head"), columns);
    if (inserted)
        *inserted = true;
    return seqNo;
}

LogStore::Columns GasColumns(const ChannelInfo& ch, int gas)
{
    using LogStore::StoredSingle;
    const QString p = QStringLiteral("Gas%1").arg(gas);
    // The same blank-if-empty name is written to both Name and Name10.
    const QString name = LogStore::BlankIfEmpty(ch.Name);
    return {{p + "Name", name},
            {p + "Full", StoredSingle(ch.Full)},
            {p + "Desit", StoredSingle(ch.Desit)},
            {p + "Enable", ch.Enable},
            {p + "Point", ch.Point},
            {p + "Unit", LogStore::BlankIfEmpty(ch.Unit)},
            {p + "Max", StoredSingle(ch.Max)},
            {p + "Avr", StoredSingle(ch.Avr)},
            {p + "Min", StoredSingle(ch.Min)},
            {p + "MaxDate", ch.MaxDate},
            {p + "MinDate", ch.MinDate},
            {p + "Warning", StoredSingle(ch.Warning)},
            {p + "Alarm", StoredSingle(ch.Alarm)},
            {p + "Stel", StoredSingle(ch.Stel)},
            {p + "Twa", StoredSingle(ch.Twa)},
            {p + "Ratio", StoredSingle(ch.Ratio)},
            {p + "LoFlag", ch.LoFlag},
            {p + "AlarmH", StoredSingle(ch.AlarmH)},
            {p + "Name10", name}};
}

qint32 FindOrInsertOnce(StoreSession::Record& record, const Identity& id,
                        const std::function<LogStore::Columns()>& kindColumns)
{
    QStringList key = {QStringLiteral("head")};
    for (const auto& column : StoredIdentity(id))
        key << column.second.toString();
    // Joining with the 0x1F separator keeps apart identities whose texts would otherwise run
    // together, such as user "ab" with station "c" against user "a" with station "bc".
    const QString headKey = key.join(QChar(0x1F));
    if (const auto known = record.Remembered(headKey))
        return *known;
    const QDateTime now = QDateTime::currentDateTime();
    // Milliseconds are dropped before storing, so 10:15:30.742 is stored as 10:15:30.000.
    const qint32 seqNo = FindOrInsert(record.db(), id, now.addMSecs(-now.time().msec()), kindColumns);
    record.Remember(headKey, seqNo);
    return seqNo;
}

} // namespace IdentityHeadRow
