/*
 * Tests the link's state machine through LinkFixture's fake serial line and timer ticks. It covers
 * the connection probe and its retries, reply timeouts and resends, the reassembly and checking of
 * received frames, modem line and line error events, and small properties. Each test drives ticks
 * or arrivals, then checks the command status, connection status, bytes written, signals counted
 * by SignalCount and the log lines. Most tests first call connectLink, so their commands run
 * against a connected link.
 */
#include "LinkFixture.h"

#include "SignalCount.h"
#include "common/LinkSettingLimits.h"
#include "platform/VbError.h"

#include <QTimer>

#include <limits>

using namespace LinkFrame;

using LinkProbe = LinkFixture;

TEST_F(LinkProbe, RequestSendsProbeAndAnswerConnectsAfterTheHandlerReturns)
{
    SignalCount connected(link.get(), &uclQvif::OnConnect);
    link->setConnectStatus(uclQvif::kRequested);
    // A requested connection sends the probe frame on the next tick and enters the sequence state.
    ticks(1);
    ASSERT_EQ(serial->written.size(), 1);
    EXPECT_EQ(serial->written[0], MakeFrame("RC,R,"));
    EXPECT_EQ(link->Status(), uclQvif::kSequence);

    // A reply with the exact model name connects the link and finishes the command, but OnConnect
    // is queued and fires only once events are processed.
    serial->arrive(reply("RC,R", "QV-4820,0100"));
    EXPECT_EQ(link->ConnectStatus(), uclQvif::kConnected);
    EXPECT_EQ(link->Status(), uclQvif::kDone);
    EXPECT_EQ(connected.count(), 0);  // queued: not inside the receive handler
    QCoreApplication::processEvents();
    EXPECT_EQ(connected.count(), 1);

    // A further answer while the link is already connected does not raise OnConnect again.
    serial->arrive(reply("RC,R", "QV-4820"));
    QCoreApplication::processEvents();
    EXPECT_EQ(connected.count(), 1);

    const QStringList log = logLines();
    // Written frames are logged with their control bytes shown by name in brackets, followed by
    // the two check digits.
    EXPECT_TRUE(log.contains(QStringLiteral("W : [STX]0000RC,R,[ETX]FC[EOT]"))) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("---StartUp Connect Sequence Started---")));
    EXPECT_TRUE(log.contains(QStringLiteral("---StartUp Connect Sequence Finished---")));
}

TEST_F(LinkProbe, ModelNameMustMatchExactly)
{
    link->setConnectStatus(uclQvif::kRequested);
    ticks(1);
    // The model name match is case sensitive, so the lower-case name leaves the request pending.
    serial->arrive(reply("RC,R", "qv-4820"));
    EXPECT_EQ(link->ConnectStatus(), uclQvif::kRequested);
}

TEST_F(LinkProbe, UnansweredProbeRepeatsEveryTwelveTicksThenGivesUp)
{
    SignalCount lost(link.get(), &uclQvif::Disconnected);
    link->setConnectStatus(uclQvif::kRequested);
    // Worked timing: the probe goes out on tick 1, the wait ends on tick 12, and probe 2 goes out
    // on tick 13. Probe 3 follows on tick 25, and on tick 37 the link gives up with Disconnected
    // and no instrument, so the default allows three probes.
    ticks(1);
    ticks(10);
    EXPECT_EQ(link->Status(), uclQvif::kSequence);
    ticks(1);  // the 11th tick without an answer
    EXPECT_EQ(link->Status(), uclQvif::kIdle);
    EXPECT_EQ(serial->written.size(), 1);
    ticks(1);
    EXPECT_EQ(serial->written.size(), 2);
    ticks(12);
    EXPECT_EQ(serial->written.size(), 3);
    EXPECT_EQ(lost.count(), 0);
    ticks(12);  // three probes made: the next turn gives up
    EXPECT_EQ(serial->written.size(), 3);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(link->ConnectStatus(), uclQvif::kNoInstrument);
    EXPECT_EQ(link->Status(), uclQvif::kIdle);
}

