/*
 * Reads SerialLog.log from a folder as UTF-8, splits it at CR LF, drops empty lines and strips the
 * first nine characters (the time stamp) of each line; it returns none when the file cannot be
 * opened.
 */
#include "support/SerialLogLines.h"

#include <QDir>
#include <QFile>

QStringList SerialLogLines(const QString& folder)
{
    QFile f(QDir(folder).filePath(QStringLiteral("SerialLog.log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (QString& l : lines)
        l = l.mid(9);
    return lines;
}
