#include "app/download/DownloadWindow.h"
#include "StartupFixture.h"
#include "app/window/ExitStatus.h"
#include "app/window/ProgramEnd.h"
#include "app/window/frmOpen.h"
#include "common/DatabaseLock.h"
#include "common/IniFile.h"
#include "common/modSchema.h"
#include "common/SingleInstance.h"
#include "link/SerialTransport.h"
#include "platform/DatabaseBusyWait.h"
#include "platform/EventWait.h"
#include "qvsim/SimPty.h"
#include "support/ChildTempFolder.h"
#include "support/PtyPortLock.h"
#include "support/SerialLogLines.h"
#include "support/TimedDatabaseHold.h"

#include <QCheckBox>
#include <QScopeGuard>

#include <cstdlib>

// How the program's exit status tells a station how the run ended, seen from a child process.

namespace {

// Each exit is seen from a child that runs the test afresh; what the child leaves in the temporary
// folder goes with the returned folder.
[[nodiscard]] ChildTempFolder endLikeTheProgram()
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return {};
}

// In the child: the end ends the process, as in the program, with the status asked for (and
// without leak reports that would change it).
void exitOnEnd()
{
    setProgramEndHandler([](int code) { std::_Exit(code); });
}

class ExitAtStartup : public StartupFixture
{
protected:
    // Starts the program as its opening window does; returns only when the start did not end it.
    void start(const QStringList& arguments)
    {
        exitOnEnd();
        dialogs.answerMsgBox(Vb::vbOK);
        QDir(dir.path()).mkdir(QStringLiteral("runtime"));
        SingleInstance instance(path("runtime"));
        frmOpen open(instance, arguments);
        open.setTickInterval(1);
        if (!open.Form_Load())
            std::_Exit(ExitStatus::AlreadyRunning);
        EventWait::WaitUntil([&] { return open.MainWindow() != nullptr; }, 20000);
        std::_Exit(100);
    }
};

using ExitAfterAutomaticRun = DownloadWindow;

}  // namespace

TEST_F(ExitAtStartup, DataFolderThatCannotBeMade)
{
    const ChildTempFolder childTemp = endLikeTheProgram();
    EXPECT_EXIT(start({QStringLiteral("-D:") + path("missing/data")}), testing::ExitedWithCode(ExitStatus::DataFolderUnusable), "");
}

TEST_F(ExitAtStartup, DataBaseHeldByAnotherUser)
{
    const ChildTempFolder childTemp = endLikeTheProgram();
    EXPECT_EXIT(
        {
            DatabaseLock other;
            if (other.Take(path("QV-4820.LCK"), "PC-9", "zoe") != DatabaseLock::Result::Taken)
                std::_Exit(101);
            start({});
        },
        testing::ExitedWithCode(ExitStatus::DataBaseInUse), "");
}

// No box waits for an operator who is not there; the reason is on disk.
TEST_F(ExitAtStartup, FailureInTheAutomaticModeIsKeptInTheCommunicationLogWithoutABox)
{
    write("QV-4820.ini", "Auto Load Mode\tTrue\tTrue\tTrue\r\n");
    gMain().DataFolderArg = path("missing/data");
    frmMain w;
    EXPECT_FALSE(w.Form_Load());
    EXPECT_EQ(w.StartupExitStatus(), ExitStatus::DataFolderUnusable);
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_TRUE(SerialLogLines(dir.path()).contains(GetResString(301, path("missing/data"))));
    EXPECT_FALSE(w.tmrInter.isActive());
}

// An empty file is no data base: it is named with the reason, and nothing is written into it.
TEST_F(ExitAtStartup, AnEmptyDataBaseFileIsRefusedWithItsReasonInTheAutomaticMode)
{
    write("QV-4820.ini", "Auto Load Mode\tTrue\tTrue\tTrue\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data")));
    write("data/QV-4820.mdb", "");
    gMain().DataFolderArg = path("data");
    frmMain w;
    EXPECT_FALSE(w.Form_Load());
    EXPECT_EQ(w.StartupExitStatus(), ExitStatus::DataFolderUnusable);
    EXPECT_TRUE(dialogs.asked().isEmpty());
    const QString message = GetResString(20512, path("data/QV-4820.mdb"), GetResString(20513));
    EXPECT_TRUE(SerialLogLines(dir.path()).contains(message)) << SerialLogLines(dir.path()).join('|').toStdString();
    EXPECT_TRUE(read("data/QV-4820.mdb").isEmpty());
}

TEST_F(ExitAtStartup, AnEmptyDataBaseFileIsRefusedWithItsReasonInTheManualMode)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data")));
    write("data/QV-4820.mdb", "");
    gMain().DataFolderArg = path("data");
    dialogs.answerMsgBox(Vb::vbOK);
    frmMain w;
    EXPECT_FALSE(w.Form_Load());
    EXPECT_EQ(w.StartupExitStatus(), ExitStatus::DataFolderUnusable);
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, GetResString(20512, path("data/QV-4820.mdb"), GetResString(20513)));
    EXPECT_TRUE(read("data/QV-4820.mdb").isEmpty());
}

