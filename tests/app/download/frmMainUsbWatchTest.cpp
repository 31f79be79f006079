/*
 * Tests of the main window's interval timer as it watches for the USB serial converter: the tick
 * counter and its wrap, the periodic converter look-up, how one, several or unopenable converters
 * are reported, the connect request, the disconnection, and the Set page clocks. UsbWatch pins the
 * link clock, so a test sets how long the line has been quiet just by moving LastActivityTick. Its
 * finder decides which ports a look-up returns and counts each look-up. UsbWatchOnSim points the
 * finder at the simulator's pseudo-terminal, so the port really opens and the link can talk to the
 * simulated instrument.
 */
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "app/window/MainWindowFixture.h"
#include "app/download/StatusLamps.h"
#include "support/PtyPortLock.h"
#include "common/modHelpers.h"
#include "link/LinkClock.h"
#include "qvsim/SimEngine.h"
#include "qvsim/SimPty.h"

namespace {

// Base fixture for the watch; its clock is pinned for its whole life and undone in the destructor,
// so no other test sees a frozen clock.
class UsbWatch : public MainWindowTest
{
protected:
    // The line's clock stands still: it is quiet for exactly as long as a test says, however long
    // the ticks take on a busy machine.
    UsbWatch() { LinkClock::PinTickCount(kNow); }
    // Unpins here rather than in TearDown, pairing with the pin in the constructor.
    ~UsbWatch() override { LinkClock::UnpinTickCount(); }
    // With the clock at kNow, lineQuietFor(3000) sets the last activity to 1,000,000 - 3000 =
    // 997,000, so the watch sees exactly 3000 ms of quiet.
    void lineQuietFor(qint32 ms) { gMain().LastActivityTick = kNow - ms; }

    // Large enough that kNow minus any quiet time used here (at most 4000 ms) stays positive.
    static constexpr qint32 kNow = 1'000'000;

    // The list of ports a look-up reports, how many look-ups were made, the last ID asked for, and
    // a flag that makes a look-up fail.
    FakePortFinder finder;
};

// The watch against the simulator's pseudo-terminal as the converter's port.
class UsbWatchOnSim : public UsbWatch
{
protected:
    // Opens the pseudo-terminal before any test body runs, so the first look-up can already open
    // its slave side.
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(pty.open(&error)) << error.toStdString();
        ASSERT_TRUE(WaitForPortLock(pty.slavePath(), 5000));  // a bound, not a timing the test relies on
        // Exactly one port is listed, so the look-up finds a single converter and opens it.
        finder.ports = {pty.slavePath()};
    }
    // TearDown runs before members are destroyed, so the link closes the slave side while pty
    // still holds it open.
    void TearDown() override { w->uclQV1750->setPortOpen(false); }  // the line goes after the link lets it go
    SimEngine engine;
    SimPty pty{engine};
};

}  // namespace

