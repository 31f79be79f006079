#include "support/PtyPortLock.h"
#include "support/SerialLogLines.h"
#include "common/modMain.h"
#include "instrument/clsInstrument.h"
#include "link/uclQvif.h"
#include "platform/EventWait.h"
#include "qvsim/SimEngine.h"
#include "qvsim/SimFaults.h"
#include "qvsim/SimPty.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// An instrument slower than the probe's resend period, and one slower than the reply time-out, against
// the real link with its running timer: every reply answers its own command or none, never a later one.

namespace {

class SlowInstrument : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        resetMainGlobals();
        gMain().StartFolder = dir.path();
        // A different value on every channel shows which reply answered which command.
        for (int g = 0; g <= 2; ++g) {
            const QByteArray gg = "0" + QByteArray::number(g);
            const QByteArray v = "H   " + QByteArray::number(g + 1) + "0.00";
            engine.profile().set("A7,R," + gg, gg + "," + v + "," + v + "," + v + "," + v + "," + v);
        }
        QString error;
        ASSERT_TRUE(pty.open(&error)) << error.toStdString();
        ASSERT_TRUE(WaitForPortLock(pty.slavePath(), 5000));
        SimFaults faults;
        ASSERT_TRUE(faults.add(QStringLiteral("lag:%1").arg(GetParam()), &error)) << error.toStdString();
        pty.setFaults(faults);
        link.setTimeout(3);
        link.setRetry(5);  // the probe's tries outlast the first answer
        link.setSerialComm(true);
        link.setCommPort(pty.slavePath());
        link.setPortOpen(true);
        ASSERT_TRUE(link.PortOpen());
        link.setConnectStatus(uclQvif::kRequested);
        ASSERT_TRUE(EventWait::WaitUntil([&] { return link.Connected(); }, 20000));
        link.setRetry(3);
    }
    void TearDown() override { link.setPortOpen(false); }

    int unexpectedReplies() const { return int(SerialLogLines(dir.path()).count(QStringLiteral("<<< Unexpected reply >>>"))); }

    QTemporaryDir dir;
    SimEngine engine;
    SimPty pty{engine};
    uclQvif link;
    clsInstrument inst;
};

}  // namespace

TEST_P(SlowInstrument, EveryCommandTakesItsOwnReply)
{
    // The probes resent while the first answer was on its way are answered too, and dropped.
    ASSERT_TRUE(link.GetRomNo(&inst));
    EXPECT_EQ(inst.SerialNo(), QStringLiteral("QV0000001"));
    EXPECT_EQ(inst.RomNumber(), 1234);
    EXPECT_GE(unexpectedReplies(), 1);

    // Commands of one code in a row: a late answer to the first must not answer the second.
    for (int g = 0; g <= 2; ++g) {
        SCOPED_TRACE(g);
        ASSERT_TRUE(link.GetInstPart("A7,R,0" + QByteArray::number(g), &inst));
        EXPECT_EQ(inst.A7_1st_Data(qint16(g)), QStringLiteral("   %1.00").arg((g + 1) * 10));
    }
    for (int g = 0; g <= 2; ++g)
        EXPECT_EQ(inst.A7_1st_Data(qint16(g)), QStringLiteral("   %1.00").arg((g + 1) * 10)) << g;

    // Blocks: as fast as the replies, or a time-out that asks for the repeat.
    const QString image = dir.filePath(QStringLiteral("QV4820.DAT"));
    const bool read = link.GetBinDump(image, 0, 1);
    if (GetParam() < 3000) {
        EXPECT_TRUE(read);
    } else {
        EXPECT_FALSE(read);
        EXPECT_TRUE(link.BinaryRetry());
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, SlowInstrument, ::testing::Values(1500, 3500));
