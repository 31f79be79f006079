/*
 * Picks a kind from channel records 3 and 1 and the second reading row; 0 when there are fewer
 * than two readings or neither case applies.
 */
#include "logs/leak/LeakKind.h"

#include "logs/leak/clsLeak.h"

qint16 GetLeakKind(const clsLeak& log)
{
    if (log.LeakCount() <= 1)
        return 0;
    if (log.GasListInfo(3, 10).toBool() && log.GasValue(1, 3) != -10254.0f)
        return 1;
    if (log.GasListInfo(1, 10).toBool() && log.GasValue(1, 1) != -10254.0f)
        return 2;
    return 0;
}
