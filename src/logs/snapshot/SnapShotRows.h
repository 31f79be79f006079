#pragma once

#include <QDateTime>
#include <QString>
#include <array>

// What a snapshot record holds per reading: one snapshot of every channel at one moment.

constexpr int SnapShotChannels = 9;       // gases 0-5, temperature 6, two unused
constexpr int SnapShotGasChannels = 6;    // the channels a block's header can carry
constexpr int SnapShotTemperature = 6;
constexpr int SnapShotStoredChannels = 8; // the channel groups of a head row
constexpr qint32 SnapShotRowCount = 273;  // rows 0 to 272

struct SnapShotRow
{
    qint32 SeqNo = 0;
    QDateTime GasDate;
    QString StationID;
    QString UserID;
    qint32 LunchBreak = 0;
    qint16 LoFlag = 0;
    std::array<float, SnapShotChannels> GasValue{};
    std::array<float, SnapShotChannels> GasEvent{};
    std::array<float, SnapShotChannels> MGasValue{};
};
