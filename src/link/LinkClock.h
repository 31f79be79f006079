#pragma once

#include <QtGlobal>

// The system tick count of the last line activity.
namespace LinkClock {

// Milliseconds of a monotonic clock, wrapping like a 32-bit tick count.
qint32 TickCount();
// The same clock without the wrap.
qint64 Milliseconds();

// TickCount() keeps `tick` until Unpin(): how long the line has been quiet is then exactly what a
// test sets, whatever else runs on the machine. Milliseconds() goes on (waits need it to).
void PinTickCount(qint32 tick);
void UnpinTickCount();

}  // namespace LinkClock
