/*
 * Two helpers for tests that drive a serial device. WaitForPortLock polls until the device opens,
 * closing it after each successful try. PortLockFile only works out where the lock file for a
 * device lies; it never creates or removes the file.
 */
#include "support/PtyPortLock.h"

#include "platform/EventWait.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPort>
#include <QStandardPaths>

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

QString PortLockFile(const QString& device)
{
    // Example: "/dev/pts/3" loses "/dev/", has its slashes turned into underscores and gets
    // "/LCK.." in front, giving "/LCK..pts_3".
    QString name = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    name.replace(u'/', u'_');
    name.prepend(QLatin1String("/LCK.."));
    const QString folders[] = {QStringLiteral("/var/lock"), QStringLiteral("/etc/locks"),
                               QStringLiteral("/var/spool/locks"), QStringLiteral("/var/spool/uucp"),
                               QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    // The first readable folder that already holds this file, or may be written, wins; the
    // temporary folder is tried last, and an empty string results when no folder qualifies.
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        if (info.isReadable() && (QFileInfo::exists(folder + name) || info.isWritable()))
            return folder + name;
    }
    return {};
}
