/*
 * The window's link handlers (uclQV1750_OnConnect, _Disconnected, _IrDAError, the message, dump
 * and reading handlers) are called directly or reached by emitting the link's signals, and each
 * test checks the message log lines and colours, the status lamps, the six Download commands and
 * the link's own status. Connection enables commands depending on DebugMode, while disconnection
 * resets the lamps, commands and link and may end the program. Progress dialogs are built on
 * NullHost or on the window itself to test dump text and cancelling.
 */
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/window/MainWindowFixture.h"
#include "app/download/StatusLamps.h"
#include "link/UploadHost.h"
#include "link/gui/frmUpload.h"

namespace {

class LinkEvents : public MainWindowTest
{
protected:
    // Sets only the link's connect status; OnConnect acts only when it reads kConnected.
    void connectedLink() { w->uclQV1750->setConnectStatus(uclQvif::kConnected); }
    QList<bool> commandStates() const
    {
        QList<bool> out;
        for (QPushButton* b : w->cmdDown)
            out << b->isEnabled();
        return out;
    }
    void disableCommands()
    {
        for (QPushButton* b : w->cmdDown)
            b->setEnabled(false);
    }
};

// Host with empty overrides, so a frmUpload can be built without passing the window.
struct NullHost : UploadHost
{
    void setLinkCancel(bool) override {}
    void LinkAddLog(const QString&) override {}
    void AddInfo(const QString&, qint32) override {}
};

}  // namespace

// OnConnect without a connected link must change neither the log nor the lamps nor the commands.
TEST_F(LinkEvents, ConnectionWhileTheLinkIsNotConnectedChangesNothing)
{
    disableCommands();
    SetLamp(w->shpStatus[1], StatusGrey);
    w->uclQV1750_OnConnect();
    EXPECT_EQ(w->rtbLog->toPlainText(), "");
    EXPECT_EQ(LampOf(w->shpStatus[1]), StatusGrey);
    EXPECT_EQ(commandStates(), QList<bool>({false, false, false, false, false, false}));
}

