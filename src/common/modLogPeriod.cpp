/*
 * Finds the period of stored logs that surrounds a moment for one instrument. Two queries run on
 * one Database connection with the same three bound arguments: one for the start, then one for the
 * end. Without byPower, the start is the Dates and the end the Last of Log_head rows of Types 1.
 * With byPower, both come from Power_Event rows joined to Log_head rows of Types 7, where a
 * nonzero Power_Type marks a start and 0 an end.
 */
#include "common/modLogPeriod.h"

#include "common/modHelpers.h"
#include "common/modMain.h"
#include "platform/Database.h"

void GetLogPeriod(const QString& model, const QString& serial, const QDateTime& dt, QDateTime& fromDate,
                  QDateTime& toDate, bool byPower)
{
    // The serial is matched in the form DispText gives it: trimmed, or 20 dashes when blank.
    const QString serialText = DispText(serial, DispSerialNo);
    Database db(gMain().DataBasePath);
    // Both queries bind these in the order serial, model, dt.
    const QVariantList args{serialText, model, dt};

    const QString startQuery = byPower
        ? QStringLiteral("SELECT p.Dates FROM Log_head h, Power_Event p WHERE h.SeqNo = p.RelNo AND h.SerialNo = ?"
                         " AND h.Types = 7 AND h.Model = ? AND p.Dates < ? AND p.Power_Type <> 0"
                         " ORDER BY p.Dates DESC LIMIT 1")
        : QStringLiteral("SELECT Dates FROM Log_head WHERE SerialNo = ? AND Types = 1 AND Model = ? AND Dates < ?"
                         " ORDER BY Dates DESC LIMIT 1");
    Recordset start = db.OpenRecordset(startQuery, args);
    // Without a start, the end query is not run at all.
    if (start.RecordCount() == 0) {
        fromDate = dt;
        toDate = dt;
        return;
    }
    fromDate = start.Fields(QStringLiteral("Dates")).toDateTime();

    const QString endQuery = byPower
        ? QStringLiteral("SELECT p.Dates FROM Log_head h, Power_Event p WHERE h.SeqNo = p.RelNo AND h.SerialNo = ?"
                         " AND h.Types = 7 AND h.Model = ? AND p.Dates > ? AND p.Power_Type = 0"
                         " ORDER BY p.Dates LIMIT 1")
        : QStringLiteral("SELECT Last FROM Log_head WHERE SerialNo = ? AND Types = 1 AND Model = ? AND Last > ?"
                         " ORDER BY Last LIMIT 1");
    Recordset end = db.OpenRecordset(endQuery, args);
    // A found start with no later end leaves toDate at dt.
    toDate = end.RecordCount() == 0 ? dt : end.Fields(byPower ? QStringLiteral("Dates") : QStringLiteral("Last")).toDateTime();
}
