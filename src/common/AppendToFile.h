#pragma once

#include <QByteArray>
#include <QString>

// Adds `bytes` to the end of the file at `path` (made when missing) and waits until the disk holds
// them. When any write, the flush or the sync fails, the file is cut back to what it held before
// (a file this call made is removed), so a refused write never leaves half a line. Returns the
// reason of a failure (the system's text), or an empty text.
QString AppendToFile(const QString& path, const QByteArray& bytes);
