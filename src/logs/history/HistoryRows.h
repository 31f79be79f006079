#pragma once

#include <QDateTime>
#include <QString>
#include <array>

// What a history record holds per dated entry: the results of one calibration or bump test, one
// slot per gas, and the range settings a stored entry was written with.

constexpr int HistoryGasSlots = 8;
constexpr int HistoryEntries = 513;            // Index 0 to 512
constexpr int HistoryClearedEntries = 512;     // ClearDatas resets entries 0 to 511 ...
constexpr int HistoryClearedSlots = 7;         // ... and their gas slots 0 to 6

struct HistoryGas
{
    qint32 RealSeqNo = 0;
    float Before = 0;
    float After = 0;
    QString gasName;
    qint16 Judge = 0;
    qint16 LoFlag = 0;
    qint16 LifeWarning = 0;
    qint16 LunchBreak = 0;
    float FullScale = 0;
    float Digit = 0;
    qint16 Points = 0;
    QString unit;
    float ratio = 0;
    float Degit_l = 0;
    qint16 Point_l = 0;
    float FullScale_l = 0;
    QString unit_l;
    float LowerLimit = 0;

    // The values ClearDatas gives the results of a slot; the other fields keep theirs.
    void clearResults()
    {
        RealSeqNo = -1;
        Before = -10000;
        After = -10000;
        gasName.clear();
        Judge = -10000;
        LoFlag = 0;
        LifeWarning = -10000;
    }
};

struct HistoryEntry
{
    QDateTime Dates;
    std::array<HistoryGas, HistoryGasSlots> Gas{};
};
