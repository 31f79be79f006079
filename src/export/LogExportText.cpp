/*
 * Turns the opened log into delimited lines. MakeLogExportLines takes the first line from the log
 * kind, then passes the rest to that kind's family function through one ExportLines object, which
 * holds the separator, the unit spacer and the line sink. MakeLogExportText gathers the same lines
 * into one string. The ExportCells helpers here are the shared cell formatters, and each turns
 * Null or invalid values into empty cells.
 */
#include "export/LogExportText.h"

#include "common/ResourceTexts.h"
#include "common/modHelpers.h"
#include "export/ExportBranches.h"
#include "export/ExportLines.h"
#include "logs/browse/BrowseDatasType.h"
#include "logs/history/clsHistory.h"
#include "logs/interval/clsInterval.h"
#include "logs/leak/clsLeak.h"
#include "logs/snapshot/clsSnapShot.h"

void ExportLines::Property(qint16 label, const QString& value) const
{
    Cells({ExportCells::Res(label), value});
}

namespace ExportCells {

QString Date(const QVariant& value)
{
    // Both overloads give an empty cell for an invalid date.
    if (value.isNull() || !value.isValid())
        return {};
    return Date(value.toDateTime());
}

QString Date(const QDateTime& value)
{
    return value.isValid() ? FormatDateTime(value, QStringLiteral("General Date")) : QString();
}

QString Text(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

QString Res(qint16 id)
{
    return GetResString(id);
}

} // namespace ExportCells

namespace {

const QString kHeading = QStringLiteral("QV-4820 Data Sample (%1)");

// The first line of a kind's text; empty for a kind without an export.
QString headingOf(qint32 kind)
{
    switch (kind) {
    case 1: return kHeading.arg(QStringLiteral("Interval Trend"));
    case 9: return kHeading.arg(QStringLiteral("Bar Hole"));
    case 2: return kHeading.arg(QStringLiteral("Alarm Trend"));
    case 3: return kHeading.arg(QStringLiteral("Cal. History"));
    case 10: return kHeading.arg(QStringLiteral("Bump Test"));
    case 5: return kHeading.arg(QStringLiteral("Alarm Events"));
    case 6: return kHeading.arg(QStringLiteral("Trouble Events"));
    case 7: return kHeading.arg(QStringLiteral("Power Events"));
    case 14: return kHeading.arg(QStringLiteral("Change Setting Events"));
    case 11: return kHeading.arg(GetResString(5679)); // Normal Op Snap Log
    case 16: return kHeading.arg(GetResString(5689)); // Benzene Select
    case 13: return kHeading.arg(GetResString(5720)); // Leak Check Snap Log
    case 8: return kHeading.arg(QStringLiteral("Sensor History"));
    default: return {};
    }
}

} // namespace

void MakeLogExportLines(const LogExportRequest& request, const ExportLine& line)
{
    // With no opened log there are no lines at all, not even a heading.
    if (!request.Opened)
        return;
    BrowseDatasType& opened = *request.Opened;
    const qint32 kind = opened.Types;
    const QString heading = headingOf(kind);
    if (heading.isEmpty())
        return;
    // `out` keeps a reference to `line`, so it must not outlive this call.
    const ExportLines out(request.Separator, request.UnitColumns, line);
    out.Line(heading);
    switch (kind) {
    case 1:
    case 9: ExportIntervalTrend(opened.Interval(), kind == 9, out); break;
    case 2: ExportAlarmTrend(opened.Alarm(), out); break;
    case 3:
    case 10: ExportHistory(opened.History(), kind == 10, out); break;
    case 5:
    case 6:
    case 7: ExportEvents(kind, opened.SeqNo, opened.ModelName(), out); break;
    // Tables is optional. Without it the setting change export gets empty tables and writes four
    // lines of empty cells followed by a blank line.
    case 14: ExportSettingChanges(request.Tables ? request.Tables() : ShownTables{}, out); break;
    case 11: ExportNormalSnapshot(opened.Snap(), out); break;
    case 16: ExportBenzeneSnapshot(opened.Benzene(), out); break;
    case 13: ExportLeakCheck(opened.Leak(), out); break;
    case 8: ExportSensorHistory(opened.SeqNo, opened.ModelName(), out); break;
    default: break;
    }
}

QString MakeLogExportText(const LogExportRequest& request)
{
    QString text;
    // Every line gets CR LF, the last one included.
    MakeLogExportLines(request, [&](const QString& l) {
        text += l;
        text += QLatin1String("\r\n");
    });
    return text;
}
