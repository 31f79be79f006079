#pragma once

#include <QString>

class Database;
class FlexGrid;

// The property sheet of a stored alarm trend log (key code "K") in vfgLog, read through the
// sheet's open connection; the readings of the alarm moment come from the log's trend file under
// `trendRoot`. A key without a log number leaves the sheet as it was.
void ShowAlarmTrendLog(FlexGrid& vfgLog, const QString& key, const QString& model, Database& db,
                       const QString& trendRoot);
