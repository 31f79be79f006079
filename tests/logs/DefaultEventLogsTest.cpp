// The alarm and trouble event pages of the simulator's default image decode and store.
#include "EventLogFixture.h"

#include "qvsim/DefaultImage.h"

namespace {

class DefaultEventLogs : public EventLogFixture
{
};

TEST_F(DefaultEventLogs, AlarmAndTroubleEventPages)
{
    image.bytes(0, DefaultImage());
    EXPECT_EQ(downloadAlarms(), 2);
    EXPECT_EQ(downloadTroubles(), 2);
    EXPECT_EQ(rows("Select * From Log_Head Where Types=5 And SerialNo='QV0000001';"), 1);
    EXPECT_EQ(rows("Select * From Log_Head Where Types=6 And SerialNo='QV0000001';"), 1);
    // The gas event's warning and alarm, one on each page.
    EXPECT_EQ(rows("Select * From Alarm_Event;"), 2);
    EXPECT_EQ(rows("Select * From Trouble_Event;"), 2);
}

} // namespace
