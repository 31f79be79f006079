#pragma once

#include "logs/browse/SummarySheet.h"

class Database;

// The property sheet of a stored calibration history (key code "H"): a table of its two newest
// calibration records under the headings "DateTime", "Gas", "Before", "After", seven rows per
// record (one per channel), then with more records a row counting them all. Every record is
// labelled with the titles and scales of the newest one; each keeps its own first-range unit.
namespace HistorySheet {

constexpr int Cols = 4;
constexpr int Channels = 7;
constexpr int RecordsShown = 2;
constexpr int TotalRow = RecordsShown * Channels + 1;

SummarySheet::Sheet Read(Database& db, const QString& model, qint32 number);

} // namespace HistorySheet
