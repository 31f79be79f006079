/*
 * Reads one log's Log_head row by model and sequence number, writes its serial, station, user and
 * date property lines and an empty line, and returns the row's SeqNo.
 */
#include "export/StoredLogHead.h"

#include "export/ExportLines.h"
#include "logs/browse/LogHeadQuery.h"
#include "platform/Database.h"
#include "platform/DbError.h"
#include "platform/Recordset.h"

using namespace ExportCells;

qint32 WriteStoredLogHead(Database& db, const QString& model, qint32 seqNo, const ExportLines& out)
{
    Recordset head = OpenLogHeadRow(db, model, seqNo);
    // A RecordCount below 1 means the row is gone; the throw happens before any line is written,
    // so a failed call leaves no partial head.
    if (head.RecordCount() < 1)
        throw DbError(DbError::NoCurrentRecord,
                      QStringLiteral("No current record: log %1 of %2 is no longer in the data base.").arg(seqNo).arg(model));
    const qint32 relNo = head.Fields(QStringLiteral("SeqNo")).toInt();
    out.Property(5608, Text(head.Fields(QStringLiteral("SerialNo"))));
    out.Property(5609, Text(head.Fields(QStringLiteral("StationID"))));
    out.Property(5610, Text(head.Fields(QStringLiteral("UserID"))));
    out.Property(5668, Date(head.Fields(QStringLiteral("Dates"))));
    out.Empty();
    return relNo;
}
