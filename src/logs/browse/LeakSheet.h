#pragma once

#include "logs/browse/SummarySheet.h"

class Database;

// The property sheet of a stored leak check (key code "d"), 10 rows: the log's identity, then the
// newest Leak row's mode as the reading's label, channel 1 in column 1 and a second channel in
// column 2: channel 4, else channel 2, when the Leak row has it enabled and measured. With a second
// channel the grid has 3 columns, without one 5 of which the untitled ones are hidden.
namespace LeakSheet {

constexpr int Cols = 5;
constexpr int ColsWithSecondChannel = 3;
constexpr int Rows = 10;
constexpr int Channels = 7;

SummarySheet::Sheet Read(Database& db, const QString& model, qint32 number);

} // namespace LeakSheet
