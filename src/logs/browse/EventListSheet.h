#pragma once

#include <QString>

#include "logs/browse/SheetRows.h"

class Database;

// The event list sheets of the alarm ("V"), trouble ("W"), power ("P") and setting change ("z")
// logs: the newest events first by their stored time; above 10 events the 8 newest, an empty row
// and a total row. Only the count and the newest ten rows are read.
namespace EventListSheet {

// True for the item codes that have an event list sheet (compared with letter case).
bool HasSheet(const QString& code);

// The sheet of the log `number` of `model`. A missing head row gives the header and one empty row.
// A null column shows as an empty cell for a text or a date and as "-----" for a number.
SheetRows Read(Database& db, const QString& code, const QString& model, qint32 number);

} // namespace EventListSheet
