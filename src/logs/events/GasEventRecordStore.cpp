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

const QStringList EventColumns = {QStringLiteral("SeqNo"),     QStringLiteral("RelNo"),
                                  QStringLiteral("GasNo"),     QStringLiteral("GasName"),
                                  QStringLiteral("GasName10"), QStringLiteral("Alarm_Type"),
                                  QStringLiteral("Dates")};

// The time of the store as the head rows keep it: to the second.
QDateTime nowToTheSecond()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.addMSecs(-now.time().msec());
}

using StoredEvents = QSet<QPair<qint32, qint32>>; // gas number, event number

} // namespace

LogStore::Columns GasEventRecord::headColumns(const StoreKind& kind) const
{
    if (!m_instrument)
        throw VbError(VbError::ObjectNotSet);
    LogStore::Columns c = {{QStringLiteral("Names"), kind.Names}};
    if (kind.WritesLogNo)
        c.append({QStringLiteral("LogNo"), m_logNo});
    c << LogStore::Columns{{QStringLiteral("RomNum"), m_instrument->RomNumber()},
                           {QStringLiteral("Interval"), m_interval},
                           {QStringLiteral("Sampling"), m_sampling},
                           {QStringLiteral("FolderID"), QStringLiteral("-----")},
                           {QStringLiteral("Dcount"), m_dcount},
                           {QStringLiteral("LunchBreak"), m_lunchBreak}};
    using LogStore::StoredSingle;
    for (int g = 0; g < StoredChannels; ++g) {
        const ChannelInfo& ch = m_channels[size_t(g)];
        const QString p = QStringLiteral("Gas%1").arg(g + 1);
        const QString name = LogStore::BlankIfEmpty(ch.Name);
        c << LogStore::Columns{{p + "Name", name},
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
    return c;
}

void GasEventRecord::StoreEvents(const StoreKind& kind, StoreSession* session)
{
    if (m_dataCount < 1)
        return;
    if (session) {
        Database& db = session->Open(m_dbPath);
        StoreSession::Record record(*session);
        storeInto(db, kind, session);
        record.Done();
        return;
    }
    Database db(m_dbPath);
    DbTransaction transaction(db);
    storeInto(db, kind, nullptr);
    transaction.Commit();
}

void GasEventRecord::storeInto(Database& db, const StoreKind& kind, StoreSession* session)
{
    qint32 relNo = 0;
    try {
        const IdentityHeadRow::Identity id{m_userId, m_stationId, m_serialNo, m_modelName, kind.Types};
        // Within one loader's session the head row of an identity is found and refreshed once.
        QStringList key = {QStringLiteral("head")};
        for (const auto& column : IdentityHeadRow::StoredIdentity(id))
            key << column.second.toString();
        const QString headKey = key.join(QChar(0x1F));
        if (const auto known = session ? session->Remembered(headKey) : std::nullopt) {
            relNo = *known;
        } else {
            relNo = IdentityHeadRow::FindOrInsert(db, id, nowToTheSecond(), [&] { return headColumns(kind); });
            if (session)
                session->Remember(headKey, relNo);
        }
    } catch (...) {
        // Without its head row no event of the record is stored.
        m_error = true;
        throw;
    }

    // Events stored under the head row, by date: the duplicate test.
    QHash<QDateTime, StoredEvents> stored;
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

    const QString seqKey = QStringLiteral("seq") + QChar(0x1F) + kind.Table;
    const auto nextSeq = session ? session->Remembered(seqKey) : std::nullopt;
    qint32 seqNo = nextSeq ? *nextSeq : LogStore::NextSeqNo(db, kind.Table);
    std::optional<DbStatement> insert;
    for (qint32 i = 0; i < m_dataCount; ++i) {
        const GasEvent& e = m_events[size_t(i)];
        if (!NamesChannelOrBody(e.GasNo))
            throw VbError(VbError::SubscriptOutOfRange);
        StoredEvents& known = storedAt(e.Dates);
        if (known.contains({e.GasNo, e.Events}))
            continue;
        known.insert({e.GasNo, e.Events});
        QString gasName = QStringLiteral("Body"), gasName10 = gasName;
        if (e.GasNo != BodyGas) {
            const ChannelInfo& ch = m_channels[size_t(e.GasNo)];
            gasName = GasNameUnit(ch.Name, ch.Unit, ch.Full, ch.Point);
            gasName10 = ch.Name;
        }
        if (!insert)
            insert = db.Prepare(LogStore::InsertStatement(kind.Table, EventColumns));
        insert->Execute({seqNo++, relNo, e.GasNo, gasName, gasName10, e.Events, e.Dates});
    }
    if (session)
        session->Remember(seqKey, seqNo);
}
