#pragma once

#include <QtGlobal>

class clsInstrument;
class Recordset;

// Copies the instrument identity and channel set-up stored with a log (its Log_head row) into an
// instrument record, so the pages that show the connected instrument can show it as it was when
// the log was recorded. Values go straight into the fields: no change flag moves.
class LogHeaderLoader
{
public:
    // Channels whose columns are all empty in the row are cleared, so no earlier instrument's
    // channel shows through.
    static void Load(clsInstrument& inst, const Recordset& row);
};
