#pragma once

#include <QVariant>

class FlexGrid;

// The short Property / Value summaries above the tables of the history, event and snapshot kinds.

// Serial number, station, user and the log's date (shown as "General Date").
void ShowRecordSummary(FlexGrid& vfgSummary, const QVariant& serialNo, const QVariant& stationId,
                       const QVariant& userId, const QVariant& lastDate);

// The sampling period (first and last time) and the serial number.
void ShowSnapshotSummary(FlexGrid& vfgSummary, const QVariant& firstTime, const QVariant& lastTime,
                         const QVariant& serialNo);

// The sensor change history's head row: serial number, user and the log's date.
void ShowSensorChangeSummary(FlexGrid& vfgSummary, const QVariant& serialNo, const QVariant& userId,
                             const QVariant& lastDate);

// Clears the summary to one cell and hides it (a kind without a summary).
void HideSummary(FlexGrid& vfgSummary);
