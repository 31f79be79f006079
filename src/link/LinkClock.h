#pragma once

#include <QtGlobal>

// The system tick count of the last line activity.
namespace LinkClock {

// Milliseconds of a monotonic clock, wrapping like a 32-bit tick count.
qint32 TickCount();
// The same clock without the wrap.
qint64 Milliseconds();

}  // namespace LinkClock
