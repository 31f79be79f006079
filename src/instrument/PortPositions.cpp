/*
 * Other channels lying between the old and new 1-based places step one toward the gap: a move from
 * 2 to 5 takes 3, 4 and 5 to 2, 3 and 4.
 */
#include "instrument/PortPositions.h"

#include "instrument/clsInstrument.h"

void ShiftPositions(clsInstrument& inst, qint16 movedChannel, qint16 newPos, qint16 oldPos)
{
    for (qint16 e = 0; e <= 5; ++e) {
        if (e == movedChannel)
            continue;
        const int p = inst.PortCh(e) + 1;
        if (newPos > oldPos) {
            if (oldPos < p && p <= newPos)
                inst.setPortCh(e, qint16(inst.PortCh(e) - 1));
        } else if (newPos <= p && p < oldPos) {
            inst.setPortCh(e, qint16(inst.PortCh(e) + 1));
        }
    }
}