// While the box waits for a click, the converter watch must not open the port and start a run.
TEST_F(ExitAtStartup, FailureInTheManualModeStopsTheConverterWatchBeforeItsBox)
{
    gMain().DataFolderArg = path("missing/data");
    frmMain w;
    bool watching = true;
    dialogs.answerMsgBox(Vb::vbOK);
    dialogs.onAsk([&] { watching = w.tmrInter.isActive(); });
    EXPECT_FALSE(w.Form_Load());
    EXPECT_EQ(w.StartupExitStatus(), ExitStatus::DataFolderUnusable);
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_FALSE(watching);
}

TEST_F(ExitAtStartup, DataFolderThatCannotBeMadeInTheAutomaticMode)
{
    const ChildTempFolder childTemp = endLikeTheProgram();
    write("QV-4820.ini", "Auto Load Mode\tTrue\tTrue\tTrue\r\n");
    EXPECT_EXIT(
        {
            exitOnEnd();
            QDir(dir.path()).mkdir(QStringLiteral("runtime"));
            SingleInstance instance(path("runtime"));
            frmOpen open(instance, {QStringLiteral("-D:") + path("missing/data")});
            open.setTickInterval(1);
            if (!open.Form_Load())
                std::_Exit(ExitStatus::AlreadyRunning);
            EventWait::WaitUntil([&] { return open.MainWindow() != nullptr; }, 20000);
            std::_Exit(100);
        },
        testing::ExitedWithCode(ExitStatus::DataFolderUnusable), "");
}

// A data base that another program holds at start: a hold shorter than the wait is waited out and
// the start goes on; one held past it ends the start with 3, saying that the file is held (in the
// box, or without one in the automatic mode's communication log), and the file is left as it was.
struct HoldAtStart
{
    const char* name;
    bool automatic;
    int releaseAfterMs;  // of waiting; negative: held on past the wait
};
void PrintTo(const HoldAtStart& hold, std::ostream* out)
{
    *out << hold.name;
}

class DataBaseHeldAtStart : public ExitAtStartup, public ::testing::WithParamInterface<HoldAtStart>
{
};

TEST_P(DataBaseHeldAtStart, IsWaitedForThenRefusedAsHeldWithStatusThree)
{
    const HoldAtStart& c = GetParam();
    if (c.automatic)
        write("QV-4820.ini", "Auto Load Mode\tTrue\tTrue\tTrue\r\n");
    const QString file = path("QV-4820.mdb");
    CreateDatabase(file);
    const QByteArray before = read("QV-4820.mdb");
    const QString message =
        GetResString(20512, file, GetResString(20540, QStringLiteral("error 3260: database is locked")));
    if (!c.automatic && c.releaseAfterMs < 0)
        dialogs.answerMsgBox(Vb::vbOK);
    frmMain w;
    bool started = false;
    int waited = 0;
    {
        TimedDatabaseHold hold(file, c.releaseAfterMs);
        started = w.Form_Load();
        waited = hold.waitedMs();
    }
    const QStringList log = SerialLogLines(dir.path());
    if (c.releaseAfterMs >= 0) {
        EXPECT_TRUE(started);
        EXPECT_EQ(waited, c.releaseAfterMs);
        EXPECT_EQ(w.StartupExitStatus(), 0);
        EXPECT_TRUE(dialogs.asked().isEmpty());
        EXPECT_FALSE(log.contains(message));
        EXPECT_EQ(gMain().DataBaseGuid.size(), 36);
        return;
    }
    EXPECT_FALSE(started);
    EXPECT_EQ(waited, DatabaseBusyWait::RunBudgetMs);
    EXPECT_EQ(w.StartupExitStatus(), ExitStatus::DataFolderUnusable);
    EXPECT_EQ(ExitStatus::DataFolderUnusable, 3);
    if (c.automatic) {
        EXPECT_TRUE(dialogs.asked().isEmpty());
        EXPECT_TRUE(log.contains(message)) << log.join('|').toStdString();
    } else {
        ASSERT_EQ(dialogs.asked().size(), 1);
        EXPECT_EQ(dialogs.asked()[0].prompt, message);
        EXPECT_EQ(dialogs.asked()[0].style, Vb::vbOKOnly | Vb::vbCritical);
    }
    EXPECT_TRUE(message.contains("held or locked by another program")) << message.toStdString();
    EXPECT_FALSE(message.contains("damaged"));
    EXPECT_FALSE(log.join('|').contains("damaged"));
    EXPECT_EQ(read("QV-4820.mdb"), before);
    EXPECT_FALSE(exists("QV-4820.LCK"));
}

