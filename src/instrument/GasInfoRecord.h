#pragma once

#include <QString>
#include <QtGlobal>

class clsInstrument;

// The 56-character record the instrument sends per gas channel (short name, name, full scales,
// resolutions, units, range code, sensor type).

// The text that clears a channel instead of filling it: exactly 25 "*".
QString GasInfoClearRequest();

// Reads one gas record into channel `gas` of `inst` through its setters (so their change flags rise),
// or clears the channel for the clear request. A field that does not convert is a type mismatch for
// the caller; the fields before it keep their new values.
void SetGasInfo(const QString& text, clsInstrument& inst, qint16 gas);
