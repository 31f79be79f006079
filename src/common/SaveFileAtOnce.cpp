#include "common/SaveFileAtOnce.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "platform/VbError.h"

namespace {

QString errorText(const std::exception& e)
{
    const auto* vb = dynamic_cast<const VbError*>(&e);
    return vb ? vb->Description() : QString::fromLocal8Bit(e.what());
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A device that said nothing of a refused write still gets a reason to show.
QString reasonOf(const QFileDevice& file)
{
    const QString text = file.errorString();
    return text.isEmpty() || file.error() == QFileDevice::NoError ? systemText(EIO) : text;
}

} // namespace

QString RefusedWriteReason(QFileDevice& file)
{
    // The system is asked itself first: a buffered write that the disk took only in part leaves the
    // device with an error but no reason of its own ("Unknown error").
    if (file.handle() >= 0 && ::write(file.handle(), "\n", 1) < 0)
        return systemText(errno);
    if (file.error() == QFileDevice::NoError && file.write("\n", 1) == 1)
        file.flush();
    return reasonOf(file);
}

QString FlushToDisk(QFileDevice& file)
{
    if (!file.flush())
        return RefusedWriteReason(file);
    // Some file systems take a file that is not theirs to sync: nothing to wait for there.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return systemText(errno);
    return {};
}

QString SaveFileAtOnce(const QString& path, const std::function<bool(QIODevice& out)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    try {
        if (!write(file))
            return RefusedWriteReason(file);
    } catch (const std::exception& e) {
        return errorText(e); // the unfinished file is dropped with `file`
    }
    // The commit flushes the last buffered bytes itself but may still report success when they
    // did not fit on the disk; so they are flushed and synced first, while the old file stands.
    if (const QString failure = FlushToDisk(file); !failure.isEmpty())
        return failure;
    if (!file.commit())
        return reasonOf(file);
    return {};
}

QString PutFileInPlace(const QString& partPath, const QString& path)
{
    QString failure;
    QFile part(partPath);
    if (!part.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        failure = part.errorString();
    else
        failure = FlushToDisk(part);
    part.close();
    // rename() replaces the old file in one step, so there is no moment without either file.
    if (failure.isEmpty() && std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(path).constData()) != 0)
        failure = systemText(errno);
    if (!failure.isEmpty())
        QFile::remove(partPath);
    return failure;
}