TEST_F(LinkProbe, EveryFifthProbeReportsItsGroup)
{
    SignalCount retries(link.get(), &uclQvif::ConnectRetry);
    // With retry 10, 120 ticks send ten probes at 12-tick spacing, and ConnectRetry fires once per
    // five probes, carrying group 1 and then group 2.
    link->setRetry(10);
    link->setConnectStatus(uclQvif::kRequested);
    ticks(12 * 10);
    ASSERT_EQ(retries.count(), 2);
    EXPECT_EQ(retries.arguments[0].toInt(), 1);
    EXPECT_EQ(retries.arguments[1].toInt(), 2);
}

TEST_F(LinkProbe, RetryZeroGivesUpOnTheFirstTick)
{
    SignalCount lost(link.get(), &uclQvif::Disconnected);
    // Retry 0 gives up on the first tick without writing a probe.
    link->setRetry(0);
    link->setConnectStatus(uclQvif::kRequested);
    ticks(1);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_TRUE(serial->written.isEmpty());
}

TEST_F(LinkProbe, TheLeastRetryTheSettingsFileTakesSendsAProbe)
{
    // Even kLeastRetry, the smallest retry the settings file accepts, lets one probe go out.
    link->setRetry(LinkSettingLimits::kLeastRetry);
    link->setConnectStatus(uclQvif::kRequested);
    ticks(1);
    EXPECT_EQ(serial->written.size(), 1);
}

TEST_F(LinkProbe, NoProbeWithoutBothModemLines)
{
    // CTS alone, DSR alone and neither line are tried in turn; the probe needs both modem lines,
    // so nothing is ever written.
    for (qint32 lines : {SerialPortBase::kCts, SerialPortBase::kDsr, 0}) {
        serial->modem = lines;
        link->setConnectStatus(uclQvif::kRequested);
        ticks(3);
        EXPECT_TRUE(serial->written.isEmpty()) << lines;
    }
}

using LinkTimeout = LinkFixture;

TEST_F(LinkTimeout, UnansweredCommandIsSentFourTimesAndFailsOnTick124)
{
    connectLink();
    // The flag is set beforehand so the test can see that the failure clears it.
    gMain().ReplyReceived = true;
    sendSingle("IN,R,");
    // Each wait lasts 31 ticks (countdown 30 plus the tick that expires it), so resends go out on
    // ticks 31, 62 and 93 and the failure comes at 4 × 31 = 124.
    EXPECT_EQ(link->ReplyCountdown(), 30);
    ticks(30);
    EXPECT_EQ(serial->written.size(), 1);
    ticks(1);
    EXPECT_EQ(serial->written.size(), 2);
    ticks(92);
    EXPECT_EQ(serial->written.size(), 4);
    EXPECT_EQ(link->Status(), uclQvif::kSingle);
    ticks(1);
    EXPECT_EQ(link->Status(), uclQvif::kFailed);
    EXPECT_FALSE(gMain().ReplyReceived);
    for (const QByteArray& frame : serial->written)
        EXPECT_EQ(frame, MakeFrame("IN,R,"));
}

TEST_F(LinkTimeout, ExemptCommandsAreNeverResentAndFailOnTick34)
{
    // These commands are exempt from resending: each is sent once and fails on tick 34 with no
    // further write.
    for (const QByteArray cmd : {"XC,W,", "UX,W,", "SZ,W,1111", "S1,W,1"}) {
        connectLink();
        sendSingle(cmd);
        ticks(33);
        EXPECT_EQ(link->Status(), uclQvif::kSingle) << cmd.constData();
        ticks(1);
        EXPECT_EQ(link->Status(), uclQvif::kFailed) << cmd.constData();
        EXPECT_EQ(serial->written.size(), 1) << cmd.constData();
        // The connection is dropped so the next command starts after a fresh connectLink.
        link->setConnectStatus(uclQvif::kNoInstrument);
    }
}

TEST_F(LinkTimeout, RetryZeroFailsWithoutResend)
{
    connectLink();
    // With retry 0 the first timeout, on tick 31, fails the command without a resend.
    link->setRetry(0);
    sendSingle("IN,R,");
    ticks(31);
    EXPECT_EQ(link->Status(), uclQvif::kFailed);
    EXPECT_EQ(serial->written.size(), 1);
}

TEST_F(LinkTimeout, CancelledStateReturnsToReady)
{
    connectLink();
    sendSingle("IN,R,");
    // A cancelled command is neither timed out nor resent; the ticks bring it back to ready.
    link->setStatus(uclQvif::kCancelled);
    ticks(124);
    EXPECT_EQ(link->Status(), uclQvif::kReady);
}

