#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QString>

// Trend files: one per stored interval or alarm trend log, fixed 42-byte records (one per sample
// index, counted from 1), little-endian:
//   0  double  time of the sample as a day number
//   8  8 x float  value of gas 1 to 8; 0.0 = nothing written, -20000.0 = a true zero
//   40 uint16  range bits, bit g-1 set = gas g in its second range (only ever ORed in)
// The log kinds open and close the files; these routines only position, read and write.
namespace TrendFile {
constexpr qint64 RecordSize = 42;
constexpr float Unwritten = 0.0f;
constexpr float TrueZero = -20000.0f;
constexpr float NoData = -10000.0f;
} // namespace TrendFile

// Writes one gas's value and the time into record `recNo` and ORs `flagBits` into its range word.
// The file must be open for reading and writing; a failure is VbError to the caller.
void WriteTrendValue(qint32 recNo, QFileDevice& file, qint16 gas, float value, const QDateTime& dt, qint16 flagBits);

// The same on a copy of the file's records held in memory (grown with zero bytes as needed), for
// writers that amend many cells of one file; `day` is the sample time as a day number.
void WriteTrendValue(qint32 recNo, QByteArray& records, qint16 gas, float value, double day, qint16 flagBits);

// Reads one gas's value (-10000 when nothing was written) and its range flag from record `recNo`.
void ReadTrendValue(qint32 recNo, QFileDevice& file, qint16 gas, float& value, bool& flag);

// The log name with every character that cannot stand in a file name replaced by "_".
QString SafeFileName(const QString& name);

// TrendDataFolder/yy/mm/<safe name>.Das for a log whose FolderID is "mm/yy".
QString TrendFilePath(const QString& folderId, const QString& names);

// The trend file of a stored log (folder and name from stored values) when it lies in a folder
// inside `root`, links resolved; empty otherwise (or without a root or a name).
QString TrendFileInside(const QString& root, const QString& folderId, const QString& names);

// Deletes a folder of trend files with its contents, as far as it can, and never reports an error.
// Only the trend root itself or a folder inside it is touched; links are removed, never followed.
void DeleteFolder(const QString& path);
