#pragma once

#include <QString>

class Database;
class ExportLines;

// The identity lines of a log read from its Log_head row (serial number, station and user IDs as
// stored, the last download), then an empty line; returns the row's SeqNo, the detail rows' RelNo.
// A row that is gone (the log deleted since it was opened) is DbError 3021.
qint32 WriteStoredLogHead(Database& db, const QString& model, qint32 seqNo, const ExportLines& out);
