#pragma once

#include <QtGlobal>

class FlexGrid;
class clsAlarm;
class clsInterval;

// The data view's summary grid (vfgSummary) above the table of an opened trend log. The grid is
// shared by both summaries, so each sets every row's and column's visibility and merging itself.

// The summary of an alarm trend log, every row shown.
void ShowAlarmSummary(FlexGrid& vfgSummary, const clsAlarm& log);

// The summary of an interval trend (kind 1) or bar-hole log (kind 9). A bar-hole log hides the
// average and set-point rows and gives the sample table `vfgBrowse` 10 columns; any other kind
// shows every row.
void ShowIntervalSummary(FlexGrid& vfgSummary, FlexGrid& vfgBrowse, const clsInterval& log, qint32 kind);
