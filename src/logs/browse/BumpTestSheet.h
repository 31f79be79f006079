#pragma once

#include <QString>

#include "logs/browse/SheetRows.h"

class Database;

// The bump test sheet: the two newest records of a bump test log, one row per channel 1 to 6, and a
// total row when the log holds more. Captions and scales come from the newest record for both
// records; each record shows its readings with its own first-range unit.
namespace BumpTestSheet {

constexpr int Channels = 6;

// The sheet of the log `number` of `model`: 2 rows without records (or without a head row), 7 for
// one record, 13 for two, 14 for more. Nulls: an empty cell for a text or a date, "-----" for a
// reading or a judgement, 0 for a range flag, decimals or lower limit, a blank name for a channel
// not in use.
SheetRows Read(Database& db, const QString& model, qint32 number);

} // namespace BumpTestSheet
