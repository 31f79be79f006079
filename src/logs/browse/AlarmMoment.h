#pragma once

#include <QString>
#include <array>

class Database;

// What each gas channel of a stored alarm trend log read at the moment of the alarm: record 361 of
// the log's trend file (360 samples before it, 359 after).
struct AlarmMoment
{
    static constexpr int Channels = 6;
    static constexpr qint32 Record = 361;

    // Channels 1 to 6: the reading (-10000 no data, 0 a true zero) and 1 when it lies in the
    // channel's second range.
    std::array<float, Channels> Values;
    std::array<qint16, Channels> Ranges{};

    AlarmMoment() { Values.fill(-10000.0f); }
};

// The readings of the log `seqNo` of `model`, its trend file found under `trendRoot` by the head
// row's FolderID ("mm/yy") and Names. No data for every channel when the head row is missing, the
// FolderID is not "mm/yy" digits, the path leads outside the root, the file is missing, unreadable
// or holds fewer than 361 whole records, or the data base fails.
AlarmMoment LoadAlarmMoment(Database& db, qint32 seqNo, const QString& model, const QString& trendRoot);
