/*
 * Exercises the command methods of uclQvif against the fixture's simulated instrument: each test
 * runs one or more commands, then checks the command texts the simulator received through sent(),
 * the simulator's own state, the record filled in and the serial log lines. Busy polls, muted
 * replies, cancelling and timer control drive the polling, time-limit and failure paths.
 */
#include "QvsimFixture.h"
#include "SignalCount.h"

#include <limits>

using namespace LinkFrame;

// With two busy polls the simulator answers the first two XC,C polls as busy and the third as
// done, so the clear sends one XC,W and three XC,C, then the first 4096 bytes of the image read
// 0xFF.
TEST_F(QvsimMethods, ClearPollsUntilTheInstrumentIsDoneAndErasesIt)
{
    engine.image().fill('\x11', 4096);
    engine.setBusyPolls(2);
    gIniSettings().ClearPollDelay = 1;
    EXPECT_TRUE(link.BodyDataClear());
    EXPECT_EQ(sent(), (QList<QByteArray>{"XC,W,", "XC,C,", "XC,C,", "XC,C,"}));
    EXPECT_EQ(engine.image().left(4096), QByteArray(4096, char(0xFF)));
    const QStringList log = logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("--- Data Remove Start Sequence---")));
    EXPECT_TRUE(log.contains(QStringLiteral("--- Data Remove Finished---.")));
}

// The poll time limit of 300 ends the loop; the clear returns false and logs its failure line.
TEST_F(QvsimMethods, ClearThatStaysBusyRunsOutOfTime)
{
    engine.setBusyPolls(std::numeric_limits<int>::max());  // never done, however fast the line
    link.setPollTimeLimit(300);
    EXPECT_FALSE(link.BodyDataClear());
    EXPECT_GE(sent().count("XC,C,"), 1);
    EXPECT_TRUE(logLines().contains(QStringLiteral("--- Data Remove Failed---.")));
}

// Both polling commands must still give up at the poll time limit when the protocol timer stops
// after the first answered exchange, so the pause between polls cannot rest on timer ticks.
TEST_F(QvsimMethods, PollPauseEndsWithThePollTimeLimitWhateverTheTimer)
{
    struct Case
    {
        const char* name;
        std::function<bool(uclQvif&)> run;
    };
    const Case cases[] = {
        {"clear", [](uclQvif& l) { return l.BodyDataClear(); }},
        {"zero calibration", [](uclQvif& l) { return l.ZeroCal(QStringLiteral("1111")); }},
    };
    gIniSettings().ClearPollDelay = 5;
    engine.setBusyPolls(std::numeric_limits<int>::max());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        link.setTimerEnabled(true);
        link.setPollTimeLimit(300);
        // The first exchange is answered; then the protocol timer stops, so its ticks never come.
        QObject::connect(&link, &uclQvif::StsTransmit, &link, [this] { link.setTimerEnabled(false); },
                         Qt::SingleShotConnection);
        EXPECT_FALSE(c.run(link));
        // The single-shot connection turned the timer off, so it is turned back on for the next
        // case.
        link.setTimerEnabled(true);
    }
}

// The cancel flag rises when the simulator gets the first XC,C poll, so exactly one poll goes out
// and the clear returns false.
TEST_F(QvsimMethods, CancelStopsTheClearPoll)
{
    engine.setBusyPolls(1000);
    gIniSettings().ClearPollDelay = 3;
    QObject::connect(&pty, &SimPty::requestReceived, &link, [this](const QByteArray& f) {
        if (f.contains("XC,C"))
            link.setCancel(true);
    });
    EXPECT_FALSE(link.BodyDataClear());
    EXPECT_EQ(sent().count("XC,C,"), 1);
}

// With XC,W unanswered the clear sends it once, never resends it and never polls.
TEST_F(QvsimMethods, UnansweredClearIsNotResentAndFails)
{
    engine.mute("XC,W,");
    EXPECT_FALSE(link.BodyDataClear());
    EXPECT_EQ(sent(), QList<QByteArray>{"XC,W,"});
}

