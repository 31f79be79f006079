// Reading a stored setting-change log back: its head row and its change rows.
#include <QFileInfo>

#include "logs/RowValues.h"
#include "logs/setting/clsSettingEvent.h"
#include "platform/Database.h"
#include "platform/Recordset.h"

void clsSettingEvent::ReLoad()
{
    if (!QFileInfo(m_dbPath).isFile())
        return;
    Database db(m_dbPath);
    reloadHead(db);
    reloadRows(db);
}

void clsSettingEvent::reloadRows(Database& db)
{
    Recordset rs = db.OpenRecordset(
        QStringLiteral("Select SeqNo, Pno, ChangeDate, SettingData From Setting_Event Where RelNo=? Order by SeqNo Limit 513;"),
        {m_seqNo});
    if (rs.RecordCount() < 1)
        return;
    // A log of more rows than entries keeps its first rows.
    const RowValues row(rs);
    qint32 i = 0;
    for (; !rs.Eof() && i < ChangeEntries; rs.MoveNext(), ++i) {
        SettingEventType& e = m_events[size_t(i)];
        e.SeqNo = row.integer(QStringLiteral("SeqNo"), 0);
        e.Pno = row.text(QStringLiteral("Pno"), QString());
        e.ChangeDate = row.date(QStringLiteral("ChangeDate"), VbDate::EmptyDate());
        e.SettingData = row.text(QStringLiteral("SettingData"), QString());
    }
    m_dataCount = i;
}
