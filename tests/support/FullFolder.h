#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A folder on a disk that refuses writes, as a station meets a full disk. Where the machine allows
// a mount (root), it is a small tmpfs of its own, filled by fill(room) until only `room` bytes are
// left, so writes fail as they do there ("No space left on device"), part way through a file too.
// Elsewhere fill() makes the folder refuse every new file instead (no write permission), which a
// test sees as the same failure with no room at all. refuses() tells whether either worked (a root
// without the right to mount has neither); a test without it skips.
class FullFolder
{
public:
    FullFolder();
    ~FullFolder();
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // A real small disk (else the permission stand-in).
    bool mounted() const { return m_mounted; }

    // Writes a file while the folder still takes it; false when it could not.
    bool put(const QString& name, const QByteArray& bytes);
    // Leaves `room` bytes free (rounded up to whole pages) on the small disk; the stand-in takes
    // no new file at all.
    void fill(qint64 room = 0);
    // Gives the folder its room back: the filler goes, the stand-in takes files again.
    void empty();
    // A new file in the folder is refused right now.
    bool refuses() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
