#pragma once

#include "logs/browse/SummarySheet.h"

class Database;

// The property sheet of a stored benzene snapshot (key code "e"), 10 rows by 5 columns: the log's
// identity, then in column 1 the title and reading of the first named channel 1 to 7 of the newest
// SnapShot row, whatever its number. The reading's label follows the snapshot's mode (the head
// row's LunchBreak): "Concentration" for 4, "STEL" for any other. No column is hidden.
namespace BenzeneSheet {

constexpr int Cols = 5;
constexpr int Rows = 10;
constexpr int Channels = 7;
constexpr qint32 ConcentrationMode = 4;

SummarySheet::Sheet Read(Database& db, const QString& model, qint32 number);

} // namespace BenzeneSheet
