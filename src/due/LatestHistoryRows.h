#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

class Database;

// The latest calibration or bump test state of every instrument, as the due lists read it from
// cLatestHist or cLatestBumpHist: one row per serial number, user ID and station ID, newest download
// first. An empty column reads as the empty text, no date, 0 or No, so a row with holes still lists.

enum class DueListKind { Calibration, BumpTest };

constexpr int kDueListChannels = 7;  // gases 1 to 7; gas 8 is never listed

struct LatestChannel
{
    QString Name;          // as stored ("----------" for an empty slot)
    bool Enable = false;
    QDateTime Date;        // last calibration or bump test; invalid when the column is empty
    QString First;         // calibration: the reading before; bump test: the test reading
    QString Second;        // calibration: the reading after; bump test: the test gas concentration
    qint16 Point = 0;      // decimal places and unit of the main range
    QString Unit;
    qint16 Point_l = 0;    // the same of the second range
    QString Unit_l;
    bool LifeWarning = false;  // calibration only: the sensor's life warning holds 1
};

struct LatestHistoryRow
{
    QString SerialNo;
    QString UserID;
    QString StationID;
    QDateTime WriteDates;  // the download that wrote the row
    qint16 Limit = 0;      // CalLimit or BumpLimit, days
    std::array<LatestChannel, kDueListChannels> Gas;
};

// Every row of the kind's table, newest download first (rows of one download in the data base's order).
std::vector<LatestHistoryRow> ReadLatestHistory(Database& db, DueListKind kind);
