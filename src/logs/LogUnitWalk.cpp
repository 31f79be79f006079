/*
 * Reads an area of the memory image unit by unit, starting from any unit and wrapping round to the
 * area's start. Each unit passes the kind's used test before the visitor sees its offset and
 * bytes. An area with no units, or with a unit size outside 1 to 32767, is not walked at all.
 */
#include "logs/LogUnitWalk.h"

#include "common/modBinaryDump.h"
#include "logs/LogHeaders.h"

namespace LogUnitWalk {

bool StartsWithMark(const QByteArray& unit)
{
    return LogHeaders::HasMark(unit, 0);
}

bool NotErased(const QByteArray& unit)
{
    // A one-byte unit counts as used unless its byte is 0xFF; an empty unit never does.
    if (unit.size() < 2)
        return !unit.isEmpty() && quint8(unit[0]) != 0xFF;
    return !(quint8(unit[0]) == 0xFF && quint8(unit[1]) == 0xFF);
}

qint32 Walk(const MemoryImage& image, const Area& area, const UsedTest& used, const Visitor& visit, qint32 first,
            qint32 units)
{
    if (area.Count <= 0 || area.Size <= 0 || area.Size > 32767)
        return 0;
    if (units < 0 || units > area.Count)
        units = area.Count;
    // Negative starts wrap as well: first -1 with Count 8 gives 7.
    first = ((first % area.Count) + area.Count) % area.Count;
    qint32 visited = 0;
    for (qint32 n = 0; n < units; ++n) {
        // With first 6, Count 8 and units 8, the units are read in the order 6, 7, 0, 1 and on to
        // 5.
        const qint32 offset = area.Start + ((first + n) % area.Count) * area.Size;
        const QByteArray unit = ReadImageBytes(image, offset, qint16(area.Size));
        if (!used(unit))
            continue;
        ++visited;
        // The unit on which the visitor stops still counts as visited.
        if (!visit(offset, unit))
            break;
    }
    return visited;
}

} // namespace LogUnitWalk
