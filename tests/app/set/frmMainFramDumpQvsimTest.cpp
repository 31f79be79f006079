#include <QFileInfo>

#include "app/download/DefaultImageSimFixture.h"

// The Set page's "FRAM DUMP" button reads the instrument's dump list into the start folder.

namespace {

class FramDumpOnSim : public DefaultImageSimTest
{
protected:
    QString dumpList() const { return dir.filePath(QStringLiteral("DumpEF.dat")); }
};

} // namespace

TEST_F(FramDumpOnSim, TheButtonWritesTheDumpListAndEndsIdle)
{
    connect();
    ASSERT_FALSE(QFileInfo::exists(dumpList()));
    w->cmdOptionDisp[8]->click();
    EXPECT_TRUE(QFileInfo::exists(dumpList())) << logLines().join(u'|').toStdString();
    EXPECT_GT(QFileInfo(dumpList()).size(), 0);
    EXPECT_EQ(gMain().RunState, 0);
}
