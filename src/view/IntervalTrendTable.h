#pragma once

#include "view/TrendTables.h"

class FlexGrid;
class clsInterval;

// Shows an interval trend's sample and event table in `vfgBrowse` and brings the summary above it
// in line: the data count without the range-change events left out, and the sampling period ending
// at the cut-off date when the table was cut there (unless the log has no end date).
TrendTables::IntervalTable ShowIntervalTrendTable(FlexGrid& vfgSummary, FlexGrid& vfgBrowse, clsInterval& log,
                                                  const TrendTables::IntervalOptions& options);
