#include "common/NumberText.h"
#include "common/modMain.h"
#include "export/ExportBranches.h"
#include "export/ExportLines.h"
#include "export/StoredLogHead.h"
#include "platform/Database.h"
#include "platform/Recordset.h"

// The sensor change history: its identity from the head row, then its SensorHistory rows, newest
// first.

namespace {

using namespace ExportCells;

// A stored number in its shortest form with the user's decimal separator; other values as stored.
QString plainNumber(const QVariant& value)
{
    if (value.isNull())
        return {};
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? NumberText::general(d) : value.toString();
}

} // namespace

void ExportSensorHistory(qint32 seqNo, const QString& model, const ExportLines& out)
{
    Database db(gMain().DataBasePath);
    const qint32 relNo = WriteStoredLogHead(db, model, seqNo, out);
    out.Cells({Res(5620), Res(5621), QStringLiteral("SensorNO"), QStringLiteral("Gas"), QStringLiteral("FullScale")});
    Recordset rs = db.OpenRecordset(QStringLiteral("Select Dates, SensorNo, gasName, FullScale From SensorHistory "
                                                   "Where RelNo = ? Order By Dates DESC;"),
                                    {relNo});
    for (int i = 1; !rs.Eof(); ++i, rs.MoveNext())
        out.Cells({QString::number(i), Date(rs.Fields(0)), Text(rs.Fields(1)), Text(rs.Fields(2)),
                   plainNumber(rs.Fields(3))});
}
