#pragma once

class clsInstrument;

// The default gas table: the record that the settings file's default keys and the main window's
// defaults fill, standing in for an instrument while none is connected. Created on first use.
clsInstrument& InstrumentDefaults();
// Gives the defaults record its start values again (tests).
void resetInstrumentDefaults();
