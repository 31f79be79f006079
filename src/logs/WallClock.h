#pragma once

#include <QDateTime>

// The instrument's times are wall-clock times, counted here in seconds since 1899-12-30 00:00: the
// seconds of a sample are added to the clock reading, whatever the local daylight-saving rules say.
namespace WallClock {

qint64 Seconds(const QDateTime& wall);
QDateTime Time(qint64 seconds);
// The day number of a wall-clock second, exactly as the date of that second converts; the fast
// form computes it directly for seconds from day 0 on.
double DayNumber(qint64 seconds);
double FastDayNumber(qint64 seconds);

} // namespace WallClock
