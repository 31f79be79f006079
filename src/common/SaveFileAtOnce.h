#pragma once

#include <QString>
#include <functional>

class QFileDevice;
class QIODevice;

// Replaces the file at `path` only once the new one is complete: `write` fills a temporary file
// beside it (returning false when a write failed), which is renamed over the old file at the end.
// Every write, the flush of what is still buffered and the sync to the disk are checked before the
// rename, so a disk that refuses any of them leaves the old file as it was and no temporary file.
// Returns the reason of a failure (the system's text, such as "No space left on device"), or an
// empty text. An exception that `write` throws ends the write the same way.
QString SaveFileAtOnce(const QString& path, const std::function<bool(QIODevice& out)>& write);

// Puts the finished file `partPath` (written beside `path` by someone else) in place of `path`:
// synced to the disk, then renamed over the old file in one step. On a failure `partPath` is
// removed and the old file stays; returns the reason, or an empty text.
QString PutFileInPlace(const QString& partPath, const QString& path);

// Pushes what `file` still buffers to the disk and waits until the disk holds it; the reason of a
// failure, or an empty text. A disk that is full often says so only here. After a failure the
// file's end is undefined: callers drop the file or cut it back.
QString FlushToDisk(QFileDevice& file);

// Why a write to `file` came back short. A write cut short by a full disk leaves no error on the
// device when part of it fitted; one more byte, which cannot fit, makes the system say why. Only
// for a file that is dropped or cut back afterwards.
QString RefusedWriteReason(QFileDevice& file);
