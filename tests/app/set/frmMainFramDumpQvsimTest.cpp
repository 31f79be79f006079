#include <QFileInfo>

#include "app/download/DefaultImageSimFixture.h"
#include "app/window/MessageColors.h"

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

// A dump list that cannot be written names its file and the system's reason in red.
TEST_F(FramDumpOnSim, AListThatCannotBeWrittenIsNamedWithTheReason)
{
    connect();
    ASSERT_TRUE(QDir().mkdir(dumpList()));  // a folder where the file should go
    ScriptedDialogService dialogs;  // no box: the red line tells it
    w->cmdOptionDisp[8]->click();
    const QStringList lines = logLines();
    const QString head = dumpList() + QStringLiteral(" could not be written: ");
    int at = -1;
    for (int i = 0; i < lines.size() && at < 0; ++i)
        if (lines[i].startsWith(head) && lines[i].size() > head.size())
            at = i;
    ASSERT_GE(at, 0) << lines.join(u'|').toStdString();
    EXPECT_EQ(lineColor(at), MessageColors::Failure);
    EXPECT_TRUE(serialLogHas(lines[at]));
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_EQ(gMain().RunState, 0);
}
