// Store of decoded power events: the connected instrument's Power Events head row, found or
// inserted, and one Power_Event row per event time not stored under it yet.
#include <QSet>
#include <QStringList>

#include "instrument/clsInstrument.h"
#include "logs/IdentityHeadRow.h"
#include "logs/LogStore.h"
#include "logs/StoreSession.h"
#include "logs/power/clsPowerEvent.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbError.h"

namespace {

constexpr qint32 PowerKind = 7;
const QString Table = QStringLiteral("Power_Event");
const QStringList EventColumns = {QStringLiteral("SeqNo"), QStringLiteral("RelNo"), QStringLiteral("LogCnt"),
                                  QStringLiteral("Dates"), QStringLiteral("Power_Type")};

} // namespace

LogStore::Columns clsPowerEvent::headColumns() const
{
    LogStore::Columns c = {{QStringLiteral("Names"), QStringLiteral("Power Events")},
                           {QStringLiteral("RomNum"), m_instrument->RomNumber()},
                           {QStringLiteral("Interval"), 0},
                           {QStringLiteral("Sampling"), 0},
                           {QStringLiteral("FolderID"), QStringLiteral("-----")},
                           {QStringLiteral("Dcount"), 0},
                           {QStringLiteral("LunchBreak"), 0}};
    for (int g = 0; g < PowerChannels; ++g)
        c << IdentityHeadRow::GasColumns(m_channels[size_t(g)], g + 1);
    return c;
}

void clsPowerEvent::Update()
{
    const std::shared_ptr<StoreSession> session = m_session.lock();
    if (m_dataCount < 1) {
        if (session)
            session->Skip();
        return;
    }
    StoreSession::Record record(session.get(), m_dbPath);
    Database& db = record.db();
    qint32 relNo = 0;
    try {
        // The page carries no identity: the events are the connected instrument's.
        if (!m_instrument)
            throw VbError(VbError::ObjectNotSet);
        const IdentityHeadRow::Identity id{m_instrument->UserID(), m_instrument->StationID(),
                                           m_instrument->SerialNo(), m_modelName, PowerKind};
        relNo = IdentityHeadRow::FindOrInsertOnce(record, id, [&] { return headColumns(); });
    } catch (...) {
        // Without its head row no event of the record is stored.
        m_error = true;
        throw;
    }

    const QString seqKey = QStringLiteral("seq") + QChar(0x1F) + Table;
    const auto nextSeq = record.Remembered(seqKey);
    qint32 seqNo = nextSeq ? *nextSeq : LogStore::NextSeqNo(db, Table);
    const QString insert = LogStore::InsertStatement(Table, EventColumns);
    // An event is stored once per head row and time, whether on or off.
    QSet<QDateTime> added;
    for (qint32 i = 0; i < m_dataCount; ++i) {
        const PowerEvent& e = m_events[size_t(i)];
        if (added.contains(e.Dates))
            continue;
        added.insert(e.Dates);
        if (db.OpenRecordset(QStringLiteral("Select SeqNo From Power_Event Where RelNo=? And Dates=? Limit 1;"),
                             {relNo, e.Dates})
                .RecordCount()
            > 0)
            continue;
        db.Execute(insert, {seqNo++, relNo, e.LogCnt, e.Dates, e.Flags != 0});
    }
    record.Remember(seqKey, seqNo);
    record.Commit();
}
