#pragma once

#include <QString>

#include "logs/browse/SummarySheet.h"

class Database;
class FlexGrid;

// The summary sheets of stored logs in vfgLog, each read through the sheet's open connection. A
// key without a log number leaves the sheet as it was.
void ShowIntervalLog(FlexGrid& vfgLog, const QString& key, const QString& model, Database& db);
void ShowSnapShotLog(FlexGrid& vfgLog, const QString& key, const QString& model, Database& db);
void ShowBenzeneLog(FlexGrid& vfgLog, const QString& key, const QString& model, Database& db);
void ShowLeakLog(FlexGrid& vfgLog, const QString& key, const QString& model, Database& db);
void ShowHistoryLog(FlexGrid& vfgLog, const QString& key, const QString& model, Database& db);

// Writes a summary sheet's texts and gives the grid the sheet's look.
void ShowSummarySheet(FlexGrid& vfgLog, const SummarySheet::Sheet& sheet);
