#pragma once

#include <QDateTime>
#include <QString>

// Times the link writes: the system tick count of the last line activity and the "General Date" form of
// its log lines.
namespace LinkClock {

// Milliseconds of a monotonic clock, wrapping like a 32-bit tick count.
qint32 TickCount();

// Short date and long time of the user's locale; the time is left out at midnight.
QString GeneralDate(const QDateTime& when);

}  // namespace LinkClock
