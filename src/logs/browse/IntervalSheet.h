#pragma once

#include "logs/browse/SummarySheet.h"

class Database;

// The property sheet of a stored interval trend log (key code "G") or bar-hole log ("a"), 19 rows by
// 7 columns, read from the log's head row alone: the identity with the sampling period, the data
// count and the interval, the channel titles, each channel's statistics (rows 9 to 13) and set
// points (rows 14 to 18). A bar-hole log shows dashes for the count, hides the average and the set
// points and ends with an eighth, empty column. Without a head row only the heading is written.
namespace IntervalSheet {

constexpr int Cols = 7;
constexpr int Rows = 19;
constexpr int BarHoleCols = 8;

SummarySheet::Sheet Read(Database& db, const QString& model, qint32 number, bool barHole);

} // namespace IntervalSheet
