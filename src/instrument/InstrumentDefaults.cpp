#include "instrument/InstrumentDefaults.h"

#include "instrument/clsInstrument.h"

// Keeps one default instrument record, built on first call. The reset assigns a new record to it,
// so references held elsewhere stay valid.
clsInstrument& InstrumentDefaults()
{
    static clsInstrument defaults;
    return defaults;
}

void resetInstrumentDefaults()
{
    InstrumentDefaults() = clsInstrument();
}
