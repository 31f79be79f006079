#pragma once

#include <QHash>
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

// Handlers of further keys (upper case), called for a line whose key the program's table lacks.
using IniLineHandlers = QHash<QString, std::function<void(const IniRead::IniLine&, IniSettings&)>>;
// Reads the file, if there is one, into the settings record, the window's items and `more`. Missing
// keys leave their values as they were; a value that cannot be kept ends the reading there, keeping
// what was applied so far. Reports nothing.
void ReadIniFileLines(IniWindowItems& window, const IniLineHandlers& more);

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
