#pragma once

#include <QDateTime>
#include <QString>

// The communication log's earlier runs are kept as "SerialLog1.log" (the last run) to "SerialLog9.log"
// (the oldest) in the start folder; a download that found a faulty record keeps its log in
// "ErrorLogs/SerialLog_<yyyyMMdd_HHmmss>.log".
namespace SerialLogRotation {

// Moves every generation up by one, oldest first, then the current log to generation 1; a missing
// generation leaves a gap that moves up with the others. A target that cannot be deleted within
// `waitMs`, or a rename that fails, stops the rotation there: the generations already moved stay moved.
// Returns false in that case, with `problem` naming the file.
bool Rotate(const QString& startFolder, int waitMs = 3000, QString* problem = nullptr);

// Deletes `path` and waits, up to `waitMs`, until it is gone (running the event loop when
// `processEvents`). True when no file is left.
bool DeleteAndWait(const QString& path, int waitMs, bool processEvents);

// Copies the current log into "ErrorLogs" under the time stamp of `now`, making the folder when
// missing; a copy of the same second is replaced (it is the same log, grown since). The log stays
// where it is, so the rest of the run follows it. Failures are ignored. Returns the copy's path, or
// "" when nothing was copied.
QString Archive(const QString& startFolder, const QDateTime& now = QDateTime::currentDateTime());

// The path of generation n (0: the current log).
QString GenerationPath(const QString& startFolder, int n);

}  // namespace SerialLogRotation