// The counter runs to 1,999,999,999, and the next tick gives 0 rather than 2,000,000,000.
TEST_F(UsbWatch, TickCountWrapsToZero)
{
    w->TimerTicks = 1'999'999'998;
    w->tmrInter_Timer();
    EXPECT_EQ(w->TimerTicks, 1'999'999'999);
    w->tmrInter_Timer();
    EXPECT_EQ(w->TimerTicks, 0);
}

// With the port closed, a look-up happens on ticks that are multiples of twenty: none by tick 19,
// the first on 20, the second on 40, and none again by 59.
TEST_F(UsbWatch, ClosedPortLooksForTheConverterEveryTwentyTicks)
{
    tickTo(19);
    EXPECT_EQ(finder.calls, 0);
    tickTo(20);
    EXPECT_EQ(finder.calls, 1);
    EXPECT_EQ(finder.lastId, "VID_10C4&PID_EA60");
    tickTo(59);
    EXPECT_EQ(finder.calls, 2);
    EXPECT_FALSE(w->uclQV1750->PortOpen());
    EXPECT_EQ(w->rtbLog->toPlainText(), "");
    EXPECT_TRUE(serialLog().isEmpty());  // no debug mode, no diagnostic lines
}

// The look-up on tick 20 fails; the tick stops there, before the Set page labels are written, yet
// the timer stays active and the counter has advanced.
TEST_F(UsbWatch, AFailingTickEndsAndTheWatchGoesOn)
{
    // Labels on a visible Set page give the rest of the tick something to write, which shows
    // whether that part ran.
    w->lblOption[5] = new QLabel(w->fraMenu[5]);
    w->lblOption[6] = new QLabel(w->fraMenu[5]);
    w->fraMenu[5]->setVisible(true);
    finder.fails = true;
    w->TimerTicks = 19;
    // The real timer is started only to see that the failure does not stop it; it is stopped again
    // before the next tick is driven by hand.
    w->tmrInter.start();
    w->tmrInter_Timer();
    EXPECT_TRUE(w->tmrInter.isActive());
    EXPECT_EQ(w->TimerTicks, 20);
    EXPECT_EQ(w->lblOption[5]->text(), "");  // the rest of the tick did not run
    w->tmrInter.stop();
    finder.fails = false;
    // Tick 21 makes no look-up, so it runs through to the labels.
    w->tmrInter_Timer();
    EXPECT_NE(w->lblOption[5]->text(), "");
}

TEST_F(UsbWatch, NoConverterFoundOpensNothing)
{
    EXPECT_FALSE(w->OpenUsbPort());
    EXPECT_EQ(gMain().IrCommPort, "");
    EXPECT_EQ(w->rtbLog->toPlainText(), "");
    EXPECT_EQ(LampOf(w->shpStatus[0]), StatusGrey);  // no port is open
}

// The dialog counts go 1, 1, 2, then 3: the same set twice shows one dialog, a new set shows
// another, and a set that vanished and came back counts as new.
TEST_F(UsbWatch, SeveralConvertersAreReportedOnceUntilTheSituationChanges)
{
    ScriptedDialogService dialogs;
    finder.ports = {"/dev/ttyUSB1", "/dev/ttyUSB0"};
    // One queued answer for each dialog the step is expected to show.
    dialogs.answerMsgBox(Vb::vbOK);
    EXPECT_FALSE(w->OpenUsbPort());
    EXPECT_FALSE(w->OpenUsbPort());
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, "More than one USB Serial Converter is connected.");
    EXPECT_EQ(dialogs.asked()[0].title, "module finder error");
    EXPECT_EQ(dialogs.asked()[0].style, Vb::vbCritical);

    finder.ports = {"/dev/ttyUSB0", "/dev/ttyUSB2"};  // another set
    dialogs.answerMsgBox(Vb::vbOK);
    EXPECT_FALSE(w->OpenUsbPort());
    EXPECT_EQ(dialogs.asked().size(), 2);

    finder.ports = {};  // gone, then back
    EXPECT_FALSE(w->OpenUsbPort());
    finder.ports = {"/dev/ttyUSB0", "/dev/ttyUSB2"};
    dialogs.answerMsgBox(Vb::vbOK);
    EXPECT_FALSE(w->OpenUsbPort());
    EXPECT_EQ(dialogs.asked().size(), 3);
    EXPECT_EQ(gMain().IrCommPort, "");
}

// The missing path is still one converter, so OpenUsbPort returns true, but opening it fails and
// the lamp turns red.
TEST_F(UsbWatch, PortThatCannotBeOpenedIsReportedOnce)
{
    const QString missing = dir.filePath("no-such-tty");
    finder.ports = {missing};
    EXPECT_TRUE(w->OpenUsbPort());
    // A second attempt on the same path adds no log line.
    EXPECT_TRUE(w->OpenUsbPort());
    EXPECT_FALSE(w->uclQV1750->PortOpen());
    EXPECT_EQ(LampOf(w->shpStatus[0]), StatusRed);
    EXPECT_EQ(w->uclQV1750->CommPort(), missing);
    EXPECT_EQ(logLines(), QStringList({"", "Communication Ports Error. Restart this program."}));
    EXPECT_EQ(lineColor(1), 0x0000FF);
    // The failure turns logging on, and the communication log then holds three lines: the switch,
    // a number, and the message.
    EXPECT_TRUE(w->uclQV1750->LOGEnable());
    const QStringList log = serialLog();
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0], "LOGEnable = True");
    bool number = false;
    log[1].toInt(&number);
    EXPECT_TRUE(number) << log[1].toStdString();
    EXPECT_EQ(log[2], "Communication Ports Error. Restart this program.");

    finder.ports = {dir.filePath("other-tty")};
    // A different path that also fails adds one line, which takes the log from 2 to 3 lines.
    EXPECT_TRUE(w->OpenUsbPort());
    EXPECT_EQ(logLines().size(), 3);
}

