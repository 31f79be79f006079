#pragma once

#include <QByteArray>
#include <functional>

#include "common/MemoryImage.h"

// The walk over an area of equal units (pages, blocks, sectors) that most log kinds use: each unit
// that the kind's test calls used is handed to the visitor with its image offset and its bytes.
// Bytes past the image's end read as erased memory, so no read leaves the image.
namespace LogUnitWalk {

struct Area
{
    qint32 Start = 0; // image offset of the first unit
    qint32 Count = 0; // number of units
    qint32 Size = 0;  // bytes per unit (1 to 32767)
};

// Used tests of the kinds: a record mark EE EE at the unit's start, or a unit whose first two
// bytes are not both 0xFF.
bool StartsWithMark(const QByteArray& unit);
bool NotErased(const QByteArray& unit);

using UsedTest = std::function<bool(const QByteArray& unit)>;
// Gets each used unit; false ends the walk.
using Visitor = std::function<bool(qint32 offset, const QByteArray& unit)>;

// Visits the used units of the area in order, starting at unit `first` (0-based) and going round
// to the units before it, `units` units in all (the whole area when negative). Returns how many
// units were visited.
qint32 Walk(const MemoryImage& image, const Area& area, const UsedTest& used, const Visitor& visit,
            qint32 first = 0, qint32 units = -1);

} // namespace LogUnitWalk
