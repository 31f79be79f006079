/*
 * Gives a test a folder that refuses writes. The constructor tries to mount a 1 MiB tmpfs with
 * mode 0700 over the temporary folder, and m_mounted records whether that worked. fill() then
 * either packs that disk with a filler file or, without the mount, takes away the folder's write
 * permission. empty() undoes whichever was done, and the destructor calls it before detaching the
 * mount. refuses() checks the outcome by creating, writing and syncing a probe file.
 */
#include "FullFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kDiskSize = 1024 * 1024;
// The filler grows and shrinks in whole pages of this size, and `room` is rounded up to a multiple
// of it.
constexpr qint64 kPage = 4096;
const char* const kFiller = ".filler";

} // namespace

FullFolder::FullFolder()
{
    const QByteArray options = "size=" + QByteArray::number(kDiskSize) + ",mode=0700";
    // Mounting needs the right to mount, so it fails for most users; the folder then stays an
    // ordinary directory and m_mounted stays false.
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) == 0;
}

FullFolder::~FullFolder()
{
    empty();
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool FullFolder::put(const QString& name, const QByteArray& bytes)
{
    QFile f(filePath(name));
    // A short write or a failed flush both give false, so a file cut off part way by a full disk
    // counts as not written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

void FullFolder::fill(qint64 room)
{
    if (!m_mounted) {
        ::chmod(QFile::encodeName(path()).constData(), 0500);
        return;
    }
    // Written with the system's calls, unbuffered, so the filler ends exactly where the disk did.
    const int fd = ::open(QFile::encodeName(filePath(kFiller)).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return;
    const QByteArray block(int(kPage), '\0');
    // Each zero page is appended until write returns 0 or -1, which on a full tmpfs is the "No
    // space left on device" error.
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // Frees `room` rounded up to whole pages. For example, room 5000 becomes 8192, so two pages of
    // the filler go; room 0 frees nothing and the disk stays full. A filler smaller than the
    // amount is cut to 0.
    const off_t keep = std::max<off_t>(0, size - off_t((room + kPage - 1) / kPage * kPage));
    if (::ftruncate(fd, keep) != 0) {
        // the disk stays full, a test then fails on its own expectations
    }
    ::close(fd);
}

void FullFolder::empty()
{
    if (m_mounted)
        QFile::remove(filePath(kFiller));
    else
        ::chmod(QFile::encodeName(path()).constData(), 0700);
}

bool FullFolder::refuses() const
{
    const QByteArray probe = QFile::encodeName(filePath(".probe"));
    // O_EXCL also fails when a .probe file is already there, and that is reported as refused too.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return true;
    const bool written = ::write(fd, "x", 1) == 1 && ::fsync(fd) == 0;
    ::close(fd);
    ::unlink(probe.constData());
    return !written;
}
