#pragma once

#include "logs/browse/SummarySheet.h"

class Database;

// The property sheet of a stored normal snapshot (key code "c"), 10 rows by 7 columns: the log's
// identity, then the titles and readings of channels 1 to 6 in the newest of its SnapShot rows,
// channel n in its second range when bit n - 1 of the row's LoFlag is set. Without a SnapShot row
// the titles stay empty and every column is hidden.
namespace SnapShotSheet {

constexpr int Cols = 7;
constexpr int Rows = 10;

SummarySheet::Sheet Read(Database& db, const QString& model, qint32 number);

} // namespace SnapShotSheet
