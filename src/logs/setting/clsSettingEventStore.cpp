// Store of decoded setting changes: the connected instrument's Setting Events head row, found or
// inserted, and one Setting_Event row per change time not stored under it yet.
#include <QStringList>

#include "logs/IdentityHeadRow.h"
#include "logs/LogStore.h"
#include "logs/setting/clsSettingEvent.h"
#include "platform/Database.h"
#include "platform/Recordset.h"

namespace {

const QString Table = QStringLiteral("Setting_Event");
const QStringList ChangeColumns = {QStringLiteral("SeqNo"),      QStringLiteral("RelNo"),
                                   QStringLiteral("Dates"),      QStringLiteral("ChangeDate"),
                                   QStringLiteral("Pno"),        QStringLiteral("SettingData")};

} // namespace

void clsSettingEvent::Update()
{
    storeEntries(m_dataCount, [this](StoreSession::Record& record) { storeInto(record); });
}

void clsSettingEvent::storeInto(StoreSession::Record& record)
{
    const qint32 relNo = storeHead(record, HeadTypes, QStringLiteral("Setting Events"));
    Database& db = record.db();

    const QString seqKey = QStringLiteral("seq") + QChar(0x1F) + Table;
    const auto nextSeq = record.Remembered(seqKey);
    qint32 seqNo = nextSeq ? *nextSeq : LogStore::NextSeqNo(db, Table);
    const QString insert = LogStore::InsertStatement(Table, ChangeColumns);
    QDateTime now = QDateTime::currentDateTime();
    now = now.addMSecs(-now.time().msec());
    // A change is stored once per head row, time and setting block: a settings upload writes
    // several blocks within one second, and each of them is a change of its own.
    for (qint32 i = 0; i < m_dataCount; ++i) {
        const SettingEventType& e = m_events[size_t(i)];
        if (db.OpenRecordset(QStringLiteral("Select SeqNo From Setting_Event Where RelNo=? And ChangeDate=? "
                                            "And SettingData=? Limit 1;"),
                             {relNo, e.ChangeDate, e.SettingData})
                .RecordCount()
            > 0)
            continue;
        db.Execute(insert, {seqNo++, relNo, now, e.ChangeDate, e.Pno, e.SettingData});
    }
    record.Remember(seqKey, seqNo);
}
