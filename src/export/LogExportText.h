#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class BrowseDatasType;

// The opened log as delimited text: the first line names the kind, then the log's identity, its
// channels and one line per sample, event or record. Cells are joined by the separator and never
// quoted: a name holding the separator or a line break is written as it stands, as the files that
// users keep have always had it.
//
// Every kind reads the record object the data view opened; the event kinds and the sensor change
// history read their rows from the data base instead, and the setting changes copy the two tables
// the data view shows. A text that cannot be made throws VbError with the reason.

// The data view's two tables as the operator sees them, row by row from the title row.
struct ShownTables
{
    QList<QStringList> Summary;
    QList<QStringList> Browse;
};

struct LogExportRequest
{
    BrowseDatasType* Opened = nullptr; // the trend walk moves its cursors
    QString Separator;
    bool UnitColumns = false; // the trend readings put their units in columns of their own
    // Asked for only by the setting changes, whose text is the data view's tables.
    std::function<ShownTables()> Tables;
};

using ExportLine = std::function<void(const QString&)>;

// Hands each line, without its end, to `line` as soon as it is made. A kind without an export
// (nothing opened among them) gives no line.
void MakeLogExportLines(const LogExportRequest& request, const ExportLine& line);
// The same lines, each ended by CR LF.
QString MakeLogExportText(const LogExportRequest& request);