TEST_F(LinkTimeout, BlockTimeoutSetsCancelAndBinaryRetry)
{
    connectLink();
    link->setStatus(uclQvif::kBinaryBlock);
    // A block timeout does not fail the command: it sets Cancel and BinaryRetry, logs a timeout,
    // and keeps the block state.
    link->DataSend(MakeFrame("EP,R,0000"), true);
    ticks(31);
    EXPECT_TRUE(link->Cancel());
    EXPECT_TRUE(link->BinaryRetry());
    EXPECT_EQ(link->Status(), uclQvif::kBinaryBlock);
    EXPECT_TRUE(logLines().contains(QStringLiteral("= timeout =")));
}

TEST_F(LinkTimeout, TimeoutPropertyIsInTenthsAndOverflows)
{
    // The getter returns the value set, 3, and any value above kMostTimeoutSeconds throws VbError.
    link->setTimeout(3);
    EXPECT_EQ(link->Timeout(), 3);
    // The settings file takes no more than the link can hold.
    EXPECT_THROW(link->setTimeout(LinkSettingLimits::kMostTimeoutSeconds + 1), VbError);
    EXPECT_NO_THROW(link->setTimeout(LinkSettingLimits::kMostTimeoutSeconds));
}

TEST_F(LinkTimeout, PollTimeLimitIsTenFullWaitsAndHoldsTheLongestTheSettingsGive)
{
    link->setTimeout(3);
    link->setRetry(3);
    // Worked: timeout 3 with retry 3 gives 10 × 4 × 31 × 100 = 124000. The largest timeout with
    // the largest qint16 retry yields the largest qint32 rather than a wrapped value.
    EXPECT_EQ(link->PollTimeLimit(), 10 * 4 * 31 * 100);
    link->setTimeout(LinkSettingLimits::kMostTimeoutSeconds);
    link->setRetry(std::numeric_limits<qint16>::max());
    EXPECT_EQ(link->PollTimeLimit(), std::numeric_limits<qint32>::max());
}

using LinkReceive = LinkFixture;

TEST_F(LinkReceive, SplitReplyWaitsForItsTerminator)
{
    connectLink();
    sendSingle("XS,W,**,A");
    const QByteArray r = reply("XS,W", "");
    // Every cut point of the reply is tried; the first part must leave the command waiting and the
    // second must complete it without a resend, with sendSingle restarting the command each round.
    for (int k = 1; k < r.size(); ++k) {
        sendSingle("XS,W,**,A");
        serial->written.clear();
        serial->arrive(r.left(k));
        EXPECT_EQ(link->Status(), uclQvif::kSingle) << k;
        serial->arrive(r.mid(k));
        EXPECT_EQ(link->Status(), uclQvif::kDone) << k;
        EXPECT_TRUE(serial->written.isEmpty()) << k;
    }
}

TEST_F(LinkReceive, SplitRightAfterACarriageReturnIsNoReasonToResend)
{
    connectLink();
    sendSingle("XS,W,**,A");
    serial->written.clear();
    // The payload holds a carriage return, so a first part ending on it must not count as a whole
    // reply: no resend happens and no retry is counted.
    const QByteArray r = reply("XS,W", "AB\rCD");
    const qsizetype cr = r.indexOf('\r');
    serial->arrive(r.left(cr + 1));
    EXPECT_TRUE(serial->written.isEmpty());
    EXPECT_EQ(link->RetryCounter(), 0);
    serial->arrive(r.mid(cr + 1));
    EXPECT_EQ(link->Status(), uclQvif::kDone);
    EXPECT_TRUE(serial->written.isEmpty());
}

TEST_F(LinkReceive, TwoFramesInOneArrivalAreCutAndLoggedInOrder)
{
    connectLink();
    sendSingle("XS,W,**,A");
    // Two replies in one read are split at their terminators and logged in arrival order; the
    // first completes the command.
    serial->arrive(reply("XS,W", "") + reply("XZ,W", ""));
    EXPECT_EQ(link->Status(), uclQvif::kDone);
    const QStringList log = logLines();
    const qsizetype first = log.indexOf(QStringLiteral("R : ") + ToLogText(reply("XS,W", "")));
    const qsizetype second = log.indexOf(QStringLiteral("R : ") + ToLogText(reply("XZ,W", "")));
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);
}