// PowerDataClear and DefaultInstrument each send a W command then one C command, while
// SetPump(true) sends BP,W,1 alone.
TEST_F(QvsimMethods, PowerDataClearAndDefaultsAreAcknowledged)
{
    EXPECT_TRUE(link.PowerDataClear());
    EXPECT_TRUE(link.DefaultInstrument());
    EXPECT_TRUE(link.SetPump(true));
    EXPECT_EQ(sent(), (QList<QByteArray>{"XY,W,", "XY,C,", "UX,W,", "UX,C,", "BP,W,1"}));
    EXPECT_TRUE(logLines().contains(QStringLiteral("--- Default Settings Finished---.")));
}

// After RO,W the link closes its port and drops to kNoInstrument and kIdle while the simulator
// reports itself powered off.
TEST_F(QvsimMethods, PowerOffClosesTheLineAndLeavesTheLinkIdle)
{
    SignalCount lost(&link, &uclQvif::Disconnected);
    EXPECT_TRUE(link.BodyPowerOff());
    EXPECT_EQ(sent(), QList<QByteArray>{"RO,W,"});
    EXPECT_TRUE(engine.poweredOff());
    EXPECT_FALSE(link.PortOpen());
    EXPECT_EQ(link.ConnectStatus(), uclQvif::kNoInstrument);
    EXPECT_EQ(link.Status(), uclQvif::kIdle);
    const QStringList log = logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("---Auto Power OFF Start Sequence---.")));
    EXPECT_TRUE(log.contains(QStringLiteral("---Auto Power OFF Finished---.")));
}

TEST_F(QvsimMethods, ClockIsSetAndConfirmedByItsEcho)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_TRUE(link.SetDateTime(when));
    // The time travels as two-digit year, month, day, hour, minute and second, so the test's time
    // becomes 240305140709.
    EXPECT_EQ(sent(), QList<QByteArray>{"HC,W,240305140709"});
    // The simulator's clock offset must match the gap from now to the sent time within two
    // seconds.
    EXPECT_NEAR(double(engine.clockOffsetSeconds()), double(QDateTime::currentDateTime().secsTo(when)), 2.0);
}

// One busy poll makes ZeroCal send two SZ,C polls; channels 0 to 4 then report a passed zero,
// channel 5 does not, and SpanStatus(-1) gives false rather than an error.
TEST_F(QvsimMethods, CalibrationReportsEachChannel)
{
    engine.setBusyPolls(1);
    EXPECT_TRUE(link.ZeroCal(QStringLiteral("1111")));
    EXPECT_EQ(sent(), (QList<QByteArray>{"SZ,W,1111", "SZ,C,", "SZ,C,"}));
    for (qint16 ch = 0; ch <= 4; ++ch)
        EXPECT_TRUE(link.ZeroStatus(ch)) << ch;
    EXPECT_FALSE(link.ZeroStatus(5));
    EXPECT_TRUE(link.SpanCal(QStringLiteral("1")));
    EXPECT_TRUE(link.SpanStatus(0));
    EXPECT_FALSE(link.SpanStatus(-1));
}

// A span calibration whose S1,W command goes unanswered returns false and logs a line beginning
// with the failure text.
TEST_F(QvsimMethods, RefusedCalibrationIsLogged)
{
    engine.mute("S1,W");
    EXPECT_FALSE(link.SpanCal(QStringLiteral("1")));
    const QStringList log = logLines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const QString& l) { return l.startsWith(QStringLiteral("---Calibration Upload Failed---.")); }));
}

