#include "link/LinkClock.h"

#include <QElapsedTimer>

namespace LinkClock {

qint32 TickCount()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<qint32>(static_cast<quint32>(clock.elapsed()));
}

}  // namespace LinkClock
