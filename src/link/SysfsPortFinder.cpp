/*
 * Finds tty devices by climbing from each sysfs tty entry to the first USB device above it and
 * comparing that device's idVendor and idProduct with the parsed VID/PID pair. The program's
 * default finder defers to the environment finder when QV4820_PORT is set.
 */
#include "link/SysfsPortFinder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString readId(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Reads at most 16 bytes, trimmed and lower-cased so that "EA60" and "ea60" compare equal; an
    // unreadable file gives an empty string, which matches no id.
    return QString::fromLatin1(f.read(16)).trimmed().toLower();
}

}  // namespace

SysfsPortFinder::SysfsPortFinder(QString sysfsRoot, QString devFolder)
    : m_root(std::move(sysfsRoot)), m_dev(std::move(devFolder))
{
}

QStringList SysfsPortFinder::FindPorts(const QString& deviceId) const
{
    static const QRegularExpression idPattern(QStringLiteral("^VID_([0-9A-F]{4})&PID_([0-9A-F]{4})$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch id = idPattern.match(deviceId.trimmed());
    if (!id.hasMatch())
        return {};
    const QString vendor = id.captured(1).toLower();
    const QString product = id.captured(2).toLower();
    // The root is made canonical so that resolved tty paths can be checked by prefix; a root that
    // does not exist yields no ports.
    const QString root = QFileInfo(m_root).canonicalFilePath();
    if (root.isEmpty())
        return {};

    QStringList ports;
    const QDir ttys(m_root + QStringLiteral("/class/tty"));
    for (const QString& name : ttys.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        // Virtual terminals have no device behind them.
        if (!QFileInfo::exists(ttys.filePath(name) + QStringLiteral("/device")))
            continue;
        // Up from the tty through its interface to the USB device that carries the ids.
        QString dir = QFileInfo(ttys.filePath(name)).canonicalFilePath();
        // Climbs parent directories while they stay inside the root. The first ancestor that has
        // an idVendor file decides, match or not, so the ids of a device further up are never
        // compared.
        while (dir.startsWith(root + u'/')) {
            if (QFileInfo::exists(dir + QStringLiteral("/idVendor"))) {
                if (readId(dir + QStringLiteral("/idVendor")) == vendor
                    && readId(dir + QStringLiteral("/idProduct")) == product)
                    ports << m_dev + u'/' + name;
                break;
            }
            // path() drops the last component, moving one directory up.
            dir = QFileInfo(dir).path();
        }
    }
    return ports;
}

QStringList DefaultPortFinder::FindPorts(const QString& deviceId) const
{
    // A value of only blanks counts as unset.
    if (!qEnvironmentVariable("QV4820_PORT").trimmed().isEmpty())
        return EnvironmentPortFinder().FindPorts(deviceId);
    return SysfsPortFinder().FindPorts(deviceId);
}
