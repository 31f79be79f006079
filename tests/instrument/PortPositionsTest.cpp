#include <gtest/gtest.h>

#include "instrument/PortPositions.h"
#include "instrument/clsInstrument.h"

// A channel moved to another display position: the channels between close up behind it.

TEST(ShiftPositions, ChannelsBetweenCloseUpAndMovingBackRestoresThem)
{
    clsInstrument inst;
    for (qint16 e = 0; e <= 5; ++e)
        inst.setPortCh(e, e);
    // Channel 2 (position 3) goes to position 5: positions 4 and 5 move to 3 and 4.
    inst.setPortCh(2, 4);
    ShiftPositions(inst, 2, 5, 3);
    const qint16 moved[6] = {0, 1, 4, 2, 3, 5};
    for (qint16 e = 0; e <= 5; ++e)
        EXPECT_EQ(inst.PortCh(e), moved[e]) << e;
    inst.setPortCh(2, 2);
    ShiftPositions(inst, 2, 3, 5);
    for (qint16 e = 0; e <= 5; ++e)
        EXPECT_EQ(inst.PortCh(e), e) << e;
    ShiftPositions(inst, 2, 3, 3);  // no move: nothing changes
    for (qint16 e = 0; e <= 5; ++e)
        EXPECT_EQ(inst.PortCh(e), e) << e;
}
