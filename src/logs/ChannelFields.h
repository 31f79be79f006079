#pragma once

#include <QVariant>

#include "logs/LogChannel.h"
#include "logs/LogHeaders.h"

// The channel record of a log as its code accessors (GasListInfo) and its header decoders see it.
namespace ChannelFields {

// The field under its selector code: 0 Name, 1 Full, 2 Desit, 3 Point, 4 Unit, 5 Avr, 6 Max,
// 7 Min, 8 MaxDate, 9 MinDate, 10 Enable, 11 Warning, 12 Alarm, 13 AlarmH, 14 Stel, 15 Twa,
// 16 A1H, 17 LoFlag, 18 Ratio, 19 Full_l, 20 Desit_l, 21 Point_l, 22 Unit_l, 24 Pos, 25 PRange,
// 26 LowerLimit; Null for any other code.
QVariant Read(const ChannelInfo& c, qint32 code);
// Writes the field under its code, each value as the trend logs take it (numbers through the
// locale, a number field only from a value that reads as one where the code says so); codes 23 and
// 25 and codes of no field write nothing.
void Write(ChannelInfo& c, qint32 code, const QVariant& value);

// A channel block of header A, with the channel marked present.
void FromHeaderA(ChannelInfo& c, const LogHeaders::HeaderChannel& b);
// An alarm-point block of header B: the points scaled by the channel's resolutions, a LoFlag bit
// for each of the first five given in the second range, and the A-1H flag.
void FromAlarmPoints(ChannelInfo& c, const LogHeaders::AlarmPointBlock& b);
// The H2 block of header B: its full scale, resolution, decimal places and unit, and the combined
// channel "H2_CO-H2" it makes of `c`, whose second range is its own main range.
void FromH2Block(ChannelInfo& c, const LogHeaders::H2Block& b, float& full, float& desit, qint16& point,
                 QString& unit);

} // namespace ChannelFields