TEST_F(UsbWatchOnSim, PortOpensAndTheLinkIsAskedToConnectEverySecond)
{
    gIniSettings().CommSettings = "921600,n,8,1";
    QStringList gone;
    // Before the converter is there the lamp claims no port.
    finder.ports.swap(gone);
    EXPECT_FALSE(w->OpenUsbPort());
    EXPECT_EQ(LampOf(w->shpStatus[0]), StatusGrey);
    finder.ports.swap(gone);
    tickTo(20);
    ASSERT_TRUE(w->uclQV1750->PortOpen());
    EXPECT_EQ(LampOf(w->shpStatus[0]), StatusGreen);
    // Compared by ending, so CommPort may hold either the whole path or its tail.
    EXPECT_TRUE(pty.slavePath().endsWith(w->uclQV1750->CommPort()));
    EXPECT_TRUE(w->uclQV1750->SerialComm());
    EXPECT_TRUE(w->uclQV1750->RTSEnable());
    EXPECT_TRUE(w->uclQV1750->DTREnable());
    EXPECT_EQ(w->uclQV1750->Handshaking(), 2);
    EXPECT_EQ(w->uclQV1750->ConnectStatus(), uclQvif::kNoInstrument);  // not on the opening tick
    // With the line just active, the look-up due on tick 30 is skipped, yet the connect request is
    // still made on that tick.
    lineQuietFor(0);
    tickTo(29);
    EXPECT_EQ(w->uclQV1750->ConnectStatus(), uclQvif::kNoInstrument);
    tickTo(30);
    // The connect request comes ten ticks after the port opened on tick 20.
    EXPECT_EQ(w->uclQV1750->ConnectStatus(), uclQvif::kRequested);
    EXPECT_EQ(w->rtbLog->toPlainText(), "");
    // The instrument going away leaves the port open, and its lamp green.
    w->uclQV1750_Disconnected();
    EXPECT_EQ(LampOf(w->shpStatus[0]), StatusGreen);
}

// A pseudo-terminal keeps no parity: the port opens but refuses even parity, and says so.
TEST_F(UsbWatchOnSim, PortThatRefusesItsSettingsSaysSoInRedAndInTheCommunicationLog)
{
    // The pseudo-terminal takes the speed but keeps no parity, so "e" is refused.
    gIniSettings().CommSettings = "921600,e,8,1";
    tickTo(20);
    ASSERT_TRUE(w->uclQV1750->PortOpen());
    EXPECT_EQ(LampOf(w->shpStatus[0]), StatusGreen);
    // Only the start of the message is fixed, because the system's reason follows it inside the
    // parentheses.
    const QString told = "The serial port " + pty.slavePath() + " refused the line settings 921600,e,8,1 (parity: ";
    ASSERT_EQ(logLines().size(), 2);
    EXPECT_TRUE(logLines()[1].startsWith(told)) << logLines()[1].toStdString();
    EXPECT_TRUE(logLines()[1].endsWith(").")) << "with the system's reason";
    EXPECT_EQ(lineColor(1), 0x0000FF);
    // The same single line goes to the communication log.
    EXPECT_EQ(serialLog(), QStringList{logLines()[1]});
}

// With the port open, the watch looks again every ten ticks. At 3000 ms of quiet the look-ups on
// ticks 30 and 40 are skipped; at 3001 ms tick 49 makes none and tick 50 makes one.
TEST_F(UsbWatchOnSim, ConverterLookUpWaitsForAQuietLine)
{
    tickTo(20);
    ASSERT_TRUE(w->uclQV1750->PortOpen());
    const int calls = finder.calls;
    lineQuietFor(3000);  // a look-up waits for more than 3 s
    tickTo(40);
    EXPECT_EQ(finder.calls, calls);
    lineQuietFor(3001);
    tickTo(49);
    EXPECT_EQ(finder.calls, calls);
    tickTo(50);
    EXPECT_EQ(finder.calls, calls + 1);
    EXPECT_TRUE(w->uclQV1750->PortOpen());
    EXPECT_EQ(w->rtbLog->toPlainText(), "");
}

