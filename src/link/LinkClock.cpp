#include "link/LinkClock.h"

#include <QElapsedTimer>

namespace LinkClock {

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
    return static_cast<qint32>(static_cast<quint32>(Milliseconds()));
}

}  // namespace LinkClock
