#pragma once

#include <QString>
#include <QtGlobal>

class clsInstrument;

// The column label of an instrument's gas channel: its name with full scale and unit in brackets,
// "" for a channel named by ten dashes, "----(---)" for none.
QString GasNameUnitOf(const clsInstrument* record, qint16 gas);