TEST_F(LinkReceive, BytesBeforeTheFirstStxAreDropped)
{
    connectLink();
    sendSingle("XS,W,**,A");
    serial->written.clear();
    // Bytes with no STX, control bytes included, are discarded rather than buffered, and the junk
    // before an STX in the later arrival is skipped too.
    serial->arrive(QByteArray("junk\r\x04"));
    EXPECT_EQ(link->ReceiveBuffer(), QByteArray());
    serial->arrive(QByteArray("xx") + reply("XS,W", ""));
    EXPECT_EQ(link->Status(), uclQvif::kDone);
    EXPECT_TRUE(serial->written.isEmpty());
}

TEST_F(LinkReceive, RejectedReplyIsResentThenFails)
{
    connectLink();
    sendSingle("XS,W,**,A");
    serial->written.clear();
    QByteArray bad = reply("XS,W", "");
    // Swapping the last check digit makes the reply fail its check. Each of the first three
    // rejections resends the command, and the fourth fails it without another send.
    bad[bad.size() - 2] = bad[bad.size() - 2] == '0' ? '1' : '0';
    for (int k = 1; k <= 3; ++k) {
        serial->arrive(bad);
        EXPECT_EQ(serial->written.size(), k);
        EXPECT_EQ(serial->written.back(), MakeFrame("XS,W,**,A"));
    }
    serial->arrive(bad);
    EXPECT_EQ(link->Status(), uclQvif::kFailed);
    EXPECT_EQ(serial->written.size(), 3);
}

TEST_F(LinkReceive, RejectedReplyOutsideACommandIsAnsweredWithNak)
{
    connectLink();
    link->setStatus(uclQvif::kDone);
    link->DataSend(MakeFrame("IN,R,"), true);
    serial->written.clear();
    QByteArray damaged = reply("IN,R", "1");
    damaged[damaged.size() - 2] = damaged[damaged.size() - 2] == '0' ? '1' : '0';
    serial->arrive(damaged);
    ASSERT_EQ(serial->written.size(), 1);
    // Outside a command, a rejected frame is answered by a NAK frame for its command, ending in
    // EOT.
    EXPECT_EQ(serial->written[0], MakeFrame(QByteArray("IN,R,") + NAK, EOT));
}

TEST_F(LinkReceive, RejectedExemptCommandIsCountedButNotResent)
{
    connectLink();
    sendSingle("XC,W,");
    serial->written.clear();
    // A NAK to an exempt command is counted in RetryCounter and logged, but the command is not
    // resent.
    serial->arrive(reply("XC,W", "", NAK));
    EXPECT_TRUE(serial->written.isEmpty());
    EXPECT_EQ(link->RetryCounter(), 1);
    EXPECT_TRUE(logLines().contains(QStringLiteral("<<< Response error >>>")));
}

TEST_F(LinkReceive, ArrivalWhileCancelledDiscardsTheText)
{
    connectLink();
    sendSingle("XS,W,**,A");
    // While Cancel is set, an arriving reply is discarded and the status becomes cancelled.
    link->setCancel(true);
    serial->arrive(reply("XS,W", ""));
    EXPECT_EQ(link->Status(), uclQvif::kCancelled);
    EXPECT_TRUE(link->ReceiveBuffer().isEmpty());
}

TEST_F(LinkReceive, FailedWriteFailsTheCommandAndIsNotRemembered)
{
    connectLink();
    link->DataSend(MakeFrame("IN,R,"), true);
    const QStringList before = logLines();
    // A failed write fails the command and leaves both the last frame sent and the log as they
    // were before it.
    serial->failWrites = true;
    sendSingle("HC,R,");
    EXPECT_EQ(link->Status(), uclQvif::kFailed);
    EXPECT_EQ(link->LastFrameSent(), MakeFrame("IN,R,"));
    EXPECT_EQ(logLines(), before);
}

using LinkLine = LinkFixture;

