#include "link/SerialLog.h"

#include <QDir>
#include <QFile>
#include <QTime>

namespace SerialLog {

QString FilePath(const QString& startFolder)
{
    if (startFolder.isEmpty())
        return QStringLiteral("SerialLog.log");
    return QDir(startFolder).filePath(QStringLiteral("SerialLog.log"));
}

bool Append(const QString& startFolder, const QString& text)
{
    QFile file(FilePath(startFolder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QString line = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + u' ' + text + QStringLiteral("\r\n");
    // Written at once, so a line the disk does not take is reported, not lost in the close.
    const QByteArray bytes = line.toUtf8();
    return file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace SerialLog
