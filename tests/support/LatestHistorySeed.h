#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <array>

#include "due/LatestHistoryRows.h"

class Database;

// Rows of cLatestHist and cLatestBumpHist written the way a test needs them, holes included: an
// invalid QVariant leaves its column Null. Channels 1 to 7; channel 8 stays Null.
namespace LatestHistorySeed {

struct Channel
{
    QVariant Name = QStringLiteral("----------");
    QVariant Enable = false;
    QVariant Date;     // HiCalDate or HiBumpDate
    QVariant First;    // HiBefore or HiResult
    QVariant Second;   // HiAfter or HiConc
    QVariant Point = 0;
    QVariant Unit = QStringLiteral("ppm");
    QVariant Point_l = 0;
    QVariant Unit_l = QStringLiteral("ppm");
    QVariant LifeWarning;  // calibration table only
};

struct Row
{
    QVariant SerialNo = QStringLiteral("QV0000001");
    QVariant UserID = QStringLiteral("USER");
    QVariant StationID = QStringLiteral("STATION");
    QVariant WriteDates;
    QVariant Limit = 180;  // CalLimit or BumpLimit
    std::array<Channel, 7> Gas;
};

// An enabled channel named `name` with its last date and its two readings.
Channel Enabled(const QString& name, const QVariant& date, const QString& first = {}, const QString& second = {});

void Insert(Database& db, DueListKind kind, const Row& row);

}  // namespace LatestHistorySeed
