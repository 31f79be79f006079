/*
 * Writes the alarm, trouble and power event rows of a stored log, and the setting change tables,
 * as delimited lines. ExportEvents first writes the stored head, which also gives the RelNo that
 * keys the event rows. It then writes a title line and one numbered line per row, newest first.
 * ExportSettingChanges copies cells from the tables the data view hands over. The cell helpers
 * turn Null fields into empty cells.
 */
#include "common/modGasCommon.h"
#include "common/modMain.h"
#include "export/ExportBranches.h"
#include "export/ExportLines.h"
#include "export/LogExportText.h"
#include "export/StoredLogHead.h"
#include "platform/Database.h"
#include "platform/Recordset.h"

// The event kinds: alarm, trouble and power events from their rows in the data base, newest first;
// the setting changes as the data view's two tables show them.

namespace {

using namespace ExportCells;

// The GasNo of the instrument body; its channel cell reads "-".
constexpr qint32 kBodyGas = 15;

QString channelCell(const QVariant& gasNo)
{
    if (gasNo.isNull())
        return {};
    const qint32 gas = gasNo.toInt();
    // Any other gas number is shown one higher; for example, GasNo 2 gives "3".
    return gas == kBodyGas ? QStringLiteral("-") : QString::number(gas + 1);
}

QString powerCell(const QVariant& on)
{
    if (on.isNull())
        return {};
    return on.toBool() ? QStringLiteral("ON") : QStringLiteral("OFF");
}

QString eventCell(const QVariant& code)
{
    return code.isNull() ? QString() : StatusText(code.toInt());
}

} // namespace

void ExportEvents(qint32 kind, qint32 seqNo, const QString& model, const ExportLines& out)
{
    Database db(gMain().DataBasePath);
    const qint32 relNo = WriteStoredLogHead(db, model, seqNo, out);
    // Power rows have no channel or gas, so they get a three-column title and return before the
    // five-column layout.
    if (kind == 7) {
        out.Cells({Res(5620), Res(5621), QStringLiteral("Power")});
        Recordset rs = db.OpenRecordset(
            QStringLiteral("Select Dates, Power_Type From Power_Event Where RelNo = ? Order By Dates DESC;"), {relNo});
        for (int k = 1; !rs.Eof(); ++k, rs.MoveNext())
            out.Cells({QString::number(k), Date(rs.Fields(0)), powerCell(rs.Fields(1))});
        return;
    }
    // Every kind other than 7 reaches here. Kind 5 reads Alarm_Event and any other kind reads
    // Trouble_Event.
    out.Cells({Res(5620), Res(5621), QStringLiteral("Ch"), kind == 5 ? QStringLiteral("Gas") : QStringLiteral("Gas/Body"),
               QStringLiteral("Event")});
    Recordset rs = db.OpenRecordset(
        kind == 5 ? QStringLiteral("Select Dates, GasNo, GasName, Alarm_Type From Alarm_Event Where RelNo = ? "
                                   "Order By Dates DESC;")
                  : QStringLiteral("Select Dates, GasNo, GasName, Alarm_Type From Trouble_Event Where RelNo = ? "
                                   "Order By Dates DESC;"),
        {relNo});
    for (int k = 1; !rs.Eof(); ++k, rs.MoveNext())
        out.Cells({QString::number(k), Date(rs.Fields(0)), channelCell(rs.Fields(1)), Text(rs.Fields(2)),
                   eventCell(rs.Fields(3))});
}

void ExportSettingChanges(const ShownTables& tables, const ExportLines& out)
{
    const auto cell = [](const QStringList& row, int col) { return col < row.size() ? row[col] : QString(); };
    // Copies the first two cells of summary rows 1 to 4, skipping the title row. A missing row or
    // cell writes an empty cell, so exactly four lines come out. These are followed by a blank
    // line and then every browse row, title included, in four columns.
    for (int r = 1; r <= 4; ++r) {
        const QStringList row = r < tables.Summary.size() ? tables.Summary[r] : QStringList();
        out.Cells({cell(row, 0), cell(row, 1)});
    }
    out.Empty();
    for (const QStringList& row : tables.Browse)
        out.Cells({cell(row, 0), cell(row, 1), cell(row, 2), cell(row, 3)});
}
