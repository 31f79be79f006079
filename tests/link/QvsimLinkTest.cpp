#include "support/PtyPortLock.h"
#include "support/SerialLogLines.h"
#include "ScriptedPorts.h"
#include "SignalCount.h"
#include "common/modMain.h"
#include "instrument/clsInstrument.h"
#include "link/LinkFrame.h"
#include "link/uclQvif.h"
#include "platform/EventWait.h"
#include "qvsim/SimEngine.h"
#include "qvsim/SimPty.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace LinkFrame;

namespace {

// Generous bound for what the pseudo-terminal delivers; no test depends on how fast it is.
constexpr int kDeliveryMs = 5000;

}  // namespace

// The real link on the real serial transport, talking to the simulator over a pseudo-terminal.
// The link's protocol timer is stopped: the test ticks it.
class QvsimLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetMainGlobals();
        gMain().StartFolder = dir.path();
        QString error;
        ASSERT_TRUE(pty.open(&error)) << error.toStdString();
        ASSERT_TRUE(WaitForPortLock(pty.slavePath(), kDeliveryMs));
        link.setTimerEnabled(false);
        link.setTimeout(3);
        link.setRetry(3);
        link.setSerialComm(true);
        link.setCommPort(pty.slavePath());
        link.setRTSEnable(true);
        link.setDTREnable(true);
        link.setHandshaking(2);
        link.setSettings(QStringLiteral("921600,n,8,1"));
        link.setPortOpen(true);
        ASSERT_TRUE(link.PortOpen());
        inst.ClearDatas();
        link.setInstrument(&inst);
    }

    bool waitFor(const std::function<bool()>& condition) { return EventWait::WaitUntil(condition, kDeliveryMs); }

    void connectLink()
    {
        link.setConnectStatus(uclQvif::kRequested);
        link.tmrTimer_Timer();
        ASSERT_TRUE(waitFor([&] { return link.ConnectStatus() == uclQvif::kConnected; }));
        QCoreApplication::processEvents();
    }

    // Sends one command and waits until the exchange has ended or the sim has got `requests` frames.
    void sendSingle(const QByteArray& command)
    {
        link.setStatus(uclQvif::kSingle);
        link.DataSend(MakeFrame(command), true);
    }

    bool waitDone() { return waitFor([&] { return link.Status() != uclQvif::kSingle; }); }

    // Ticks the link's clock, letting the line deliver after each tick.
    void ticks(int n)
    {
        for (int k = 0; k < n; ++k) {
            link.tmrTimer_Timer();
            QCoreApplication::processEvents();
        }
    }

    QStringList logLines() const { return SerialLogLines(dir.path()); }

    QTemporaryDir dir;
    SimEngine engine;
    SimPty pty{engine};
    uclQvif link;
    clsInstrument inst;
};

TEST_F(QvsimLink, ProbeConnectsAndReadIsLoggedExactly)
{
    SignalCount connected(&link, &uclQvif::OnConnect);
    connectLink();
    EXPECT_EQ(connected.count(), 1);
    ASSERT_FALSE(pty.requests().isEmpty());
    EXPECT_EQ(pty.requests()[0], MakeFrame("RC,R,"));

    sendSingle("IN,R,");
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(link.Status(), uclQvif::kDone);
    EXPECT_EQ(inst.SerialNo(), QStringLiteral("QV0000001"));

    const QStringList log = logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("W : [STX]0000RC,R,[ETX]FC[EOT]")));
    EXPECT_TRUE(log.contains(QStringLiteral("W : ") + ToLogText(MakeFrame("IN,R,"))));
    EXPECT_TRUE(log.contains(QStringLiteral("R : ") + ToLogText(SimEngine::reply("IN,R", "QV0000001"))));
}

TEST_F(QvsimLink, UnansweredCommandIsSentFourTimesAndFailsAfter124Ticks)
{
    SimFaults faults;
    for (int n = 2; n <= 5; ++n)
        faults.add({SimFaults::Kind::NoReply, n});
    pty.setFaults(faults);
    connectLink();
    sendSingle("IN,R,");
    ticks(123);
    EXPECT_EQ(link.Status(), uclQvif::kSingle);
    ticks(1);
    EXPECT_EQ(link.Status(), uclQvif::kFailed);
    ASSERT_TRUE(waitFor([&] { return pty.requests().size() == 5; }));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(pty.requests()[n], MakeFrame("IN,R,"));
}

struct FaultCase
{
    const char* fault;
    QByteArray command;
    int status;     // the link's state after the exchange
    int requests;   // frames the simulator received, the probe included
};

