#pragma once

#include <QString>
#include <functional>

class QIODevice;

// Replaces the file at `path` only once the new one is complete: `write` fills a temporary file
// beside it (returning false when a write failed), which is renamed over the old file at the end.
// On a failure the old file stays as it was and no temporary file is left. Returns the reason of
// a failure, or an empty text. An exception that `write` throws ends the write the same way.
QString SaveFileAtOnce(const QString& path, const std::function<bool(QIODevice& out)>& write);
