/*
 * Takes an exclusive, non-blocking operating-system lock on the lock file and records the holder
 * in it. Take opens or creates the file, locks it, checks the locked descriptor still names the
 * path, then truncates it and writes computer and user as two CRLF-ended lines. When the lock is
 * held elsewhere, readHolder reads those lines instead. The descriptor in m_fd is the lock: Close
 * drops it, Release unlinks the file first, and the destructor only closes.
 */
#include "common/DatabaseLock.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True when descriptor and path name the same inode on the same device; a failed stat on either,
// such as a path deleted after the open, counts as different.
bool sameFile(int fd, const QByteArray& path)
{
    struct stat open {};
    struct stat named {};
    if (::fstat(fd, &open) != 0 || ::stat(path.constData(), &named) != 0)
        return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Loops because write may store fewer bytes than asked; a signal-interrupted call is retried, any
// other error gives false.
bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

}  // namespace

DatabaseLock::~DatabaseLock()
{
    Close();
}

QString DatabaseLock::PathFor(const QString& dataBasePath)
{
    return dataBasePath.left(dataBasePath.size() - 4) + QStringLiteral(".LCK");
}

QString DatabaseLock::ComputerName()
{
    return QSysInfo::machineHostName();
}

QString DatabaseLock::UserName()
{
    return qEnvironmentVariable("USER");
}

DatabaseLock::Result DatabaseLock::Take(const QString& path, const QString& computer, const QString& user)
{
    Close();
    m_path = path;
    m_holderComputer.clear();
    m_holderUser.clear();
    const QByteArray native = QFile::encodeName(path);
    // A holder that shuts down deletes the file it holds; a file we opened just before that is no
    // longer the lock file, so open it again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return Result::Unwritable;
        // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) {
                readHolder();
                return Result::Held;
            }
            return Result::Unwritable;
        }
        if (!sameFile(fd, native)) {
            ::close(fd);
            continue;
        }
        // Truncating first keeps no tail of an earlier holder's longer lines.
        const QByteArray lines = (computer + QStringLiteral("\r\n") + user + QStringLiteral("\r\n")).toUtf8();
        if (::ftruncate(fd, 0) != 0 || !writeAll(fd, lines)) {
            ::close(fd);
            return Result::Unwritable;
        }
        m_fd = fd;
        return Result::Taken;
    }
    return Result::Unwritable;
}

void DatabaseLock::readHolder()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The holder may be writing its lines at this moment: what is there is shown, missing lines stay "".
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Splitting on '\n' and dropping '\r' turns "PC\r\nann\r\n" into "PC" and "ann"; a missing
    // line gives "".
    auto line = [&](int i) { return i < lines.size() ? QString::fromUtf8(lines.at(i)).remove(u'\r') : QString(); };
    m_holderComputer = line(0);
    m_holderUser = line(1);
}

void DatabaseLock::Close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool DatabaseLock::Release()
{
    if (m_fd < 0)
        return false;
    // Unlinking while locked makes a waiting Take that opened this file see it no longer matches
    // the path, so it retries.
    const bool deleted = ::unlink(QFile::encodeName(m_path).constData()) == 0;
    Close();
    return deleted;
}
