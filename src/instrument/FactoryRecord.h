#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class clsInstrument;

// The factory record file: one comma-separated line of an instrument's settings per read, appended
// to a file that the program never reads back. 84 columns: 30 of the instrument, then nine per gas
// channel 0 to 5.
namespace FactoryRecord {

inline constexpr int Columns = 84;

// "QV-4820_Setting<suffix>.csv" inside `startFolder`.
QString FilePath(const QString& startFolder, const QString& suffix);

// The captions of the header line, in the loaded string table's language.
QStringList Header();

// The fields of the record line of `instrument`, read at the PC time `now`.
QStringList Fields(const clsInstrument& instrument, const QDateTime& now);

// The fields joined by "," (no line end); a field holding ",", '"' or a line break is quoted.
QString JoinLine(const QStringList& fields);

// Appends the record line of `instrument` to `path`, with the header first when the file is new;
// false with `problem` set when the file could not be created or written.
bool Append(const QString& path, const clsInstrument& instrument, const QDateTime& now, QString* problem = nullptr);

} // namespace FactoryRecord
