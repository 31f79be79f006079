#pragma once

#include <QString>

// The communication log SerialLog.log in the start folder: one line "hh:nn:ss text" per call.
// The exchange never depends on the log: a file that cannot be opened loses the line, nothing more.
namespace SerialLog {

// The log file of `startFolder`.
QString FilePath(const QString& startFolder);

// Appends "hh:nn:ss " + text + CR LF to the log file of `startFolder`; false when it could not be written.
bool Append(const QString& startFolder, const QString& text);

}  // namespace SerialLog
