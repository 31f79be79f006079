#pragma once

#include <QDateTime>

class clsInstrument;
class Database;

// Keeps one row per instrument identity (station, user, serial number) in the latest calibration
// table, and in the latest bump test table while the instrument has the bump test function.
class LatestHistoryWriter
{
public:
    // Replaces the instrument's row of each table with the values now held; `now` is the write time.
    // Each table's delete and insert run in one transaction, so a failure keeps the old row.
    static void Write(const clsInstrument& inst, Database& db, const QDateTime& now);
};
