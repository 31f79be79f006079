/*
 * Keeps the communication log's history. GenerationPath names the current log and its nine
 * numbered generations. Rotate shifts them up, using DeleteAndWait to clear each target first, and
 * Archive copies the current log into ErrorLogs under a time stamp. Only Rotate moves the current
 * log, to generation 1; Archive leaves it in place.
 */
#include "link/SerialLogRotation.h"

#include "link/SerialLog.h"
#include "platform/EventWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <filesystem>
#include <system_error>

namespace SerialLogRotation {

QString GenerationPath(const QString& startFolder, int n)
{
    if (n == 0)
        return SerialLog::FilePath(startFolder);
    const QString name = QStringLiteral("SerialLog%1.log").arg(n);
    return startFolder.isEmpty() ? name : QDir(startFolder).filePath(name);
}

bool DeleteAndWait(const QString& path, int waitMs, bool processEvents)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // The existence check comes first, so a missing file succeeds at once, and a waitMs of 0
        // still gets one removal attempt.
        if (!QFileInfo::exists(path))
            return true;
        QFile::remove(path);
        if (!QFileInfo::exists(path))
            return true;
        if (clock.elapsed() >= waitMs)
            return false;
        if (processEvents)
            EventWait::ProcessEventsFor(50);
        else
            QThread::msleep(50);
    }
}

bool Rotate(const QString& startFolder, int waitMs, QString* problem)
{
    // Runs from generation 8 into 9 down to the current log into 1, so each target has already
    // been moved out of the way. The exception is generation 9, whose file is deleted and lost.
    for (int n = 9; n >= 1; --n) {
        const QString source = GenerationPath(startFolder, n - 1);
        const QString target = GenerationPath(startFolder, n);
        if (!QFileInfo::exists(source))
            continue;
        if (!DeleteAndWait(target, waitMs, false) || !QFile::rename(source, target)) {
            if (problem)
                *problem = QFileInfo::exists(target) ? target : source;
            return false;
        }
    }
    return true;
}

QString Archive(const QString& startFolder, const QDateTime& now)
{
    const QString folder = startFolder.isEmpty() ? QStringLiteral("ErrorLogs") : QDir(startFolder).filePath(QStringLiteral("ErrorLogs"));
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        return {};  // no copy without its folder; the log stays
    const QString source = SerialLog::FilePath(startFolder);
    const QString target = QDir(folder).filePath(
        QStringLiteral("SerialLog_") + now.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".log"));
    if (!QFileInfo::exists(source))
        return {};
    // Copied whole under a passing name, then put in place in one step: a failure leaves any earlier
    // copy as it was.
    const QString part = target + QStringLiteral(".part");
    // A part file left by an earlier failed copy is removed first, since QFile::copy does not
    // overwrite.
    QFile::remove(part);
    if (!QFile::copy(source, part))
        return {};
    std::error_code error;
    std::filesystem::rename(part.toStdString(), target.toStdString(), error);
    if (error) {
        QFile::remove(part);
        return {};
    }
    return target;
}

}  // namespace SerialLogRotation
