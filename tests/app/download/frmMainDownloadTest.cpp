/*
 * Each test sets outcome flags on the scripted link (or answers a message box), clicks one of the
 * cmdDown buttons and checks what the sequence left behind: which link calls it made and how
 * often, the log and status texts, RunState, the progress dialog and the enabled state of every
 * command. The link's hook runs on each named call while the click is still in progress, so a test
 * can record RunState at that moment or press the dialog's cancel button mid-sequence. Each test
 * reads the fixture's shared w, link and dialogs, so every setting must be made before the click.
 */
#include "DownloadWindow.h"

#include "link/gui/frmUpload.h"

#include <QCheckBox>
#include <QPushButton>

// The Download page's commands against a scripted link.

using DownloadCommands = DownloadWindow;

namespace {

// Turns every Download command on, so that a test can see which buttons a command turns off and
// then restores.
void enableAll(frmMain& w)
{
    for (QPushButton* b : w.cmdDown)
        b->setEnabled(true);
}

}  // namespace

// Traces a full run: the settings read and the image read each see their own RunState, the
// progress dialog lives only during the image read, and every flag is back at rest when click()
// returns.
TEST_F(DownloadCommands, CompleteDownloadReadsSettingsThenImageWithItsRunStates)
{
    std::vector<std::pair<QString, int>> states;
    // Records each call name with the RunState current at that call; the vector is complete when
    // click() returns, because the checks read it right after.
    link.hook = [&](const QString& name) {
        states.push_back({name, gMain().RunState});
        if (name == QLatin1String("GetFastBinDump"))
            EXPECT_TRUE(w.UploadDialog != nullptr);
    };
    w.cmdDown[0]->setEnabled(true);
    w.cmdDown[0]->click();

    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states.front(), std::make_pair(QStringLiteral("GetInstrument"), 5));
    // Found by name rather than by position, since other calls may come between the settings read
    // and the image read.
    const auto dump = std::find_if(states.begin(), states.end(), [](auto& s) { return s.first == "GetFastBinDump"; });
    ASSERT_NE(dump, states.end());
    EXPECT_EQ(dump->second, 1);
    EXPECT_EQ(gMain().RunState, 0);
    EXPECT_EQ(w.UploadDialog, nullptr);
    EXPECT_TRUE(w.LogListDirty);
    EXPECT_TRUE(shown(5414, kGreen));
    EXPECT_TRUE(shown(5415, kGreen));
    EXPECT_TRUE(shown(5465, kGreen));
    EXPECT_EQ(logged(head(5554)), 1);
    EXPECT_EQ(logged(head(5555)), 1);
    // A successful settings read enables every command, the logger ones included.
    for (QPushButton* b : w.cmdDown)
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w.cmdInst[5]->isEnabled());
    EXPECT_EQ(link.count("GetLatestHistory"), 1);
    EXPECT_EQ(link.count("ClearFlag"), 1);
}

// Cancelling while the settings are being read stops before the image read, logs the end message
// once and restores the buttons as they stood before the click instead of enabling them all.
TEST_F(DownloadCommands, CancelDuringSettingsReadEndsTheSequenceOnce)
{
    link.hook = [&](const QString& name) {
        if (name == QLatin1String("GetInstrument"))
            w.UploadDialog->cmdUpload->click();
    };
    w.cmdDown[0]->setEnabled(true);
    // Turned off beforehand so that the last checks can tell "restored" apart from the "enable
    // everything" a successful read would do.
    w.cmdDown[1]->setEnabled(false);
    w.cmdDown[0]->click();

    EXPECT_EQ(link.count("GetFastBinDump"), 0);
    EXPECT_EQ(link.count("GetInstPart IN,R,"), 1);
    EXPECT_TRUE(shown(5462, kRed));
    EXPECT_EQ(logged(head(5555)), 1);
    EXPECT_EQ(logged(QStringLiteral("= User Cancel =")), 1);
    EXPECT_EQ(gMain().RunState, 0);
    EXPECT_EQ(w.UploadDialog, nullptr);
    EXPECT_TRUE(w.cmdDown[0]->isEnabled());
    EXPECT_FALSE(w.cmdDown[1]->isEnabled());
    EXPECT_TRUE(w.cmdInst[5]->isEnabled());
}

