#pragma once

#include "common/gui/GridContent.h"

class clsHistory;

// The tables of a calibration history and a bump test log: one block of rows per entry, newest
// first. The calibration certificate reads the calibration table's cells: three rows per entry
// (gas names, "Before", "After"), channels in columns 3 to 8, the entry's data base number in the
// hidden column 9 of its value rows.
namespace HistoryTables {

constexpr qint32 NameRowShade = 0xF0F0F0;  // RGB(240, 240, 240)

GridContent BuildCalibration(const clsHistory& log);
GridContent BuildBumpTest(const clsHistory& log);

} // namespace HistoryTables
