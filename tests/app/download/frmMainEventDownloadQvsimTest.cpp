#include "DefaultImageSimFixture.h"

// Complete Download of the simulator's default image stores the alarm and trouble events, and the
// Data page lists them.

namespace {

class EventDownloadOnSim : public DefaultImageSimTest
{
};

} // namespace

TEST_F(EventDownloadOnSim, CompleteDownloadStoresBothKindsOnceAndTheDataPageListsThem)
{
    connect();
    w->cmdDown[0]->click();
    const QStringList lines = logLines();
    EXPECT_TRUE(lines.contains("QV-4820 Alarm Events Download Complete.")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains("QV-4820 Trouble Events Download Complete."));
    EXPECT_EQ(rows("Select * From Log_Head Where Types=5;"), 1);
    EXPECT_EQ(rows("Select * From Log_Head Where Types=6;"), 1);
    EXPECT_EQ(rows("Select * From Alarm_Event;"), 2);  // the gas event's warning and alarm
    EXPECT_EQ(rows("Select * From Trouble_Event;"), 2);

    w->cmdDown[0]->click();
    EXPECT_EQ(rows("Select * From Log_Head Where Types In (5, 6);"), 2);
    EXPECT_EQ(rows("Select * From Alarm_Event;"), 2);
    EXPECT_EQ(rows("Select * From Trouble_Event;"), 2);

    w->cmdInst[2]->click();
    const QStringList nodes = treeNodes();
    EXPECT_TRUE(nodes.contains("Alarm Events")) << nodes.join('|').toStdString();
    EXPECT_TRUE(nodes.contains("Trouble Events"));
}
