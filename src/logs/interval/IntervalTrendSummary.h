#pragma once

#include "logs/ChannelTable.h"

class clsInterval;

// The data view's summary of an opened interval trend or bar-hole log, 19 rows by 9 columns: the
// identity with the sampling period, the count of samples and events and the interval, then the
// channel titles, the statistics of channels with data (rows 9 to 13) and the set points of the
// enabled channels (rows 14 to 18). Columns 7 and 8 only repeat the identity values.
namespace IntervalTrendSummary {

constexpr int Cols = 9;
constexpr int Rows = 19;
constexpr qint32 IntervalKind = 1;
constexpr qint32 BarHoleKind = 9;
// The rows a bar-hole log hides: the average and the set points.
inline constexpr std::array<int, 6> BarHoleHiddenRows{9, 14, 15, 16, 17, 18};

// `kind` is the selection's log kind: 1 counts samples and events, any other kind shows dashes.
// A count past 32 bits is VbError 6.
ChannelTable::Table Build(const clsInterval& log, qint32 kind);

// " to " between start and end; the end is left out when it is the empty date.
QString PeriodText(const QDateTime& start, const QDateTime& end, bool afterLunchBreak);

} // namespace IntervalTrendSummary