TEST_F(QvsimLink, InjectedFaultsEndAsTheLinkPrescribes)
{
    const FaultCase cases[] = {
        {"badsum:2", "IN,R,", uclQvif::kDone, 3},   // rejected: resent, then answered
        {"nak:2", "DW,W,", uclQvif::kDone, 3},      // refused store: resent
        {"split:2:6", "IN,R,", uclQvif::kDone, 2},  // waits for the rest
        {"splitcr:2", "XS,R,**", uclQvif::kDone, 2},
        {"double:2", "IN,R,", uclQvif::kDone, 2},
        {"junk:2", "IN,R,", uclQvif::kDone, 2},
        {"slow:2:200", "IN,R,", uclQvif::kDone, 2},
    };
    engine.profile().set("XS,R,**", "**,North\rGate");
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.fault);
        SimEngine fresh;
        fresh.profile().set("XS,R,**", "**,North\rGate");
        SimPty line(fresh);
        QString error;
        ASSERT_TRUE(line.open(&error));
        ASSERT_TRUE(WaitForPortLock(line.slavePath(), kDeliveryMs));
        SimFaults faults;
        ASSERT_TRUE(faults.add(QString::fromLatin1(c.fault), &error));
        line.setFaults(faults);
        link.setPortOpen(false);
        link.setConnectStatus(uclQvif::kNoInstrument);
        link.setCommPort(line.slavePath());
        link.setPortOpen(true);
        ASSERT_TRUE(link.PortOpen());
        link.setConnectStatus(uclQvif::kRequested);
        link.tmrTimer_Timer();
        ASSERT_TRUE(waitFor([&] { return link.ConnectStatus() == uclQvif::kConnected; }));
        sendSingle(c.command);
        EXPECT_TRUE(waitDone());
        EXPECT_EQ(link.Status(), c.status);
        EXPECT_TRUE(waitFor([&] { return line.requests().size() >= c.requests; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(line.requests().size(), c.requests);
        link.setPortOpen(false);  // the link lets the line go before the line goes away
    }
    EXPECT_EQ(inst.StationID(), QStringLiteral("North,Gate"));
}

TEST_F(QvsimLink, UnacknowledgedClearIsNotResentAndFailsAfterTheTimeout)
{
    SimFaults faults;
    faults.add({SimFaults::Kind::Nak, 2});
    pty.setFaults(faults);
    connectLink();
    sendSingle("XC,W,");
    ASSERT_TRUE(waitFor([&] { return link.RetryCounter() == 1; }));
    // The rejected answer used one retry, so the wait fails a tick before the unanswered case would.
    ticks(32);
    EXPECT_EQ(link.Status(), uclQvif::kSingle);
    ticks(1);
    EXPECT_EQ(link.Status(), uclQvif::kFailed);
    // A frame sent now arrives after anything the link sent before it: once it is in, every request is.
    const QByteArray marker = MakeFrame("IN,R,");
    link.DataSend(marker, true);
    ASSERT_TRUE(waitFor([&] { return pty.requests().contains(marker); }));
    EXPECT_EQ(pty.requests(), QByteArrayList({MakeFrame("RC,R,"), MakeFrame("XC,W,"), marker}));
}

TEST_F(QvsimLink, LineThatGoesAwayFailsTheCommandAndDisconnects)
{
    SimFaults faults;
    faults.add({SimFaults::Kind::Drop, 2});
    pty.setFaults(faults);
    connectLink();
    SignalCount lost(&link, &uclQvif::Disconnected);
    sendSingle("IN,R,");
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(link.Status(), uclQvif::kFailed);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(link.ConnectStatus(), uclQvif::kNoInstrument);
    EXPECT_FALSE(link.PortOpen());
}

TEST_F(QvsimLink, BlockOfTheImageArrivesWhole)
{
    for (int i = 0; i < 512; ++i)
        engine.image()[3 * 512 + i] = char(255 - (i % 251));
    const QString imagePath = dir.filePath(QStringLiteral("QV4820.DAT"));
    QFile f(imagePath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(SimEngine::kImageSize, char(0xFF)));
    f.close();
    connectLink();
    link.setBinDumpPath(imagePath);
    link.setBlockSize(512);
    link.setBlockOffset(3 * 512);
    link.setBlockByteCount(0);
    link.DataSend(MakeFrame("EP,R,0003"), true);
    link.setStatus(uclQvif::kBinaryBlock);
    ASSERT_TRUE(waitFor([&] { return link.Status() != uclQvif::kBinaryBlock; }));
    EXPECT_EQ(link.Status(), uclQvif::kDone);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), engine.image());
}

// Every settings read of the simulator's profile, and every write and command it acknowledges, is
// understood by the link's reply parser.
// The link on an open line that nothing answers: the tests hand it the simulator's replies.
class HandFedLink
{
public:
    HandFedLink()
    {
        link.setTimerEnabled(false);
        link.setPortOpen(true);
    }

private:
    QTemporaryDir m_dir;
    bool m_globalsReset = [this] {
        resetMainGlobals();
        gMain().StartFolder = m_dir.path();
        return true;
    }();

public:
    uclQvif link{std::make_unique<ScriptedSerialPort>(), std::make_unique<ScriptedIrdaPort>()};
};

