#pragma once

#include "logs/ChannelTable.h"

class clsAlarm;

// The data view's summary of an opened alarm trend log, 14 rows by 8 columns: the identity with the
// alarm's date and time, the sample count and interval, then the channel titles and the five set
// points of channels 0 to 5. Column 7 only repeats the identity values and is hidden with the
// untitled channels.
namespace AlarmTrendSummary {

constexpr int Cols = 8;
constexpr int Rows = 14;

ChannelTable::Table Build(const clsAlarm& log);

} // namespace AlarmTrendSummary
