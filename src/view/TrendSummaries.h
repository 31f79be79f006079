#pragma once

#include <QtGlobal>

class FlexGrid;
class clsAlarm;
class clsInterval;

// The summary grid (vfgSummary) above the table of an opened trend log, in the data view or in the
// trend detail window. The grid is shared by both summaries, so each sets every row's and column's
// visibility and merging itself.

// Where a summary is shown.
enum class SummaryPreset {
    DataView, // every channel column up to the grid's width, untitled channels hidden
    Detail    // the trend detail window: six channel columns, no alarm H row in the interval summary,
              // only channels titled "----(---)" hidden in the alarm summary
};

// The summary of an alarm trend log, every row shown.
void ShowAlarmSummary(FlexGrid& vfgSummary, const clsAlarm& log, SummaryPreset preset = SummaryPreset::DataView);

// The summary of an interval trend (kind 1) or bar-hole log (kind 9). A bar-hole log hides the
// average and set-point rows in the data view and gives its sample table `vfgBrowse` 10 columns;
// any other kind shows every row.
void ShowIntervalSummary(FlexGrid& vfgSummary, FlexGrid& vfgBrowse, const clsInterval& log, qint32 kind,
                         SummaryPreset preset = SummaryPreset::DataView);