TEST(QvsimEngine, RepliesAreUnderstoodByTheLink)
{
    SimEngine engine;
    HandFedLink fed;
    uclQvif& link = fed.link;
    clsInstrument inst;
    inst.ClearDatas();
    for (qint16 g = 0; g < 7; ++g)
        inst.setFGasSize(g, 0);
    link.setInstrument(&inst);
    const QList<QByteArray> commands = engine.profile().commands();
    ASSERT_GT(commands.size(), 300);
    for (const QByteArray& cmd : commands)
        EXPECT_TRUE(link.ParseResponse(engine.answer(MakeFrame(cmd)))) << cmd.constData();
    EXPECT_EQ(inst.F1GasName(1), QStringLiteral("Propane"));
    EXPECT_EQ(inst.gasName3(1), QStringLiteral("O2"));
    EXPECT_EQ(inst.StationList(1), QStringLiteral("STATION B       "));

    link.setEndOfList(false);
    EXPECT_TRUE(link.ParseResponse(engine.answer(MakeFrame("L9,R,00,02"))));
    EXPECT_TRUE(link.EndOfList());

    inst.setSerialNo(QStringLiteral("QV77"));
    inst.setIntervals(60);
    for (const QByteArray cmd : {"XZ,W,**,Ann             ", "XS,W,05,Gate            ", "IN,W,QV77",
                                 "UG,W,0,1,2,3,4,5", "A7,W,00,H   10.00,H   20.00,H   30.00,H   20.00,H   10.00",
                                 "SA,W,01,H   50.00", "A3,W,H1,H2,H3,H4,H5", "XP,W,003C", "UW,W,1", "OI,W,1,0",
                                 "O4,W,0", "I2,W,1011001", "DW,W,", "XC,W,", "RO,W,"}) {
        const QByteArray r = engine.answer(MakeFrame(cmd));
        EXPECT_TRUE(link.ParseResponse(r)) << cmd.constData();
    }
    EXPECT_EQ(engine.profile().value("XZ,R,**"), QByteArray("**,Ann             "));
    EXPECT_TRUE(engine.poweredOff());

    // The clock write is confirmed by its echo.
    SimEngine clock;
    const QByteArray set = MakeFrame("HC,W,240305140709");
    link.DataSend(set, true);
    EXPECT_TRUE(link.ParseResponse(clock.answer(set)));
    EXPECT_TRUE(link.ParseResponse(clock.answer(MakeFrame("HC,R,"))));

    // Busy polls answer NAK, then ACK.
    clock.setBusyPolls(1);
    link.setAckFlag(true);
    EXPECT_TRUE(link.ParseResponse(clock.answer(MakeFrame("DW,C,"))));
    EXPECT_FALSE(link.AckFlag());
    EXPECT_TRUE(link.ParseResponse(clock.answer(MakeFrame("DW,C,"))));
    EXPECT_TRUE(link.AckFlag());

    // The FRAM dump.
    EXPECT_TRUE(link.ParseResponse(clock.answer(MakeFrame("EF,R,0001"))));
    EXPECT_EQ(link.DumpList().count, 8);
    EXPECT_EQ(link.DumpList().addresses[0], 128);
}

// The readings request is answered with the demo instrument's readings, which the link hands on
// and which move from one request to the next.
TEST(QvsimEngine, LiveReadingsReachTheWatcherAndMove)
{
    SimEngine engine;
    HandFedLink fed;
    uclQvif& link = fed.link;
    QList<QList<double>> readings;
    QObject::connect(&link, &uclQvif::Densty, [&](double a, double b, double c, double d, double e) {
        readings.append({a, b, c, d, e});
    });
    for (int n = 0; n < 20; ++n)
        EXPECT_TRUE(link.ParseResponse(engine.answer(MakeFrame("DN,R,")))) << n;
    ASSERT_EQ(readings.size(), 20);
    QSet<double> oxygen;
    for (const QList<double>& r : readings) {
        EXPECT_GE(r[0], 0.0);   // methane in clean air, %LEL
        EXPECT_LE(r[0], 0.1);
        EXPECT_NEAR(r[1], 20.9, 0.31);  // vol%
        EXPECT_NEAR(r[3], 3, 1.01);     // ppm
        oxygen.insert(r[1]);
    }
    EXPECT_GT(oxygen.size(), 1);

    // A reply that is no set of readings is refused and hands nothing on.
    EXPECT_FALSE(link.ParseResponse(SimEngine::reply("DN,R", "  0.0,x,1,2,3")));
    EXPECT_FALSE(link.ParseResponse(SimEngine::reply("DN,R", "  0.0,20.9", 21)));
    EXPECT_EQ(readings.size(), 20);
}

TEST(QvsimFaults, Specs)
{
    SimFaults f;
    QString error;
    for (const char* ok : {"noreply:1", "badsum:2", "nak:3", "split:4:7", "splitcr:5", "double:6", "junk:7",
                           "slow:8:500", "drop:9"})
        EXPECT_TRUE(f.add(QString::fromLatin1(ok), &error)) << ok;
    for (const char* bad : {"noreply", "split:4", "slow:1:x", "drop:0", "boom:1", "nak:1:2"})
        EXPECT_FALSE(f.add(QString::fromLatin1(bad), &error)) << bad;
    ASSERT_EQ(f.forRequest(4).size(), 1);
    EXPECT_EQ(f.forRequest(4)[0].value, 7);
}