// Debug mode also enables commands 2 and 3; AutoLoad gives the same commands as without it,
// because the automatic download fails in this fixture.
TEST_F(LinkEvents, ConnectionTurnsTheLampsGreenAndEnablesTheCommands)
{
    const struct {
        bool debug;
        bool autoLoad;
        QList<bool> commands;
    } cases[] = {
        {false, false, {true, true, false, false, true, false}},
        {true, false, {true, true, true, true, true, false}},
        // The automatic download did not succeed: the operator gets the commands.
        {false, true, {true, true, false, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "debug " << c.debug << ", auto " << c.autoLoad);
        w->rtbLog->clear();
        disableCommands();
        SetLamp(w->shpStatus[0], StatusRed);
        SetLamp(w->shpStatus[1], StatusGrey);
        gMain().DebugMode = c.debug;
        gIniSettings().AutoLoad = c.autoLoad;
        connectedLink();
        w->uclQV1750_OnConnect();
        // The automatic download that follows (and fails here) adds its own lines.
        EXPECT_EQ(logLines().mid(0, 2), QStringList({"", "QV-4820 ...Connection Successful."}));
        EXPECT_EQ(lineColor(1), 0xFF0000);
        EXPECT_EQ(LampOf(w->shpStatus[0]), StatusGreen);
        EXPECT_EQ(LampOf(w->shpStatus[1]), StatusGreen);
        EXPECT_EQ(commandStates(), c.commands);
    }
}

// Sets a tick count, a ready status and visible indicators first, so that the reset of each can be
// checked.
TEST_F(LinkEvents, DisconnectionResetsLampsCommandsAndLink)
{
    connectedLink();
    w->uclQV1750_OnConnect();
    w->TimerTicks = 57;
    w->uclQV1750->setStatus(uclQvif::kReady);
    w->shpStatus[2]->setVisible(true);
    w->lblStatus[9]->setVisible(true);
    w->uclQV1750_Disconnected();
    EXPECT_EQ(w->TimerTicks, 0);
    EXPECT_EQ(logLines().last(), "Disconnected.");
    EXPECT_EQ(lineColor(logLines().size() - 1), 0xFF0000);
    // This link never opened a port, so the Serial Port lamp claims none (green while one is open:
    // UsbWatchOnSim).
    EXPECT_EQ(LampOf(w->shpStatus[0]), StatusGrey);
    EXPECT_EQ(LampOf(w->shpStatus[1]), StatusGrey);
    EXPECT_EQ(commandStates(), QList<bool>({false, false, false, false, false, false}));
    for (int i : {2, 3})
        EXPECT_TRUE(w->shpStatus[static_cast<size_t>(i)]->isHidden()) << i;
    for (int i : {8, 9})
        EXPECT_TRUE(w->lblStatus[static_cast<size_t>(i)]->isHidden()) << i;
    EXPECT_EQ(w->uclQV1750->Status(), uclQvif::kFailed);
    EXPECT_EQ(w->uclQV1750->ConnectStatus(), uclQvif::kNoInstrument);
    // ended stays 0 here, since program termination is tied to AutoTerminate.
    EXPECT_EQ(ended, 0);
}

// With AutoTerminate the program ends once, and the ini file is not found in the test directory
// afterwards.
TEST_F(LinkEvents, DisconnectionWithAutomaticTerminationEndsTheProgram)
{
    gIniSettings().AutoTerminate = true;
    w->uclQV1750_Disconnected();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(logLines().last(), "Disconnected.");
    EXPECT_FALSE(QFile::exists(dir.filePath("QV-4820.ini")));
}

TEST_F(LinkEvents, OnlyTheTwoInfraredPortErrorsAreShown)
{
    // Codes 0, 10061 and 10047 leave the log empty; only 10060 and 10048 produce the error path.
    for (qint16 code : {0, 10061, 10047}) {
        w->uclQV1750_IrDAError(code);
        EXPECT_EQ(w->rtbLog->toPlainText(), "") << code;
    }
    for (qint16 code : {10060, 10048}) {
        SetLamp(w->shpStatus[0], StatusGreen);
        SetLamp(w->shpStatus[1], StatusGreen);
        // Declared inside the loop so each code's message box is counted on its own.
        ScriptedDialogService dialogs;
        dialogs.answerMsgBox(Vb::vbOK);
        w->uclQV1750_IrDAError(code);
        EXPECT_EQ(logLines().last(), "Communication Ports Error. Restart this program.");
        EXPECT_EQ(lineColor(logLines().size() - 1), 0x0000FF);
        EXPECT_EQ(LampOf(w->shpStatus[0]), StatusRed);
        EXPECT_EQ(LampOf(w->shpStatus[1]), StatusGrey);
        ASSERT_EQ(dialogs.asked().size(), 1);
        EXPECT_EQ(dialogs.asked()[0].prompt, "Communication Ports Error. Restart this program.");
        EXPECT_EQ(dialogs.asked()[0].title, "Port Error.");
        EXPECT_EQ(dialogs.asked()[0].style, Vb::vbOKOnly);
    }
}

// The retry count appears in the connect line; only that line has a different colour from the
// three message lines.
TEST_F(LinkEvents, RetriesAndProgressTextsGoToTheMessageLog)
{
    w->uclQV1750_ConnectRetry(3);
    w->uclQV1750_InstMessage("inst");
    w->uclQV1750_InterMessage("inter");
    w->uclQV1750_AlarmMessage("alarm");
    EXPECT_EQ(logLines(), QStringList({"", "Connect Sequence QV-4820 ...(3)", "inst", "inter", "alarm"}));
    EXPECT_EQ(lineColor(1), 0x00C000);
    for (int n = 2; n <= 4; ++n)
        EXPECT_EQ(lineColor(n), 0xC00000) << n;
}

TEST_F(LinkEvents, SignalsOfTheLinkReachTheHandlers)
{
    emit w->uclQV1750->ConnectRetry(2);
    emit w->uclQV1750->InstMessage("reading");
    EXPECT_EQ(logLines(), QStringList({"", "Connect Sequence QV-4820 ...(2)", "reading"}));
}

TEST_F(LinkEvents, DumpProgressGoesToTheShownProgressDialogOnly)
{
    w->uclQV1750_DumpMessage("block 1");  // none shown: nothing happens
    NullHost host;
    frmUpload dialog(host);
    w->UploadDialog = &dialog;
    w->uclQV1750_DumpMessage("block 2");
    EXPECT_EQ(dialog.lblUpload->text(), "block 2");
    EXPECT_EQ(w->rtbLog->toPlainText(), "");
}

// Channel 1 is not in use, so its reading is stored as −10000 while the others pass through
// unchanged.
TEST_F(LinkEvents, LiveReadingsOfChannelsNotInUseAreNoData)
{
    clsInstrument& inst = w->CurrentInstrument();
    for (qint16 i = 0; i < 4; ++i)
        inst.setGasEnabled(i, i != 1);
    w->uclQV1750_Densty(1.5, 2.5, 3.5, 4.5, 9);
    EXPECT_EQ(w->LiveValues, (std::array<float, 4>{1.5f, -10000.0f, 3.5f, 4.5f}));
    EXPECT_TRUE(w->LiveReceived);
}

// The dialog is built on the window itself, so its cancel sets the link's cancel flag and writes
// to both the communication log and the message log.
TEST_F(LinkEvents, CancelInTheProgressDialogReachesLinkLogsAndMessageLog)
{
    frmUpload dialog(*w);
    dialog.cmdUpload_Click();
    EXPECT_TRUE(w->uclQV1750->Cancel());
    // The red line goes into the communication log too.
    EXPECT_EQ(serialLog(), QStringList({"= User Cancel =", "Canceled"}));
    EXPECT_EQ(logLines(), QStringList({"", "Canceled"}));
    EXPECT_EQ(lineColor(1), 0x0000DC);
}
