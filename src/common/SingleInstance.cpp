/*
 * Builds the lock file path from the given folder, or the default one, and takes the lock without
 * waiting.
 */
#include "common/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& folder)
    : m_lock(QDir(folder.isEmpty() ? DefaultFolder() : folder).filePath(QStringLiteral("QV-4820.lock")))
{
    m_lock.setStaleLockTime(0);  // only a dead holder makes the lock stale, never its age
}

QString SingleInstance::DefaultFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

bool SingleInstance::TryAcquire()
{
    // Asking isLocked first means a second call from the copy that holds the lock succeeds without
    // locking again.
    return m_lock.isLocked() || m_lock.tryLock(0);
}
