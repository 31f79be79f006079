// A settings file whose link values the link cannot use, read by the real start-up with the
// simulator on the line: each such line is skipped and named, and the automatic run completes with
// the link's defaults.
#include "app/window/ExitStatus.h"
#include "app/window/ProgramEnd.h"
#include "app/window/StartupFixture.h"
#include "app/window/frmMain.h"
#include "link/uclQvif.h"
#include "platform/EventWait.h"
#include "qvsim/DefaultImage.h"
#include "qvsim/SimEngine.h"
#include "qvsim/SimPty.h"
#include "support/PtyPortLock.h"
#include "support/SerialLogLines.h"

#include <memory>

namespace {

class UnusableLinkSettingsOnSim : public StartupFixture
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        QString error;
        ASSERT_TRUE(pty.open(&error)) << error.toStdString();
        ASSERT_TRUE(WaitForPortLock(pty.slavePath(), 10000));  // a bound, not a timing relied on
        oldPort = qgetenv("QV4820_PORT");
        qputenv("QV4820_PORT", pty.slavePath().toUtf8());
        engine.image() = DefaultImage();
    }
    void TearDown() override
    {
        if (oldPort.isNull())
            qunsetenv("QV4820_PORT");
        else
            qputenv("QV4820_PORT", oldPort);
        StartupFixture::TearDown();
    }
    bool sent(const QByteArray& command) const
    {
        for (const QByteArray& r : pty.requests())
            if (r.contains(command))
                return true;
        return false;
    }

    SimEngine engine;
    SimPty pty{engine};
    QByteArray oldPort;
};

}  // namespace

TEST_F(UnusableLinkSettingsOnSim, EachIsSkippedAndNamedAndTheRunCompletesWithTheDefaults)
{
    write("QV-4820.ini",
          "Auto Load Mode\tTrue\tTrue\tTrue\r\n"
          "Timeout\t0\r\n"
          "Factory Record Suffix\t_K\r\n"
          "Retry\t0\r\n"
          "COMM Settings\tfast,x,99,7\r\n"
          "Delay\t-1\r\n"
          "Timeout\t-5\r\n"
          "COMM Settings\t99999999999,n,8,1\r\n"
          "Trend Search\t-20\t30\r\n");
    auto w = std::make_unique<frmMain>();
    ASSERT_TRUE(w->Form_Load());
    EXPECT_EQ(w->uclQV1750->Timeout(), 3);
    EXPECT_EQ(w->uclQV1750->Retry(), 3);
    EXPECT_EQ(w->uclQV1750->Settings(), "921600,n,8,1");
    EXPECT_EQ(gIniSettings().FactoryRecordSuffix, "_K");
    EXPECT_EQ(gIniSettings().TrendSearchBefore, -20);
    EXPECT_EQ(gIniSettings().TrendSearchAfter, 30);

    ASSERT_TRUE(EventWait::WaitUntil([] { return ProgramEndRequested().has_value(); }, 60000));
    EXPECT_EQ(ProgramEndRequested(), ExitStatus::Complete);
    const QString log = SerialLogLines(dir.path()).join('|');
    EXPECT_TRUE(log.contains("line 2 (Timeout), line 4 (Retry), line 5 (COMM Settings), line 6 (Delay), "
                             "line 7 (Timeout), line 8 (COMM Settings)"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("---Automatic Mode Camplate Finished---")) << log.toStdString();
    EXPECT_TRUE(sent("XC,W,"));
    EXPECT_TRUE(engine.poweredOff());
    w->uclQV1750->setPortOpen(false);  // the link lets the line go before the line goes away
}
