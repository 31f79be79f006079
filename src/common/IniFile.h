#pragma once

#include <QString>

class clsInstrument;
class IniWindowItems;

// The settings file QV-4820.ini in the start folder: tab-separated key lines with ";" comments. It
// fills the settings record gIniSettings(), the default instrument values and the main window's items.

// The path of the file in StartFolder.
QString IniFilePath();

// Reads the file, if there is one. Missing keys leave their values as they were; a value that cannot
// be kept (a number out of range, an unknown gas channel, a value the window refuses) ends the reading
// there, keeping what was applied so far. Reports nothing.
void ReadIniFile(clsInstrument& defaults, IniWindowItems& window);

// Rewrites the whole file from the same places. The new file replaces the old one only once it is
// completely written. A failure throws VbError to the caller.
void WriteIniFile(const clsInstrument& defaults, const IniWindowItems& window);

// Whether the file can keep `text` as a value: "'" and ";" would be taken as quote and comment
// characters when the file is read back. Where a font name or data folder is entered, a text that
// fails this is refused with IniUnkeepableTextMessage().
bool IniCanKeepText(const QString& text);
QString IniUnkeepableTextMessage(const QString& text);
