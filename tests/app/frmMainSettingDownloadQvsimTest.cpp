/*
 * Builds a database and trend data folder in the test's directory, connects to the simulator,
 * clicks the first download button twice and counts the Setting_Event and Log_Head rows each time.
 * connect opens the port, marks the line active, asks for a connection and runs one link tick by
 * hand, then waits until the log grows past its first line before any download is clicked.
 */
#include <QDir>
#include <QPushButton>
#include <QTreeWidget>

#include "MainWindowSimFixture.h"
#include "common/modSchema.h"
#include "link/LinkClock.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "qvsim/DefaultImage.h"

// Complete Download of the simulator's default image stores its setting changes once, and with the
// model switch the Data page lists the log.

namespace {

class SettingDownloadOnSim : public MainWindowSimTest
{
protected:
    SettingDownloadOnSim() : MainWindowSimTest(60000) {}

    void SetUp() override
    {
        MainWindowSimTest::SetUp();
        // Database and trend folder both live in the temporary directory, which keeps each test
        // apart from the others.
        gMain().DataBasePath = dir.filePath("QV-4820.mdb");
        gMain().TrendDataFolder = dir.filePath("Data");
        QDir().mkpath(gMain().TrendDataFolder);
        CreateDatabase(gMain().DataBasePath);
        engine.image() = DefaultImage();
    }
    // ASSERTs here end only this helper, so a failed connect shows up as a failure and a later
    // download on an unconnected link.
    void connect()
    {
        ASSERT_TRUE(w->OpenUsbPort());
        gMain().LastActivityTick = LinkClock::TickCount();
        w->uclQV1750->setConnectStatus(uclQvif::kRequested);
        w->uclQV1750->setTimerEnabled(true);
        // One tick run directly starts the connection without waiting for the timer.
        w->uclQV1750->tmrTimer_Timer();
        ASSERT_TRUE(waitFor([&] { return logLines().size() > 1; }));
    }
    // Opens the database afresh for each count and returns its number of rows.
    int rows(const QString& sql)
    {
        Database db(gMain().DataBasePath);
        return db.OpenRecordset(sql).RecordCount();
    }
    static void collect(QTreeWidgetItem* item, QStringList& out)
    {
        out << item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            collect(item->child(i), out);
    }
};

} // namespace

TEST_F(SettingDownloadOnSim, CompleteDownloadStoresTheChangesOnceAndTheDataPageListsThem)
{
    gMain().ModelSwitch = true;
    connect();
    w->cmdDown[0]->click();
    const QStringList lines = logLines();
    EXPECT_TRUE(lines.contains("Setting Event Data Download Complete.")) << lines.join('|').toStdString();
    // One head row of type 14 and four changes from the default image.
    EXPECT_EQ(rows("Select * From Log_Head Where Types=14;"), 1);
    EXPECT_EQ(rows("Select * From Setting_Event;"), 4);

    // Repeating the download adds neither a head row nor any change.
    w->cmdDown[0]->click();
    EXPECT_EQ(rows("Select * From Log_Head Where Types=14;"), 1);
    EXPECT_EQ(rows("Select * From Setting_Event;"), 4);

    w->cmdInst[2]->click();
    QStringList nodes;
    for (int i = 0; i < w->tvwLog->topLevelItemCount(); ++i)
        collect(w->tvwLog->topLevelItem(i), nodes);
    EXPECT_TRUE(nodes.contains("Change Settings")) << nodes.join('|').toStdString();
}

TEST_F(SettingDownloadOnSim, WithoutTheModelSwitchTheChangesAreStoredSilently)
{
    connect();
    w->cmdDown[0]->click();
    EXPECT_FALSE(logLines().join('|').contains("Setting Event")) << logLines().join('|').toStdString();
    EXPECT_EQ(rows("Select * From Setting_Event;"), 4);
}