// Cancelling at the image read must skip ReadBinDump and keep text 5466 off the page.
TEST_F(DownloadCommands, CancelDuringImageReadStoresNothingAndEndsOnce)
{
    link.hook = [&](const QString& name) {
        if (name == QLatin1String("GetFastBinDump"))
            w.UploadDialog->cmdUpload->click();
    };
    w.cmdDown[0]->setEnabled(true);
    w.cmdDown[0]->click();

    EXPECT_EQ(link.count("ReadBinDump"), 0);
    EXPECT_FALSE(shownText(5466));
    EXPECT_EQ(logged(head(5555)), 1);
    EXPECT_EQ(gMain().RunState, 0);
}

// With no link connection the command reports in red and never calls the link at all.
TEST_F(DownloadCommands, NotConnectedAsksTheLinkNothing)
{
    link.connected = false;
    w.cmdDown[0]->click();
    EXPECT_TRUE(shown(5417, kRed));
    EXPECT_EQ(logged(head(5522)), 1);
    EXPECT_TRUE(link.calls.isEmpty());
}

// replySeen makes the link look answered while GetInstrument still returns false; the command must
// take the failure branch, showing 5416 and not the success text 5415.
TEST_F(DownloadCommands, FailedSettingsReadIsShownAsFailedEvenWhenTheInstrumentAnswered)
{
    link.getInstrument = false;
    link.replySeen = true;
    link.failLine = QStringLiteral("HC,R");
    w.cmdDown[1]->click();

    EXPECT_TRUE(shown(5416, kRed));
    EXPECT_FALSE(shownText(5415));
    EXPECT_TRUE(shown(5590, kRed));
    EXPECT_EQ(logged(GetResString(5520)), 1);
    EXPECT_EQ(logged(head(5521)), 1);
    EXPECT_EQ(link.count("GetFastBinDump"), 0);
}

// When GetLatestHistory fails, only ClearFlag is skipped; the read as a whole still counts as a
// success.
TEST_F(DownloadCommands, LatestCalibrationUnreadSkipsTheHistoryStoreOnly)
{
    link.latestHistory = false;
    w.cmdDown[1]->click();
    EXPECT_EQ(link.count("ClearFlag"), 0);
    EXPECT_TRUE(shown(5415, kGreen));
}

// Locks gas channels 2 and 5; only channel 2 is expected to be switched on and marked changed.
TEST_F(DownloadCommands, LockedGasIsSwitchedOnAfterTheRead)
{
    gIniSettings().GasLocked[2] = true;
    gIniSettings().GasLocked[5] = true;
    w.cmdDown[1]->click();
    EXPECT_TRUE(w.CurrentInstrument().GasEnabled(2));
    EXPECT_TRUE(w.CurrentInstrument().Change_GasEnable(2));
    EXPECT_FALSE(w.CurrentInstrument().GasEnabled(5));
}

