#pragma once

#include <QtGlobal>

// Back colour (0x00BBGGRR) of a table cell that shows a status or event code; 0 gives the cell no
// colour of its own. `marked` is the cell's current colour: a no-data or zero code greys a cell
// that already carries one. The data view tables and the trend detail window share this one rule.
qint32 GetStatusColor(qint32 code, qint32 marked);