TEST_F(LinkLine, LostLineFailsTheWaitingCommandAndDisconnects)
{
    connectLink();
    SignalCount lost(link.get(), &uclQvif::Disconnected);
    sendSingle("IN,R,");
    // Losing both lines during a command fails it, emits Disconnected and marks no instrument; a
    // DSR event with DSR present then requests the connection again.
    serial->modem = 0;
    serial->raise(SerialPortBase::comEvCTS);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(link->Status(), uclQvif::kFailed);
    EXPECT_EQ(link->ConnectStatus(), uclQvif::kNoInstrument);

    serial->modem = SerialPortBase::kDsr;
    serial->raise(SerialPortBase::comEvDSR);
    EXPECT_EQ(link->ConnectStatus(), uclQvif::kRequested);
}

TEST_F(LinkLine, ToggleOfOneLineKeepsTheConnection)
{
    connectLink();
    SignalCount lost(link.get(), &uclQvif::Disconnected);
    // While connected, losing one line and getting it back does not disconnect the link.
    serial->modem = SerialPortBase::kDsr;
    serial->raise(SerialPortBase::comEvCTS);
    serial->modem = SerialPortBase::kCts | SerialPortBase::kDsr;
    serial->raise(SerialPortBase::comEvCTS);
    EXPECT_EQ(link->ConnectStatus(), uclQvif::kConnected);
    EXPECT_EQ(lost.count(), 0);
}

TEST_F(LinkLine, DebugModeLogsLineStates)
{
    // In debug mode the line states are logged: both lines down show CTS/DSR=False, and DSR back
    // shows DSR=True.
    gMain().DebugMode = true;
    serial->modem = 0;
    serial->raise(SerialPortBase::comEvDSR);
    serial->modem = SerialPortBase::kDsr;
    serial->raise(SerialPortBase::comEvDSR);
    const QStringList log = logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("CTS/DSR=False")));
    EXPECT_TRUE(log.contains(QStringLiteral("DSR=True")));
}

TEST_F(LinkLine, BreakWhileConnectedClosesThePort)
{
    connectLink();
    SignalCount lost(link.get(), &uclQvif::Disconnected);
    sendSingle("IN,R,");
    // A break while connected closes the port, fails the waiting command and emits Disconnected
    // once.
    serial->raise(SerialPortBase::comEventBreak);
    EXPECT_FALSE(link->PortOpen());
    EXPECT_EQ(link->Status(), uclQvif::kFailed);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_TRUE(logLines().back().startsWith(QStringLiteral("Break Signal Found. Date = ")));
}

TEST_F(LinkLine, LineErrorsFailTheCommand)
{
    struct Case
    {
        qint16 event;
        const char* logStart;
    };
    // Each line error fails a waiting command and logs its own message followed by the date.
    const Case cases[] = {
        {SerialPortBase::comEventFrame, "Flame Error. Date = "},
        {SerialPortBase::comEventOverrun, "Port Over Run. Date = "},
        {SerialPortBase::comEventRxOver, "Receive Buffer Over Flow. Date = "},
        {SerialPortBase::comEventRxParity, "Parity Error. Date = "},
        {SerialPortBase::comEventTxFull, "Send Buffer Over Flow. Date = "},
        {SerialPortBase::comEventDCB, "Device Control Memory Error. Date = "},
    };
    connectLink();
    for (const Case& c : cases) {
        link->setStatus(uclQvif::kSingle);
        serial->raise(c.event);
        EXPECT_EQ(link->Status(), uclQvif::kFailed) << c.event;
        EXPECT_TRUE(logLines().back().startsWith(QString::fromLatin1(c.logStart))) << c.event;
    }
}

TEST_F(LinkLine, SendBufferOverflowDuringTheProbeIsIgnored)
{
    link->setConnectStatus(uclQvif::kRequested);
    link->setStatus(uclQvif::kSequence);
    // During the probe sequence, a send buffer overflow leaves the state unchanged.
    serial->raise(SerialPortBase::comEventTxFull);
    EXPECT_EQ(link->Status(), uclQvif::kSequence);
}

TEST_F(LinkLine, UnknownEventIsLogged)
{
    // An unknown event logs its number, followed by the input buffer count.
    serial->raise(1234);
    const QStringList log = logLines();
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log[log.size() - 2], QStringLiteral("CommEvent = 1234"));
    EXPECT_EQ(log.back(), QStringLiteral("InBufferCount = 0"));
}

TEST_F(LinkLine, ClosedPortIgnoresEvents)
{
    // With the port closed, an event changes nothing.
    link->setPortOpen(false);
    sendSingle("IN,R,");
    serial->raise(SerialPortBase::comEventFrame);
    EXPECT_EQ(link->Status(), uclQvif::kSingle);
}

