#pragma once

#include <QString>

class ExportTextSource;
class QImage;

// The files of the data view's Export command. Each replaces the file at `path` only once the new
// one is complete: on a failure the old file stays as it was. Each returns the reason of a failure,
// or an empty text.

// The export text of `source`, as UTF-8 beginning with the byte-order mark, lines ended by CR LF:
// written line by line as the source makes them, or taken whole and written unchanged.
QString WriteExportTextFile(const QString& path, ExportTextSource& source, const QString& separator,
                            bool unitColumns, bool lineByLine);

// The name an Export command proposes: the last export's file with its extension replaced by
// `ext` (kept when it already ends so, in any case), or "Sample.<ext>" in `startFolder`.
QString ProposedExportName(const QString& lastExport, const QString& startFolder, const QString& ext);

// `image` as a Windows bitmap file.
QString WriteBitmapFile(const QString& path, const QImage& image);