INSTANTIATE_TEST_SUITE_P(
    Holds, DataBaseHeldAtStart,
    ::testing::Values(HoldAtStart{"ManualHeldFiveSeconds", false, 5000}, HoldAtStart{"AutomaticHeldSevenSeconds", true, 7000},
                      HoldAtStart{"ManualHeldOn", false, -1}, HoldAtStart{"AutomaticHeldOn", true, -1}),
    [](const ::testing::TestParamInfo<HoldAtStart>& info) { return std::string(info.param.name); });

TEST_F(ExitAfterAutomaticRun, CompleteRun)
{
    const ChildTempFolder childTemp = endLikeTheProgram();
    gIniSettings().AutoLoad = gIniSettings().AutoRemove = gIniSettings().AutoTerminate = true;
    EXPECT_EXIT(
        {
            exitOnEnd();
            w.EndProgram = [this] { ::EndProgram(w.EndStatus()); };
            w.AutoDownload();
            std::_Exit(100);
        },
        testing::ExitedWithCode(ExitStatus::Complete), "");
}

TEST_F(ExitAfterAutomaticRun, FailedRunEndedByTheDisconnection)
{
    const ChildTempFolder childTemp = endLikeTheProgram();
    gIniSettings().AutoLoad = gIniSettings().AutoRemove = gIniSettings().AutoTerminate = true;
    link.dumps = {false};
    EXPECT_EXIT(
        {
            exitOnEnd();
            w.EndProgram = [this] { ::EndProgram(w.EndStatus()); };
            if (w.AutoDownload())
                std::_Exit(101);
            // The station takes the instrument away: Automatic Termination ends the program.
            w.uclQV1750_Disconnected();
            std::_Exit(100);
        },
        testing::ExitedWithCode(ExitStatus::AutomaticRunFailed), "");
}

TEST_F(ExitAfterAutomaticRun, WindowClosedByTheOperator)
{
    int status = -1;
    w.EndProgram = [&] { status = w.EndStatus(); };
    link.dumps = {false};
    gIniSettings().AutoLoad = true;
    EXPECT_FALSE(w.AutoDownload());
    w.Form_Unload();
    EXPECT_EQ(status, ExitStatus::Complete);
}

TEST_F(ExitAtStartup, DataFolderTheSettingsFileCannotHoldIsRefused)
{
    for (const QString& name : {QStringLiteral("it's"), QStringLiteral("a;b")}) {
        SCOPED_TRACE(name.toStdString());
        gMain().DataFolderArg = path(name);
        dialogs.answerMsgBox(Vb::vbOK);
        frmMain w;
        EXPECT_FALSE(w.Form_Load());
        EXPECT_EQ(w.StartupExitStatus(), ExitStatus::DataFolderUnusable);
        ASSERT_FALSE(dialogs.asked().isEmpty());
        EXPECT_EQ(dialogs.asked().last().prompt, IniUnkeepableTextMessage(path(name)));
        EXPECT_FALSE(QFileInfo::exists(path(name)));
    }
}

TEST_F(ExitAtStartup, FontNameTheSettingsFileCannotHoldIsRefused)
{
    frmMain w;
    EXPECT_TRUE(w.SettingTextAccepted(QStringLiteral("Arial")));
    EXPECT_TRUE(dialogs.asked().isEmpty());
    dialogs.answerMsgBox(Vb::vbOK);
    EXPECT_FALSE(w.SettingTextAccepted(QStringLiteral("O'Brien Sans")));
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, IniUnkeepableTextMessage(QStringLiteral("O'Brien Sans")));
}

// However the program ends, the serial port's lock file goes with it: a lock left behind would stop
// the next start of another user, who may not remove it.
TEST(ProgramEndOfTheProcess, ReleasesTheSerialPortLock)
{
    // The child is a fork of this test, so that it opens the very device whose lock is watched here.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "fast");
    const auto restore = qScopeGuard([&] { GTEST_FLAG_SET(death_test_style, style); });
    SimEngine engine;
    SimPty pty(engine);
    QString error;
    ASSERT_TRUE(pty.open(&error)) << error.toStdString();
    ASSERT_TRUE(WaitForPortLock(pty.slavePath(), 10000));
    const QString lock = PortLockFile(pty.slavePath());
    ASSERT_FALSE(lock.isEmpty());
    EXPECT_EXIT(
        {
            setProgramEndHandler(EndProcess);
            auto* port = new SerialTransport;  // as the window's link holds it: never destroyed
            port->setCommPort(pty.slavePath());
            if (!port->setPortOpen(true) || !QFile::exists(lock))
                std::_Exit(101);
            EndProgram(ExitStatus::Complete);
            std::_Exit(100);
        },
        testing::ExitedWithCode(ExitStatus::Complete), "");
    EXPECT_FALSE(QFile::exists(lock));
}
