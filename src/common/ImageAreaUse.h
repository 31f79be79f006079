#pragma once

#include <QString>
#include <QtGlobal>

// Whether the instrument wrote anything into one area of a memory image file: a byte other than
// erased memory (0xFF) from `first` to `last` (both inclusive). A byte past the end of the file
// reads as erased. VbError 53 when the file is missing, 75 when it cannot be read.
bool ImageAreaWritten(const QString& path, qint32 first, qint32 last);
