// Store of a decoded alarm or trouble event page: the identity's head row, found or inserted, and
// one row per event not stored before, all in one transaction.
#include <QHash>
#include <optional>
#include <QSet>
#include <QStringList>

#include "common/modGasCommon.h"
#include "instrument/clsInstrument.h"
#include "logs/IdentityHeadRow.h"
#include "logs/LogStore.h"
#include "logs/StoreSession.h"
#include "logs/events/GasEventRecord.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbError.h"

namespace {

// This is the order the insert below binds: SeqNo, RelNo, GasNo, GasName, GasName10, Alarm_Type
// (the event number), Dates.
const QStringList EventColumns = {QStringLiteral("SeqNo"),     QStringLiteral("RelNo"),
                                  QStringLiteral("GasNo"),     QStringLiteral("GasName"),
                                  QStringLiteral("GasName10"), QStringLiteral("Alarm_Type"),
                                  QStringLiteral("Dates")};

using StoredEvents = QSet<QPair<qint32, qint32>>; // gas number, event number

} // namespace

LogStore::Columns GasEventRecord::headColumns(const StoreKind& kind) const
{
    // RomNum comes from the instrument, so without one no head row columns can be built.
    if (!m_instrument)
        throw VbError(VbError::ObjectNotSet);
    LogStore::Columns c = {{QStringLiteral("Names"), kind.Names}};
    if (kind.WritesLogNo)
        c.append({QStringLiteral("LogNo"), m_header.LogNo});
    c << LogStore::Columns{{QStringLiteral("RomNum"), m_instrument->RomNumber()},
                           {QStringLiteral("Interval"), m_header.Interval},
                           {QStringLiteral("Sampling"), m_header.Sampling},
                           {QStringLiteral("FolderID"), QStringLiteral("-----")},
                           {QStringLiteral("Dcount"), m_header.Dcount},
                           {QStringLiteral("LunchBreak"), m_header.LunchBreak}};
    // Channel records 0 to StoredChannels-1 become the head row's gases 1 to StoredChannels.
    for (int g = 0; g < StoredChannels; ++g)
        c << IdentityHeadRow::GasColumns(m_channels[size_t(g)], g + 1);
    return c;
}

void GasEventRecord::StoreEvents(const StoreKind& kind)
{
    const std::shared_ptr<StoreSession> session = m_session.lock();
    // A record with no events stores nothing. When the kind skips unnamed events, any event
    // outside the channels and the body also drops the whole record; the session, if any, is then
    // told through Skip instead of receiving a store.
    bool stores = m_dataCount >= 1;
    for (qint32 i = 0; stores && kind.SkipsUnnamedEvents && i < m_dataCount; ++i)
        stores = NamesChannelOrBody(m_events[size_t(i)].GasNo);
    if (!stores) {
        if (session)
            session->Skip();
        return;
    }
    // The lock can give a null session; the record is then stored without one.
    StoreSession::Record record(session.get(), m_dbPath);
    Database& db = record.db();
    qint32 relNo = 0;
    try {
        const IdentityHeadRow::Identity id{m_header.UserID, m_header.StationID, m_header.SerialNo, m_modelName, kind.Types};
        relNo = IdentityHeadRow::FindOrInsertOnce(record, id, [&] { return headColumns(kind); });
    } catch (...) {
        // Without its head row no event of the record is stored.
        m_error = true;
        throw;
    }

    // Events stored under the head row, by date: the duplicate test.
    QHash<QDateTime, StoredEvents> stored;
    // Looks up, once per distinct date, the (gas, event) pairs already stored under this head row
    // and caches them. Since pairs inserted in this loop are added as well, the same event twice
    // at one date is stored once.
    auto storedAt = [&](const QDateTime& date) -> StoredEvents& {
        auto it = stored.find(date);
        if (it != stored.end())
            return *it;
        StoredEvents found;
        Recordset rs = db.OpenRecordset(
            QStringLiteral("Select GasNo, Alarm_Type From %1 Where RelNo=? And Dates=?;").arg(kind.Table),
            {relNo, date});
        for (; !rs.Eof(); rs.MoveNext())
            found.insert({rs.Fields(0).toInt(), rs.Fields(1).toInt()});
        return *stored.insert(date, found);
    };

    // The record remembers the next SeqNo of this table under this key, so a later record can
    // continue from it instead of asking the table. For example, NextSeqNo 120 with three new
    // events uses 120 to 122 and remembers 123.
    const QString seqKey = QStringLiteral("seq") + QChar(0x1F) + kind.Table;
    const auto nextSeq = record.Remembered(seqKey);
    qint32 seqNo = nextSeq ? *nextSeq : LogStore::NextSeqNo(db, kind.Table);
    const QString insert = LogStore::InsertStatement(kind.Table, EventColumns);
    for (qint32 i = 0; i < m_dataCount; ++i) {
        const GasEvent& e = m_events[size_t(i)];
        // This is reached when the kind does not skip unnamed events; the throw leaves before
        // Commit.
        if (!NamesChannelOrBody(e.GasNo))
            throw VbError(VbError::SubscriptOutOfRange);
        StoredEvents& known = storedAt(e.Dates);
        if (known.contains({e.GasNo, e.Events}))
            continue;
        known.insert({e.GasNo, e.Events});
        QString gasName = QStringLiteral("Body"), gasName10 = gasName;
        if (e.GasNo != BodyGas) {
            // GasNo indexes the channel records directly, from 0 to ChannelCount-1.
            const ChannelInfo& ch = m_channels[size_t(e.GasNo)];
            gasName = GasNameUnit(ch.Name, ch.Unit, ch.Full, ch.Point);
            gasName10 = ch.Name;
        }
        db.Execute(insert, {seqNo++, relNo, e.GasNo, gasName, gasName10, e.Events, e.Dates});
    }
    record.Remember(seqKey, seqNo);
    record.Commit();
}
