#pragma once

#include <QString>

class ExportLines;
class clsAlarm;
class clsHistory;
class clsInterval;
class clsLeak;
class clsSnapShot;
struct ShownTables;

// The text of each log kind after its first line, one function per kind family.

// Interval trend (1) or bar-hole (9).
void ExportIntervalTrend(clsInterval& log, bool barHole, const ExportLines& out);
void ExportAlarmTrend(const clsAlarm& log, const ExportLines& out);
// Calibration history (3) or bump test (10).
void ExportHistory(const clsHistory& log, bool bumpTest, const ExportLines& out);
// Alarm (5), trouble (6) or power (7) events, read from the data base.
void ExportEvents(qint32 kind, qint32 seqNo, const QString& model, const ExportLines& out);
void ExportSettingChanges(const ShownTables& tables, const ExportLines& out);
void ExportNormalSnapshot(const clsSnapShot& log, const ExportLines& out);
void ExportBenzeneSnapshot(const clsSnapShot& log, const ExportLines& out);
void ExportLeakCheck(const clsLeak& log, const ExportLines& out);
// Sensor change history (8), read from the data base.
void ExportSensorHistory(qint32 seqNo, const QString& model, const ExportLines& out);
