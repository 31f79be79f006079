#pragma once

#include <QString>

// Tells the user that the file at `path` was not written, and why; the old file is unchanged.
void ReportFileNotWritten(const QString& path, const QString& reason);
