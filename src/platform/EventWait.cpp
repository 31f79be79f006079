#include "platform/EventWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace EventWait {

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    if (condition())
        return true;
    QElapsedTimer clock;
    clock.start();
    // A short periodic timer wakes the loop so that a condition changed by something other than an
    // event (another thread, a flag set by the check itself) and the time-out are both seen.
    QTimer wake;
    wake.setInterval(5);
    wake.start();
    QTimer deadline;
    if (timeoutMs >= 0) {
        deadline.setSingleShot(true);
        deadline.start(timeoutMs);
    }
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (condition())
            return true;
        if (timeoutMs >= 0 && clock.elapsed() >= timeoutMs)
            return false;
    }
}

void ProcessEventsFor(int ms)
{
    WaitUntil([] { return false; }, ms < 0 ? 0 : ms);
}

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace EventWait