TEST_F(QvsimMethods, LatestHistoryAndSingleReads)
{
    EXPECT_TRUE(link.GetLatestHistory(&inst));
    // The newest calibration and bump test of the simulator's history logs.
    EXPECT_EQ(inst.SO_Hi_Date(2), QDateTime(QDate(2024, 6, 12), QTime(9, 15)));
    EXPECT_EQ(inst.SO_Hi_After(2), QStringLiteral("H     250"));
    EXPECT_TRUE(link.GetLatestBumpHistory(&inst));
    EXPECT_EQ(inst.BO_Hi_Date(2), QDateTime(QDate(2024, 5, 14), QTime(9, 15)));
    EXPECT_EQ(inst.BO_Hi_Result(2), QStringLiteral("H     240"));
    EXPECT_EQ(inst.BO_Hi_Result(6), QStringLiteral("H--------"));  // no gas on channel 6
    EXPECT_TRUE(link.GetInstPart("IN,R,", &inst));
    EXPECT_EQ(inst.SerialNo(), QStringLiteral("QV0000001"));
    EXPECT_TRUE(link.ClearFlag(&inst));  // never understood, true all the same
    EXPECT_EQ(sent().mid(0, 3), (QList<QByteArray>{"SO,R,", "BO,R,", "IN,R,"}));
    EXPECT_EQ(sent().count("MX,R,"), 2);
}

// A gas read that fails after a good one disables gas slots 0 to 5 in the record and leaves the
// link kReady.
TEST_F(QvsimMethods, FailedGasReadMarksEveryGasSlotEmpty)
{
    ASSERT_TRUE(link.GetGasInfo(&inst));
    EXPECT_EQ(inst.gasName3(0), QStringLiteral("LEL"));
    engine.mute("GJ,R");
    EXPECT_FALSE(link.GetGasInfo(&inst));
    EXPECT_EQ(link.Status(), uclQvif::kReady);
    for (qint16 g = 0; g <= 5; ++g)
        EXPECT_FALSE(inst.GasEnabled(g)) << g;
}

// With no instrument connected the read fails before sending, and the link keeps the record it
// held rather than taking the one passed in.
TEST_F(QvsimMethods, SingleReadWithoutAnInstrumentSendsNothing)
{
    clsInstrument other;
    link.setInstrument(&inst);
    link.setConnectStatus(uclQvif::kNoInstrument);
    EXPECT_FALSE(link.GetInstPart("IN,R,", &other));
    EXPECT_EQ(link.Instrument(), &inst);
    EXPECT_TRUE(sent().isEmpty());
}

// A command that failed before has ended all the same: the readings poll asks, and readings arrive.
TEST_F(QvsimMethods, ReadingsPollGoesOnAfterAFailedCommand)
{
    EXPECT_TRUE(link.ClearFlag(&inst));  // a reply never understood
    // The unread reply leaves the link in kFailed, the state the readings poll must carry on from.
    ASSERT_EQ(link.Status(), uclQvif::kFailed);
    SignalCount readings(&link, &uclQvif::Densty);
    link.setRunDensty(true);
    // Waits for at least two Densty signals, with 60000 as WaitUntil's limit.
    EXPECT_TRUE(EventWait::WaitUntil([&] { return readings.count() >= 2; }, 60000));
    link.setRunDensty(false);
    EXPECT_GE(sent().count("DN,R,"), 2);
    EXPECT_NEAR(readings.arguments.last().toDouble(), 0.05, 0.051);  // methane in clean air, %LEL
}

// A readings tick that falls into another operation's wait leaves that operation alone.
TEST_F(QvsimMethods, ReadingsPollNeverEndsAnotherWait)
{
    SimFaults faults;
    // The first request after the fixture's probe requests, here the IN,R read, gets a reply
    // slowed by 1500.
    faults.add({SimFaults::Kind::Slow, int(probeRequests) + 1, 1500});
    pty.setFaults(faults);
    link.setTimeout(3);  // the slow reply is no time-out
    link.setRunDensty(true);
    EXPECT_TRUE(link.RunDensty());
    EXPECT_TRUE(link.GetInstPart("IN,R,", &inst));
    // Only IN,R is sent: a readings tick that falls in the wait neither sends DN,R nor ends the
    // wait with a time-out.
    EXPECT_EQ(sent(), QList<QByteArray>{"IN,R,"});
    EXPECT_FALSE(logLines().join(u'\n').contains(QStringLiteral("Current reading download time out")));
    link.setRunDensty(false);
    EXPECT_FALSE(link.RunDensty());
}