// AutoTerminate makes the disconnection end the run, and ended records that end once.
TEST_F(UsbWatchOnSim, RemovedConverterClosesThePortAndRunsTheDisconnection)
{
    gIniSettings().AutoTerminate = true;
    tickTo(20);
    ASSERT_TRUE(w->uclQV1750->PortOpen());
    finder.ports.clear();
    lineQuietFor(4000);
    // By tick 29 no look-up has yet happened since the port opened on tick 20; the single tick
    // after it (tick 30) finds no converter.
    tickTo(29);
    EXPECT_TRUE(w->uclQV1750->PortOpen());
    w->tmrInter_Timer();
    EXPECT_FALSE(w->uclQV1750->PortOpen());
    EXPECT_EQ(logLines(), QStringList({"", "USB is disconnected", "Disconnected."}));
    EXPECT_EQ(lineColor(1), 0x0000C0);
    EXPECT_EQ(lineColor(2), 0xFF0000);
    // The disconnection resets the tick counter to 0.
    EXPECT_EQ(w->TimerTicks, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(w->uclQV1750->ConnectStatus(), uclQvif::kNoInstrument);
    EXPECT_EQ(LampOf(w->shpStatus[0]), StatusGrey);  // the port went with the converter
}

// Drives one whole cycle in debug mode: open the port, ask for a connection, mark it connected,
// then lose the converter.
TEST_F(UsbWatchOnSim, DebugModeWritesTheWatchStepsToTheCommunicationLog)
{
    gMain().DebugMode = true;
    tickTo(20);
    ASSERT_TRUE(w->uclQV1750->PortOpen());
    lineQuietFor(4000);
    tickTo(30);
    // Set by hand, so the next tick takes the connected branch without a real handshake.
    w->uclQV1750->setConnectStatus(uclQvif::kConnected);
    tickTo(31);
    finder.ports.clear();
    lineQuietFor(4000);
    tickTo(40);
    const QStringList log = serialLog();
    const QStringList expected = {
        "ポートがクローズされているので、USB接続確認します（USB接続待ち）",
        "USB接続確認します", "USB接続中", "電源ON待ち", "接続完了",
        "USB接続確認します", "USB切断発生",
    };
    // Checks only the order of the expected lines; other lines may stand between them.
    int at = 0;
    for (const QString& line : log)
        if (at < expected.size() && line == expected[at])
            ++at;
    EXPECT_EQ(at, expected.size()) << log.join(" | ").toStdString();
}

// The instrument's clock is shown as the PC time less its offset; 3,600,000 ms moves it back 3600
// s.
TEST_F(UsbWatch, SetPageClocks)
{
    w->lblOption[5] = new QLabel(w->fraMenu[5]);
    w->lblOption[6] = new QLabel(w->fraMenu[5]);
    w->fraMenu[5]->setVisible(true);
    w->CurrentInstrument().setSysDateOffset(3'600'000);  // the PC an hour ahead
    // The label is written between before and after, so it must match one of the two formatted
    // times, whichever second the tick fell in.
    auto pcTexts = [](const QDateTime& a, const QDateTime& b) {
        return QStringList{FormatDateTime(a, "General Date"), FormatDateTime(b, "General Date")};
    };

    // No instrument since the start: the PC time only.
    QDateTime before = QDateTime::currentDateTime();
    w->tmrInter_Timer();
    QDateTime after = QDateTime::currentDateTime();
    EXPECT_TRUE(pcTexts(before, after).contains(w->lblOption[5]->text()));
    // Before any connection the instrument label stays empty.
    EXPECT_EQ(w->lblOption[6]->text(), "");

    // After a connection (also once it is lost, Status 7) the instrument's time too.
    w->uclQV1750->setStatus(uclQvif::kFailed);
    before = QDateTime::currentDateTime();
    w->tmrInter_Timer();
    after = QDateTime::currentDateTime();
    EXPECT_TRUE(pcTexts(before, after).contains(w->lblOption[5]->text()));
    EXPECT_TRUE(pcTexts(before.addSecs(-3600), after.addSecs(-3600)).contains(w->lblOption[6]->text()))
        << w->lblOption[6]->text().toStdString();

    // A hidden Set page is left alone.
    w->fraMenu[5]->setVisible(false);
    // The text is preset so that an untouched label can be seen to keep it.
    w->lblOption[6]->setText("kept");
    w->tmrInter_Timer();
    EXPECT_EQ(w->lblOption[6]->text(), "kept");
}