// Four cases run through the same Clear command and its Yes/No question; a shownText of 0 skips
// the text check for the "No" case.
TEST_F(DownloadCommands, ClearLoggerData)
{
    struct Case
    {
        const char* name;
        int answer;
        bool connected, clears;
        qint16 shownText;
        qint32 color;
        bool failLogged;
    };
    const Case cases[] = {
        {"answered no", Vb::vbNo, true, true, 0, 0, false},
        {"cleared", Vb::vbYes, true, true, 5434, kGreen, false},
        {"failed although answered", Vb::vbYes, true, false, 5435, kRed, true},
        {"not connected", Vb::vbYes, false, true, 5436, kRed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.rtbLog->clear();
        link.log.clear();
        link.calls.clear();
        link.connected = c.connected;
        link.dataClear = c.clears;
        link.replySeen = true;
        // 3 days is 3 × 24 × 3600 × 1000 = 259,200,000 ms, beyond the one-day limit, so every Yes
        // answer also ends with the red clock warning.
        w.CurrentInstrument().setSysDateOffset(3LL * 24 * 3600 * 1000);
        enableAll(w);
        // Turned off before the click and expected off afterwards, which shows that Clear restores
        // the earlier button states.
        w.cmdDown[1]->setEnabled(false);
        dialogs.answerMsgBox(c.answer);
        w.cmdDown[3]->click();

        EXPECT_EQ(dialogs.asked().last().prompt, GetResString(5343));
        EXPECT_EQ(dialogs.asked().last().style, Vb::vbQuestion | Vb::vbYesNo);
        if (c.shownText)
            EXPECT_TRUE(shown(c.shownText, c.color));
        EXPECT_EQ(logged(GetResString(5559)), c.failLogged ? 1 : 0);
        // BodyDataClear is sent only after Yes with a connection; the "not connected" case sets
        // clears but still makes no call.
        EXPECT_EQ(link.count("BodyDataClear"), c.answer == Vb::vbYes && c.connected ? 1 : 0);
        // The clock warning follows every command but the ones answered No.
        EXPECT_EQ(shown(5591, kRed), c.answer == Vb::vbYes);
        EXPECT_TRUE(w.cmdDown[0]->isEnabled());
        EXPECT_FALSE(w.cmdDown[1]->isEnabled());
    }
}

// Power off with no link sends nothing and leaves cmdDown[4] and cmdInst[4] exactly as they were
// set.
TEST_F(DownloadCommands, PowerOffWithoutInstrumentSendsNothingAndRestores)
{
    link.connected = false;
    w.cmdDown[4]->setEnabled(true);
    w.cmdInst[4]->setEnabled(false);
    dialogs.answerMsgBox(Vb::vbYes);
    w.cmdDown[4]->click();
    EXPECT_TRUE(link.calls.isEmpty());
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(w.cmdDown[4]->isEnabled());
    EXPECT_FALSE(w.cmdInst[4]->isEnabled());
    EXPECT_TRUE(w.cmdInst[5]->isEnabled());
}

// The settings read first sets CommFlags, so the reset done by power off can be seen.
TEST_F(DownloadCommands, PowerOffResetsTheWindowAndLeavesCommandsOff)
{
    w.cmdDown[1]->click();
    ASSERT_TRUE(w.CurrentInstrument().CommFlags());
    dialogs.answerMsgBox(Vb::vbYes);
    w.cmdDown[4]->click();
    EXPECT_EQ(link.count("BodyPowerOff"), 1);
    EXPECT_FALSE(w.CurrentInstrument().CommFlags());
    EXPECT_TRUE(shown(5407, kGreen));
    EXPECT_TRUE(w.cmdInst[5]->isEnabled());
}

TEST_F(DownloadCommands, FailedPowerOffIsReportedAndRestores)
{
    link.powerOff = false;
    link.replySeen = true;
    w.cmdDown[4]->setEnabled(true);
    dialogs.answerMsgBox(Vb::vbYes);
    w.cmdDown[4]->click();
    EXPECT_TRUE(shown(5408, kRed));
    EXPECT_TRUE(w.cmdDown[4]->isEnabled());
}

// Exactly one day (86,400,000 ms) gives no warning, while minus 86,401,000 ms does, so the limit
// is on size and the comparison is strict.
TEST_F(DownloadCommands, ClockWarningOnlyBeyondOneDay)
{
    for (qint64 offset : {24LL * 3600 * 1000, -(24LL * 3600 * 1000 + 1000)}) {
        w.rtbLog->clear();
        link.clockOffsetMs = offset;
        w.cmdDown[1]->click();
        EXPECT_EQ(shown(5591, kRed), offset < 0) << offset;
    }
}

// A single failing dump still ends with the buttons restored and RunState back at 0.
TEST_F(DownloadCommands, DownloadLoggerDataRestoresWhateverItsOutcome)
{
    link.dumps = {false};
    w.cmdDown[2]->setEnabled(true);
    w.cmdDown[3]->setEnabled(false);
    w.cmdDown[2]->click();
    EXPECT_TRUE(shown(5466, kRed));
    EXPECT_TRUE(w.cmdDown[2]->isEnabled());
    EXPECT_FALSE(w.cmdDown[3]->isEnabled());
    EXPECT_EQ(gMain().RunState, 0);
}
