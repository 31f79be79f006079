#pragma once

#include <QVariant>

#include "logs/LogChannel.h"
#include "logs/LogHeaders.h"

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

// The fields of a channel record by their GasListInfo codes (0 Name, 1 Full, 2 Desit, 3 Point,
// 4 Unit, 5 Avr, 6 Max, 7 Min, 8 MaxDate, 9 MinDate, 10 Enable, 11 Warning, 12 Alarm, 13 AlarmH,
// 14 Stel, 15 Twa, 16 A1H, 17 LoFlag, 18 Ratio, 19 Full_l, 20 Desit_l, 21 Point_l, 22 Unit_l,
// 24 Pos, 26 LowerLimit), as the log records read and write them.
namespace ChannelFields {

constexpr qint32 CodeCount = 27;

// The field's value; a null variant for a code that names no field.
QVariant Get(const ChannelInfo& c, qint32 code);
// Writes the field of `code` as `mode` says; nothing for a code that names no field.
void Set(ChannelInfo& c, qint32 code, const QVariant& value, ChannelWrite mode);
// A header A channel block into its channel record: port, name, scales, units, ratio, position,
// and the channel enabled.
void FromHeader(ChannelInfo& c, const LogHeaders::HeaderChannel& block);

} // namespace ChannelFields
