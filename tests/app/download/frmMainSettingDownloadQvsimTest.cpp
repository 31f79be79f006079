#include "DefaultImageSimFixture.h"

// Complete Download of the simulator's default image stores its setting changes once, and with the
// model switch the Data page lists the log.

namespace {

class SettingDownloadOnSim : public DefaultImageSimTest
{
};

} // namespace

TEST_F(SettingDownloadOnSim, CompleteDownloadStoresTheChangesOnceAndTheDataPageListsThem)
{
    gMain().ModelSwitch = true;
    connect();
    w->cmdDown[0]->click();
    const QStringList lines = logLines();
    EXPECT_TRUE(lines.contains("Setting Event Data Download Complete.")) << lines.join('|').toStdString();
    EXPECT_EQ(rows("Select * From Log_Head Where Types=14;"), 1);
    EXPECT_EQ(rows("Select * From Setting_Event;"), 4);

    w->cmdDown[0]->click();
    EXPECT_EQ(rows("Select * From Log_Head Where Types=14;"), 1);
    EXPECT_EQ(rows("Select * From Setting_Event;"), 4);

    w->cmdInst[2]->click();
    const QStringList nodes = treeNodes();
    EXPECT_TRUE(nodes.contains("Change Settings")) << nodes.join('|').toStdString();
}

TEST_F(SettingDownloadOnSim, WithoutTheModelSwitchTheChangesAreStoredSilently)
{
    connect();
    w->cmdDown[0]->click();
    EXPECT_FALSE(logLines().join('|').contains("Setting Event")) << logLines().join('|').toStdString();
    EXPECT_EQ(rows("Select * From Setting_Event;"), 4);
}
