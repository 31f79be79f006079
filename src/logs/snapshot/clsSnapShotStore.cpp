// Store of a decoded snapshot by its mode byte: a normal or benzene-select snapshot as a Log_Head
// row with one SnapShot row, a leak check peak or base reading as a Log_Head row with one Leak row.
#include <QHash>
#include <array>

#include "common/RoundHalfEven.h"
#include "common/modHelpers.h"
#include "instrument/clsInstrument.h"
#include "logs/IdentityHeadRow.h"
#include "logs/LogStore.h"
#include "logs/snapshot/clsSnapShot.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/ErrorReason.h"
#include "platform/VbError.h"

using LogStore::BlankIfEmpty;
using LogStore::StoredSingle;

namespace {

constexpr qint32 NormalKind = 11;
constexpr qint32 LeakCheckKind = 13;
constexpr qint32 BenzeneKind = 16;
// The detail rows carry the gases and the temperature, not the eighth group.
constexpr int DetailChannels = 7;

bool isLeakCheck(qint16 mode)
{
    return mode == 2 || mode == 3;
}

qint32 kindOf(qint16 mode)
{
    return isLeakCheck(mode) ? LeakCheckKind : (mode == 4 || mode == 5) ? BenzeneKind : NormalKind;
}

qint32 status(float v)
{
    return qint32(roundHalfEven(double(v)));
}

// "Gas<n><field>": every snapshot stores the same columns, so each name is made once. Keyed by the
// field's literal.
const QString& gasColumn(int group, const char* field)
{
    thread_local std::array<QHash<const char*, QString>, SnapShotStoredChannels> names;
    QHash<const char*, QString>& ofGroup = names[size_t(group)];
    auto it = ofGroup.constFind(field);
    if (it == ofGroup.constEnd())
        it = ofGroup.insert(field, QStringLiteral("Gas%1").arg(group + 1) + QLatin1String(field));
    return *it;
}

QString seqKey(const QString& table)
{
    return QStringLiteral("snapshot seq") + QChar(0x1F) + table;
}

// A table's next SeqNo: asked of the data base by the session's first snapshot, then carried on
// from one snapshot to the next while the session's transaction holds the data base. Only the
// snapshots write these tables in their session.
qint32 nextSeqNo(StoreSession::Record& record, const QString& table)
{
    if (const auto known = record.Remembered(seqKey(table)))
        return *known;
    return LogStore::NextSeqNo(record.db(), table);
}

} // namespace

void clsSnapShot::Update()
{
    const std::shared_ptr<StoreSession> session = m_session.lock();
    if (m_head.LunchBreak < 0 || m_head.LunchBreak > 5) {
        if (session)
            session->Skip();
        return;
    }
    // Opened before the checks, so a record that stores nothing still counts as done in its session.
    StoreSession::Record record(session.get(), m_dbPath);
    if (!m_instrument)
        throw VbError(VbError::ObjectNotSet);
    if (isLeakCheck(m_head.LunchBreak))
        SaveLeak(record);
    else
        SaveSnapShot(record);
}

bool clsSnapShot::CheckDuplicate(Database& db, qint32 Types)
{
    bool found = false;
    try {
        QString sql = QStringLiteral("Select SeqNo From Log_Head Where Dates=?");
        QVariantList values = {m_head.Dates};
        const IdentityHeadRow::Identity id{m_head.UserID, m_head.StationID, m_head.SerialNo, m_modelName, Types};
        for (const auto& [column, value] : IdentityHeadRow::StoredIdentity(id)) {
            // "Is" so that a log stored without a model name is found again.
            sql += QStringLiteral(" And %1 Is ?").arg(column);
            values << value;
        }
        // A peak and a base reading of the same second are two readings; the mode byte tells them apart.
        if (Types == LeakCheckKind) {
            sql += QStringLiteral(" And LunchBreak=?");
            values << m_head.LunchBreak;
        }
        found = db.OpenRecordset(sql + QStringLiteral(" Limit 1;"), values).RecordCount() > 0;
    } catch (const VbError& e) {
        m_error = true;
        m_failReason = ErrorReason(e);
    }
    return found;
}

void clsSnapShot::SaveSnapShot(StoreSession::Record& record)
{
    store(record, false);
}

void clsSnapShot::SaveLeak(StoreSession::Record& record)
{
    store(record, true);
}

// The head row and its one detail row go in together; a snapshot already stored, or one whose
// duplicate test failed (Error), stores nothing.
void clsSnapShot::store(StoreSession::Record& record, bool leak)
{
    Database& db = record.db();
    const qint32 types = kindOf(m_head.LunchBreak);
    if (CheckDuplicate(db, types) || m_error)
        return;

    const QString head = QStringLiteral("Log_Head");
    const qint32 seqNo = nextSeqNo(record, head);
    LogStore::InsertRow(db, head, headRow(seqNo, types));
    const QString detail = leak ? QStringLiteral("Leak") : QStringLiteral("SnapShot");
    const qint32 detailSeqNo = nextSeqNo(record, detail);
    LogStore::InsertRow(db, detail, detailRow(detailSeqNo, seqNo, leak));
    record.Remember(seqKey(head), seqNo + 1);
    record.Remember(seqKey(detail), detailSeqNo + 1);
    record.Commit();
}

