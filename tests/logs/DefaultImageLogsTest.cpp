// What the simulator serves without an image: the logs of every kind decode and store.
#include "IntervalLogFixture.h"

#include "qvsim/DefaultImage.h"

namespace {

class DefaultImageLogs : public IntervalLogFixture
{
};

TEST_F(DefaultImageLogs, IntervalTrendAndBarHoleLogs)
{
    const QByteArray bytes = DefaultImage();
    ASSERT_EQ(bytes.size(), MemoryImage::ImageSize);
    image.bytes(0, bytes);
    EXPECT_EQ(download(), 3);
    EXPECT_EQ(rows("Select * From Log_Head Where Types = 1 And SerialNo = 'QV0000001';"), 2);
    EXPECT_EQ(rows("Select * From Log_Head Where Types = 9;"), 1);
    EXPECT_EQ(download(), 3);
    EXPECT_EQ(rows("Select * From Log_Head;"), 3);
}

} // namespace

#include "AlarmLogFixture.h"

namespace {

class DefaultImageAlarmLogs : public AlarmLogFixture
{
};

// The demo has one gas event, so one alarm trend.
TEST_F(DefaultImageAlarmLogs, TheGasEventsAlarmTrend)
{
    image.bytes(0, DefaultImage());
    EXPECT_EQ(download().size(), 1);
    EXPECT_EQ(rows("Select * From Log_Head Where Types = 2 And SerialNo = 'QV0000001' And Dcount = 720;"), 1);
    EXPECT_EQ(download().size(), 1);
    EXPECT_EQ(rows("Select * From Log_Head Where Types = 2;"), 1);
}

} // namespace
