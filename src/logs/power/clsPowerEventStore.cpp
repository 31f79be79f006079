// Store of decoded power events: the connected instrument's Power Events head row, found or
// inserted, and one Power_Event row per event time not stored under it yet.
#include <QPair>
#include <QSet>
#include <QStringList>

#include "logs/LogStore.h"
#include "logs/StoreSession.h"
#include "logs/power/clsPowerEvent.h"
#include "platform/Database.h"
#include "platform/Recordset.h"

namespace {

constexpr qint32 PowerKind = 7;
const QString Table = QStringLiteral("Power_Event");
const QStringList EventColumns = {QStringLiteral("SeqNo"), QStringLiteral("RelNo"), QStringLiteral("LogCnt"),
                                  QStringLiteral("Dates"), QStringLiteral("Power_Type")};

} // namespace

void clsPowerEvent::Update()
{
    storeEntries(m_dataCount, [this](StoreSession::Record& record) { storeEvents(record); });
}

void clsPowerEvent::storeEvents(StoreSession::Record& record)
{
    Database& db = record.db();
    // The page carries no identity: the events are the connected instrument's.
    const qint32 relNo = storeHead(record, PowerKind, QStringLiteral("Power Events"));

    const QString seqKey = QStringLiteral("seq") + QChar(0x1F) + Table;
    const auto nextSeq = record.Remembered(seqKey);
    qint32 seqNo = nextSeq ? *nextSeq : LogStore::NextSeqNo(db, Table);
    const QString insert = LogStore::InsertStatement(Table, EventColumns);
    // An event is stored once per head row, time and kind: a power-on in the second of a power-off
    // is an event of its own, not a copy of it.
    QSet<QPair<QDateTime, bool>> added;
    for (qint32 i = 0; i < m_dataCount; ++i) {
        const PowerEvent& e = m_events[size_t(i)];
        const bool on = e.Flags != 0;
        if (added.contains({e.Dates, on}))
            continue;
        added.insert({e.Dates, on});
        if (db.OpenRecordset(QStringLiteral("Select SeqNo From Power_Event Where RelNo=? And Dates=? "
                                            "And (Power_Type<>0)=? Limit 1;"),
                             {relNo, e.Dates, on})
                .RecordCount()
            > 0)
            continue;
        db.Execute(insert, {seqNo++, relNo, e.LogCnt, e.Dates, on});
    }
    record.Remember(seqKey, seqNo);
}