LogStore::Columns clsSnapShot::headRow(qint32 seqNo, qint32 types) const
{
    LogStore::Columns head = {{"SeqNo", seqNo},
                              {"Names", BlankIfEmpty(m_head.Names)},
                              {"Dates", m_head.Dates},
                              {"Last", m_head.Last},
                              {"LogNo", m_head.LogNo},
                              {"UserID", LogStore::IdentityText(m_head.UserID, 0)},
                              {"StationID", LogStore::IdentityText(m_head.StationID, 1)},
                              {"SerialNo", DispText(m_head.SerialNo, DispSerialNo)},
                              {"Types", types},
                              {"RomNum", m_instrument->RomNumber()},
                              {"Interval", m_head.Interval},
                              {"Sampling", m_head.Sampling},
                              {"FolderID", BlankIfEmpty(m_head.FolderID)},
                              {"Dcount", 1},
                              {"LunchBreak", m_head.LunchBreak}};
    // Every group goes in, carried by the block or not; the seventh is the temperature.
    for (int g = 0; g < SnapShotStoredChannels; ++g) {
        const ChannelInfo& c = m_channels[g];
        const auto p = [g](const char* field) { return gasColumn(g, field); };
        head << LogStore::Columns{{p("Name"), BlankIfEmpty(c.Name)},
                                  {p("Full"), StoredSingle(c.Full)},
                                  {p("Desit"), StoredSingle(c.Desit)},
                                  {p("Enable"), c.Enable},
                                  {p("Point"), c.Point},
                                  {p("Unit"), BlankIfEmpty(c.Unit)},
                                  {p("Max"), StoredSingle(c.Max)},
                                  {p("Avr"), StoredSingle(c.Avr)},
                                  {p("Min"), StoredSingle(c.Min)},
                                  {p("MaxDate"), c.MaxDate},
                                  {p("MinDate"), c.MinDate},
                                  {p("Warning"), StoredSingle(c.Warning)},
                                  {p("Alarm"), StoredSingle(c.Alarm)},
                                  {p("Stel"), StoredSingle(c.Stel)},
                                  {p("Twa"), StoredSingle(c.Twa)},
                                  {p("Ratio"), StoredSingle(c.Ratio)},
                                  {p("Full_l"), StoredSingle(c.Full_l)},
                                  {p("Desit_l"), StoredSingle(c.Desit_l)},
                                  {p("Point_l"), c.Point_l},
                                  {p("Unit_l"), BlankIfEmpty(c.Unit_l)},
                                  // The channel's range flags; the reading's own go to the detail row.
                                  {p("LoFlag"), c.LoFlag},
                                  {p("AlarmH"), StoredSingle(c.AlarmH)},
                                  {p("LowerLimit"), StoredSingle(c.LowerLimit)},
                                  {p("Name10"), BlankIfEmpty(c.Name)}};
    }
    head << LogStore::Columns{{"Model", m_modelName}};
    return head;
}

LogStore::Columns clsSnapShot::detailRow(qint32 seqNo, qint32 relNo, bool leak) const
{
    const SnapShotRow& r = rowAt(0);
    const QDateTime now = QDateTime::currentDateTime();
    LogStore::Columns row = {{"SeqNo", seqNo},
                             {"RelNo", relNo},
                             {"UserID", LogStore::IdentityText(m_head.UserID, 0)},
                             {"StationID", LogStore::IdentityText(m_head.StationID, 1)},
                             {"SerialNo", DispText(m_head.SerialNo, DispSerialNo)}};
    if (leak)
        row << LogStore::Columns{{"FolderID", BlankIfEmpty(m_head.FolderID)}};
    row << LogStore::Columns{{"WriteDates", now.addMSecs(-now.time().msec())}, {"Dates", m_head.Dates}};
    if (leak)
        row << LogStore::Columns{{"Mode", m_head.LunchBreak == 2 ? QStringLiteral("PEAK") : QStringLiteral("BASE")}};
    row << LogStore::Columns{{"LoFlag", r.LoFlag}};
    for (int g = 0; g < DetailChannels; ++g) {
        const ChannelInfo& c = m_channels[g];
        const auto p = [g](const char* field) { return gasColumn(g, field); };
        row << LogStore::Columns{{p("Name"), BlankIfEmpty(c.Name)},
                                 {p("Full"), StoredSingle(c.Full)},
                                 {p("Desit"), StoredSingle(c.Desit)},
                                 {p("Point"), c.Point},
                                 {p("Unit"), BlankIfEmpty(c.Unit)},
                                 {p("Enable"), c.Enable},
                                 {p("val"), StoredSingle(r.GasValue[g])}};
        if (!leak)
            row << LogStore::Columns{{p("Mval"), StoredSingle(r.MGasValue[g])}};
        row << LogStore::Columns{{p("sts"), status(r.GasEvent[g])}, {p("Name10"), BlankIfEmpty(c.Name)}};
    }
    return row;
}
