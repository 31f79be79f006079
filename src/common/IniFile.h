#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class IniWindowItems;
struct IniSettings;
namespace IniRead { class IniLine; }
namespace IniWrite { class IniLines; }

// The settings file QV-4820.ini in the start folder: tab-separated key lines with ";" comments. It
// fills the settings record gIniSettings(), the default instrument values and the main window's items.

// The path of the file in StartFolder.
QString IniFilePath();

// The default instrument's lines are read and written in instrument/InstrumentIniLines.h
// (ReadIniFile, WriteIniFile), which hand their keys to these two.

// Handlers of further keys (upper case), called for a line whose key the program's table lacks. A
// handler that throws has the line skipped: it must leave what it owns as it was (the settings
// record is put back by the reader).
using IniLineHandlers = QHash<QString, std::function<void(const IniRead::IniLine&, IniSettings&)>>;

// A line of the file that was skipped because it could not be kept: a value out of its range or
// refused, a line far longer than any the file holds, or control characters (a damaged file).
struct IniSkippedLine
{
    int number = 0;  // 1 for the first line
    QString key;  // as the line gives it, made printable and cut short
    bool operator==(const IniSkippedLine&) const = default;
};
using IniSkippedLines = QList<IniSkippedLine>;

// Reads the file, if there is one, into the settings record, the window's items and `more`. Missing
// keys leave their values as they were. A line that cannot be kept is skipped whole: its settings
// keep the values they had, and the reading goes on with the next line. Returns the skipped lines.
IniSkippedLines ReadIniFileLines(IniWindowItems& window, const IniLineHandlers& more);

// One line of text naming the file and the skipped lines with their keys, for a message or the
// communication log.
QString IniSkippedLinesMessage(const IniSkippedLines& skipped);

// Writes the default instrument's lines at their place in the file.
using IniInstrumentLines = std::function<void(IniWrite::IniLines&, const IniSettings&)>;
// Rewrites the whole file. The new file replaces the old one only once it is completely written. A
// failure throws VbError to the caller.
void WriteIniFileLines(const IniWindowItems& window, const IniInstrumentLines& instrumentLines);

// Whether the file can keep `text` as a value: "'" and ";" would be taken as quote and comment
// characters when the file is read back. Where a font name or data folder is entered, a text that
// fails this is refused with IniUnkeepableTextMessage().
bool IniCanKeepText(const QString& text);
QString IniUnkeepableTextMessage(const QString& text);
