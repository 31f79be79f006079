#include "support/PtyPortLock.h"

#include "platform/EventWait.h"

#include <QSerialPort>

bool WaitForPortLock(const QString& device, int timeoutMs)
{
    QSerialPort port(device);
    return EventWait::WaitUntil(
        [&] {
            if (!port.open(QIODevice::ReadWrite))
                return false;
            port.close();
            return true;
        },
        timeoutMs);
}
