#pragma once

#include <QtGlobal>

class clsInstrument;

// Display positions of the channels 0 to 5 (PortCh, 0-based).
// A channel moved from oldPos to newPos (both 1-based): the other channels between the two places close
// up behind it, so six distinct positions stay distinct. The moved channel's own PortCh is the caller's.
void ShiftPositions(clsInstrument& inst, qint16 movedChannel, qint16 newPos, qint16 oldPos);
