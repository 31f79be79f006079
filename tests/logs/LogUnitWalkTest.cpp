/*
 * Tests LogUnitWalk. StartsWithMark and NotErased decide whether a unit is used, and Walk visits
 * the used units of an Area in a memory image. A walk starts at a given unit and goes round to the
 * units before it. It is limited to a unit count when one is given and stops once the visitor
 * returns false. The walk helper collects the offsets visited.
 */
#include <gtest/gtest.h>

#include "logs/LogUnitWalk.h"
#include "support/ImageBuilder.h"

using namespace LogUnitWalk;

namespace {

// The visitor checks each unit's length and returns false at stopAt, which ends the walk.
QList<qint32> walk(const MemoryImage& image, const Area& area, const UsedTest& used, qint32 first = 0,
                   qint32 units = -1, qint32 stopAt = -1)
{
    QList<qint32> seen;
    Walk(
        image, area, used,
        [&](qint32 offset, const QByteArray& unit) {
            EXPECT_EQ(unit.size(), area.Size);
            seen << offset;
            return offset != stopAt;
        },
        first, units);
    return seen;
}

TEST(LogUnitWalk, UsedTests)
{
    struct Case
    {
        const char* hex;
        bool marked, notErased;
    } cases[] = {{"EEEE0001", true, true},  {"EEFF", false, true}, {"FFFF00", false, false},
                 {"FF00", false, true},     {"00FF", false, true}, {"FF", false, false}, {"", false, false}};
    for (const Case& c : cases) {
        const QByteArray b = QByteArray::fromHex(c.hex);
        EXPECT_EQ(StartsWithMark(b), c.marked) << c.hex;
        EXPECT_EQ(NotErased(b), c.notErased) << c.hex;
    }
}

TEST(LogUnitWalk, VisitsUsedUnitsInOrderAndGoesRound)
{
    ImageBuilder b;
    // The area is 256 units of 256 bytes from 0x60000, so the last unit is at 0x6FF00.
    const Area area{0x60000, 256, 256};
    b.mark(0x60000).mark(0x60200).word(0x60300, 0x1234).mark(0x6FF00);
    const MemoryImage image = b.image();
    EXPECT_EQ(walk(image, area, StartsWithMark), (QList<qint32>{0x60000, 0x60200, 0x6FF00}));
    // 0x60300 holds a word but no mark, so only NotErased visits it.
    EXPECT_EQ(walk(image, area, NotErased), (QList<qint32>{0x60000, 0x60200, 0x60300, 0x6FF00}));
    // From unit 3 round to the units before it.
    EXPECT_EQ(walk(image, area, StartsWithMark, 3), (QList<qint32>{0x6FF00, 0x60000, 0x60200}));
    // Units 3 and 4, at 0x60300 and 0x60400, carry no mark, so nothing is visited.
    EXPECT_EQ(walk(image, area, StartsWithMark, 3, 2), (QList<qint32>{}));
    // The visitor returns false at 0x60200, so the walk stops right after it.
    EXPECT_EQ(walk(image, area, StartsWithMark, 0, -1, 0x60200), (QList<qint32>{0x60000, 0x60200}));
}

TEST(LogUnitWalk, UnitsPastTheImageReadErased)
{
    ImageBuilder small(0x300);
    small.mark(0x200);
    // Units beyond the 0x300-byte image read as erased, so only the marked 0x200 is visited.
    const QList<qint32> seen = walk(small.image(), Area{0x100, 4, 0x100}, NotErased);
    EXPECT_EQ(seen, QList<qint32>{0x200});
    // An Area with 0 in its second field gives no visits, and Walk returns 0.
    EXPECT_EQ(Walk(small.image(), Area{0, 0, 256}, NotErased, [](qint32, const QByteArray&) { return true; }), 0);
}

} // namespace
