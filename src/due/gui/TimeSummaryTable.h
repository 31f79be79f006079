#pragma once

#include <QString>

#include "common/gui/GridContent.h"

class Database;

// The time summary of one instrument: every stored record of its serial number in one table, one
// row per record in time order. Row 0 holds the column titles; a record row fills the Date Time
// column and the one column of its kind. Power "ON" rows are green from column 1 on; trouble,
// alarm and interval trend event cells take the status colour of their code.
namespace TimeSummaryTable {

constexpr int kCols = 11;
constexpr int kDateCol = 1;
constexpr int kPowerCol = 2;
constexpr int kIntervalCol = 4;
constexpr qint32 kPowerOnColor = 0x00FF00;  // RGB(0, 255, 0)

// The title of column `col`.
QString Header(int col);

// Event codes that concern the instrument body rather than one gas channel.
bool IsBodyFault(qint32 code);

// Reads the records of `serial` (matched exactly as stored) and builds the table.
GridContent Build(Database& db, const QString& serial);

}  // namespace TimeSummaryTable
