#pragma once

#include <QVariant>

#include "common/gui/GridContent.h"
#include "logs/leak/LeakKind.h"

class Database;
class clsLeak;
class clsSnapShot;

// The tables of the snapshot kinds and of the sensor change history.
namespace SnapshotTables {

// Two rows per snapshot: the readings (units completed), then each channel's alarm state coloured.
GridContent BuildNormal(const clsSnapShot& log);
// One row per snapshot of the benzene channel (the first named channel 0 to 5, else 6).
GridContent BuildBenzene(const clsSnapShot& log);

using ::GetLeakKind;
// One row per leak check reading: channel 0 and the second channel, BASE rows yellow.
GridContent BuildLeak(const clsLeak& log);

// The head row of a sensor change history: its number (0 when the row is gone) and the summary's fields.
struct SensorChangeHead
{
    qint32 SeqNo = 0;
    QVariant SerialNo;
    QVariant UserID;
    QVariant Dates;
};
SensorChangeHead ReadSensorChangeHead(Database& db, const QString& model, qint32 seqNo);
// The sensor change table's title row alone.
GridContent SensorChangeTitle();
// The sensor changes of log `seqNo`, newest first; a data base without their table raises its error.
GridContent BuildSensorChanges(Database& db, qint32 seqNo);

} // namespace SnapshotTables
