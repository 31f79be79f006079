#pragma once

#include "common/IniFile.h"

class clsInstrument;
class IniWindowItems;

// The settings file QV-4820.ini with the default instrument's lines (DefaultValue1, DefaultValue2,
// GasInst): the rest of the file is read and written by common/IniFile.h.

// Reads the file, if there is one, into the settings record, the default instrument and the main
// window's items. Missing keys leave their values as they were; a line with a value that cannot be
// kept (a number out of range, an unknown gas channel, a value the font or the window refuses) is
// skipped whole and the reading goes on. Returns the skipped lines for the caller to report.
IniSkippedLines ReadIniFile(clsInstrument& defaults, IniWindowItems& window);

// Rewrites the whole file from the same places. The new file replaces the old one only once it is
// completely written. A failure throws VbError to the caller.
void WriteIniFile(const clsInstrument& defaults, const IniWindowItems& window);
