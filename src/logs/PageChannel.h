#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

#include "platform/VbDate.h"

// One channel record of the log kinds kept one page or block per record (snapshot, alarm event,
// trouble event, power event). A new record starts with every field zero, empty or at day 0.
struct PageChannel
{
    QString Name;
    float Full = 0;
    float Desit = 0;
    qint16 Point = 0;
    QString Unit;
    float Avr = 0;
    float Max = 0;
    float Min = 0;
    QDateTime MaxDate = VbDate::Zero();
    QDateTime MinDate = VbDate::Zero();
    bool Enable = false;
    float Warning = 0;
    float Alarm = 0;
    float AlarmH = 0;
    float Stel = 0;
    float Twa = 0;
    qint16 LoFlag = 0;
    float Ratio = 0;
    float Full_l = 0;
    float Desit_l = 0;
    qint16 Point_l = 0;
    QString Unit_l;
    qint16 Port = 0;
    qint16 Pos = 0;
    float LowerLimit = 0;
};

// How a GasListInfo write of one code takes its value.
enum class ChannelWrite : quint8 {
    Ignore,
    Text,
    Flag,
    Int16,          // converted, a failure raised
    Int16IfNumber,  // only a number is taken
    Single,         // through ValLocale, a failure raised
    SingleIfNumber, // only a number is taken, through ValLocale
    DateIfDate,     // only a date is taken
};

// What tells the page log kinds apart in their shared record: the values ClearDatas gives channel
// records 0 to 5 where the kinds differ, and the GasListInfo codes each reads and writes.
struct PageLogKind
{
    static constexpr int CodeCount = 27; // GasListInfo codes 0 to 26

    float Desit = -10000;                // Desit after ClearDatas
    std::optional<float> AlarmH;         // kept when empty
    bool ClearSecondRange = false;       // Full_l and Point_l -10000, Unit_l "-10000"
    float Desit_l = -10000;              // with ClearSecondRange
    quint32 ReadableCodes = 0;           // bit n: code n reads its field, else Null
    std::array<ChannelWrite, CodeCount> Writes{};
};
