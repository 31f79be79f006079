#pragma once

#include <QVariant>

#include "logs/LogChannel.h"

// A channel record's fields by the selector codes of GasListInfo, shared by the trend records:
// 0 Name, 1 Full, 2 Desit, 3 Point, 4 Unit, 5 Avr, 6 Max, 7 Min, 8 MaxDate, 9 MinDate, 10 Enable,
// 11 Warning, 12 Alarm, 13 AlarmH, 14 Stel, 15 Twa, 16 A1H, 17 LoFlag, 18 Ratio, 19 Full_l,
// 20 Desit_l, 21 Point_l, 22 Unit_l, 24 Pos, 26 LowerLimit. The caller checks the channel number.
namespace ChannelFields {

// The field of the code; Null for a code that names none.
QVariant Get(const ChannelInfo& c, qint32 Types);
// Guarded codes (1-3, 5-9, 11-15) take only numbers or dates and ignore the rest; the others
// convert and fail with VbError 13 (or 6) when the value does not convert. Unknown codes do nothing.
void Set(ChannelInfo& c, qint32 Types, const QVariant& value);

} // namespace ChannelFields