using LinkProperties = LinkFixture;

TEST_F(LinkProperties, SmallMembers)
{
    EXPECT_EQ(link->ModelName(), QStringLiteral("QV-4820"));
    link->setConnectStatus(uclQvif::kRequested);
    link->setStatus(uclQvif::kSingle);
    // DisConnect returns false and sets the status to ready but leaves the connection status
    // requested, and setConnected(true) does not make Connected true.
    EXPECT_FALSE(link->DisConnect());
    EXPECT_EQ(link->Status(), uclQvif::kReady);
    EXPECT_EQ(link->ConnectStatus(), uclQvif::kRequested);
    link->setConnected(true);
    EXPECT_FALSE(link->Connected());
    // Index 4 is accepted, while 5 and -1 throw VbError.
    link->setFactCal(4, 77);
    EXPECT_EQ(link->FactCal(4), 77);
    EXPECT_THROW(link->setFactCal(5, 1), VbError);
    EXPECT_THROW(link->FactCal(-1), VbError);
    link->setSerialComm(false);  // no adapter: the serial line is used
    link->setCommPort(QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(link->CommPort(), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(link->Settings(), QStringLiteral("921600,n,8,1"));
    EXPECT_EQ(link->Handshaking(), 2);
}

TEST_F(LinkProperties, SendAndWaitRunsOneCommandAndSkipsAfterAFailure)
{
    connectLink();
    bool ok = true;
    bool changed = false;
    // The reply is posted with a zero timer, so it arrives only while SendAndWait is waiting; that
    // works only because SendAndWait processes events as it waits. Success sets both ok and
    // changed.
    QTimer::singleShot(0, link.get(), [this] { serial->arrive(reply("XZ,W", "")); });
    link->SendAndWait(ok, changed, MakeFrame("XZ,W,**,Ann"));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(changed);

    changed = false;
    // A failure sets ok false and leaves changed false, and the next SendAndWait, entered with ok
    // false, writes nothing.
    QTimer::singleShot(0, link.get(), [this] { link->setStatus(uclQvif::kFailed); });
    link->SendAndWait(ok, changed, MakeFrame("XS,W,**,Yard"));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(changed);

    serial->written.clear();
    link->SendAndWait(ok, changed, MakeFrame("IN,W,QV1"));
    EXPECT_TRUE(serial->written.isEmpty());
}

TEST_F(LinkReceive, ReplyOfAnotherCommandIsDroppedAndTheWaitGoesOn)
{
    connectLink();
    sendSingle("XS,W,**,A");
    serial->written.clear();
    // A late answer to the probe and a late block: neither answers nor fails the command.
    serial->arrive(reply("RC,R", "QV-4820"));
    QByteArray block = QByteArray(1, LinkFrame::STX) + "0000EP,R," + LinkFrame::ACK + "0001";
    // The 512 data bytes are all EOT, yet the block, split at byte 300, is dropped as a single
    // frame and counted once among the two unexpected replies.
    block.append(QByteArray(512, LinkFrame::EOT)).append(LinkFrame::ETX);
    block.append(LinkFrame::CheckSumDigits(block)).append(LinkFrame::EOT);
    ASSERT_EQ(block.size(), 531);
    serial->arrive(block.left(300));
    serial->arrive(block.mid(300));
    EXPECT_EQ(link->Status(), uclQvif::kSingle);
    EXPECT_TRUE(serial->written.isEmpty());
    EXPECT_EQ(link->RetryCounter(), 0);
    EXPECT_EQ(logLines().count(QStringLiteral("<<< Unexpected reply >>>")), 2);

    serial->arrive(reply("XS,W", ""));
    EXPECT_EQ(link->Status(), uclQvif::kDone);
}

TEST_F(LinkReceive, ReplyWhileNothingWaitsChangesNothing)
{
    connectLink();
    sendSingle("XS,W,**,A");
    link->setStatus(uclQvif::kFailed);  // the command gave up; its answer comes after all
    serial->written.clear();
    // A reply arriving after the command gave up is ignored: the status stays failed and nothing
    // is sent.
    serial->arrive(reply("XS,W", ""));
    EXPECT_EQ(link->Status(), uclQvif::kFailed);
    EXPECT_TRUE(serial->written.isEmpty());
}
