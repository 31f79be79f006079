// The automatic mode against the simulator under the faults an unattended station meets: records of
// the same second, a data base another program holds, a data folder that cannot be used.
#include <QApplication>
#include <QTimer>

#include "DefaultImageSimFixture.h"
#include "app/window/ExitStatus.h"
#include "app/window/StartupFixture.h"
#include "app/window/frmOpen.h"
#include "common/DatabaseLock.h"
#include "common/SingleInstance.h"
#include "qvsim/SameSecondLogs.h"
#include "qvsim/SimDatabaseHold.h"
#include "support/ChildTempFolder.h"
#include "support/PtyPortLock.h"

#include <cstdlib>
#include <memory>

namespace {

const QString kComplete = QStringLiteral("---Automatic Mode Camplate Finished---");
const QString kFailed = QStringLiteral("---Automatic Mode Failed Finished---");

class AutomaticRunOnSim : public DefaultImageSimTest
{
protected:
    void SetUp() override
    {
        DefaultImageSimTest::SetUp();
        if (HasFatalFailure())
            return;
        gIniSettings().AutoLoad = gIniSettings().AutoRemove = gIniSettings().AutoTerminate = true;
        ASSERT_EQ(w->DataBaseLock.Take(dir.filePath("QV-4820.LCK"), "PC", "user"), DatabaseLock::Result::Taken);
        ticker.start();
    }
    // Runs the automatic mode to its last line; true when it ended complete.
    bool run()
    {
        connect();
        EXPECT_TRUE(waitFor([&] { return serialLogHas(kComplete) || serialLogHas(kFailed); }));
        return serialLogHas(kComplete);
    }
    // Another program takes the data base once the image is read, just before the logs are stored,
    // and lets it go after `holdMs` (never when negative).
    void holdWhileStoring(int holdMs)
    {
        hold = std::make_unique<SimDatabaseHold>(gMain().DataBasePath);
        QObject::connect(&pty, &SimPty::requestReceived, w.get(), [this, holdMs](const QByteArray& f) {
            if (f.contains("EP,R,"))
                imageRead = true;
            else if (imageRead && f.contains("IN,R,") && !hold->held() && !taken) {
                taken = hold->take(nullptr);
                if (holdMs >= 0)
                    QTimer::singleShot(holdMs, w.get(), [this] { hold->release(); });
            }
        });
    }

    std::unique_ptr<SimDatabaseHold> hold;
    bool imageRead = false;
    bool taken = false;
};

TEST_F(AutomaticRunOnSim, RecordsOfTheSameSecondAreStoredWholeAndOnlyThenCleared)
{
    engine.image() = WithSameSecondLogs(DefaultImage());
    ASSERT_TRUE(run()) << serialLog().join('|').toStdString();
    EXPECT_TRUE(sent("XC,W,"));
    EXPECT_TRUE(engine.poweredOff());
    const QDateTime moment = SameSecondMoment();
    Recordset power = query("Select Power_Type From Power_Event Where Dates=? Order By Power_Type;", {moment});
    ASSERT_EQ(power.RecordCount(), 2);
    EXPECT_EQ(power.Fields(0).toInt(), 0);
    power.MoveNext();
    EXPECT_NE(power.Fields(0).toInt(), 0);
    EXPECT_EQ(query("Select Pno From Setting_Event Where ChangeDate=? Order By Pno;", {moment}).RecordCount(), 2);
    Recordset leak = query("Select Mode From Leak Where Dates=? Order By Mode;", {moment});
    ASSERT_EQ(leak.RecordCount(), 2);
    EXPECT_EQ(leak.Fields(0).toString(), "BASE");
    leak.MoveNext();
    EXPECT_EQ(leak.Fields(0).toString(), "PEAK");
}

// The release comes from this program's own event loop: the run sees it only because its wait
// serves events.
TEST_F(AutomaticRunOnSim, ALockReleasedWithinTheWaitIsWaitedOutAndTheRunCompletes)
{
    holdWhileStoring(1500);
    ASSERT_TRUE(run()) << serialLog().join('|').toStdString();
    EXPECT_TRUE(taken);
    EXPECT_FALSE(hold->held());
    EXPECT_TRUE(sent("XC,W,"));
    EXPECT_TRUE(engine.poweredOff());
    EXPECT_GT(rows("Select * From Log_Head;"), 0);
    EXPECT_FALSE(serialLogHas("could not be stored"));
}

TEST_F(AutomaticRunOnSim, ALockHeldLongerFailsTheRunWithItsReasonInTheCommunicationLog)
{
    holdWhileStoring(-1);
    EXPECT_FALSE(run());
    EXPECT_TRUE(taken);
    EXPECT_TRUE(hold->held());
    EXPECT_FALSE(sent("XC,W,"));
    EXPECT_FALSE(sent("RO,W,"));
    EXPECT_FALSE(engine.poweredOff());
    const QStringList log = serialLog();
    EXPECT_TRUE(serialLogHas("Download Failed.")) << log.join('|').toStdString();
    EXPECT_TRUE(serialLogHas("could not be stored in the data base."));
    EXPECT_TRUE(serialLogHas("database is locked"));
    EXPECT_TRUE(serialLogHas("Automatic Download Failed."));
    hold->release();
}

// A start whose data folder cannot be used, with the simulator on the line: the program ends with 3
// and never talks to the instrument; the automatic mode shows no box.
class UnusableDataFolderOnSim : public StartupFixture
{
protected:
    void start(bool automatic)
    {
        setProgramEndHandler([](int code) { std::_Exit(code); });
        SimEngine engine;
        SimPty pty(engine);
        QString error;
        if (!pty.open(&error) || !WaitForPortLock(pty.slavePath(), 10000))
            std::_Exit(101);
        qputenv("QV4820_PORT", pty.slavePath().toUtf8());
        if (automatic)
            write("QV-4820.ini", "Auto Load Mode\tTrue\tTrue\tTrue\r\n");
        dialogs.answerMsgBox(Vb::vbOK);
        dialogs.onAsk([&] {
            if (automatic)
                std::_Exit(99);  // nobody is there to click
            // The operator reads the box for a while; the converter watch must stay still meanwhile.
            EventWait::ProcessEventsFor(3000);
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* main = qobject_cast<frmMain*>(top); main && main->uclQV1750->PortOpen())
                    std::_Exit(98);
            if (!pty.requests().isEmpty())
                std::_Exit(97);
        });
        QDir(dir.path()).mkdir(QStringLiteral("runtime"));
        SingleInstance instance(path("runtime"));
        frmOpen open(instance, {QStringLiteral("-D:") + path("missing/data")});
        open.setTickInterval(1);
        if (!open.Form_Load())
            std::_Exit(ExitStatus::AlreadyRunning);
        EventWait::WaitUntil([&] { return open.MainWindow() != nullptr; }, 20000);
        std::_Exit(100);
    }
};

TEST_F(UnusableDataFolderOnSim, EndsWithThreeInTheManualMode)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ChildTempFolder childTemp;
    EXPECT_EXIT(start(false), testing::ExitedWithCode(ExitStatus::DataFolderUnusable), "");
}

TEST_F(UnusableDataFolderOnSim, EndsWithThreeInTheAutomaticModeWithoutABox)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ChildTempFolder childTemp;
    EXPECT_EXIT(start(true), testing::ExitedWithCode(ExitStatus::DataFolderUnusable), "");
}

} // namespace
