#pragma once

#include <QString>

// Writes the raw-data file of a reloaded trend: `text` in the ANSI code page, as "<log name>.csv"
// in the start folder, replacing an older one. Throws VbError when the file cannot be written.
void WriteRawDataFile(const QString& logName, const QString& text);
