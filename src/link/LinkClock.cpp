/*
 * Runs one monotonic millisecond clock, started at first use, and a 32-bit tick view of it that a
 * test can pin.
 */
#include "link/LinkClock.h"

#include <QElapsedTimer>

#include <optional>

namespace LinkClock {

namespace {

std::optional<qint32>& pinned()
{
    static std::optional<qint32> tick;
    return tick;
}

}  // namespace

qint64 Milliseconds()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

qint32 TickCount()
{
    if (pinned())
        return *pinned();
    // Keeps the low 32 bits; past 2^31 ms the tick turns negative.
    return static_cast<qint32>(static_cast<quint32>(Milliseconds()));
}

void PinTickCount(qint32 tick)
{
    pinned() = tick;
}

void UnpinTickCount()
{
    pinned().reset();
}

}  // namespace LinkClock
