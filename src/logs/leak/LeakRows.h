#pragma once

#include <QDateTime>
#include <QString>
#include <array>

// What a leak check record holds per reading: one stored peak or base reading of every channel.

constexpr int LeakChannels = 9;         // per row and channel records 0 to 8
constexpr int LeakClearedChannels = 6;  // the channels a reset and a load touch
constexpr int LeakStoredChannels = 8;   // the head row's gas groups, reachable through GasListInfo
constexpr qint32 LeakRowCount = 273;    // rows 0 to 272

struct LeakRowGas
{
    QString Name;
    float Full = 0;
    qint16 Desit = 0; // the resolution as a whole number
    qint16 Point = 0;
    QString Unit;
    bool Enable = false;
    float val = 0;
    qint16 sts = 0;
};

struct LeakRow
{
    qint32 SeqNo = 0;
    QDateTime Dates;
    QString Mode;
    QString StationID;
    QString UserID;
    qint16 LoFlag = 0; // bit n: channel n reads in its second range
    std::array<LeakRowGas, LeakChannels> Gas{};
};
