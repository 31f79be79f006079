#pragma once

#include <QDateTime>
#include <QString>
#include <array>

#include "logs/LogChannel.h"

// What an interval trend record holds per sample row and per event row (channels: LogChannel.h).

constexpr int IntervalChannels = 9;  // gases 0-5, temperature 6, H2 7, and an unused ninth
constexpr int IntervalStoredChannels = 8;

struct SampleRow
{
    QDateTime DateTimes;
    std::array<float, IntervalChannels> GasValue{};
    QDateTime StartTime;
    qint16 LoFlag = 0;
};

struct EventRow
{
    QDateTime DateTimes;
    std::array<float, IntervalChannels> GasEvent{};
    QDateTime BaseDate;
    QString CommonData;
};
