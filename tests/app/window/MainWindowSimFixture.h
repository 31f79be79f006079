#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTimer>
#include <functional>

#include "MainWindowFixture.h"
#include "common/IniSettings.h"
#include "common/modMain.h"
#include "common/modSchema.h"
#include "link/LinkClock.h"
#include "platform/EventWait.h"
#include "qvsim/SimEngine.h"
#include "qvsim/SimPty.h"
#include "support/PtyPortLock.h"

// The real main window against the simulator, found through QV4820_PORT as the program finds it.
// `deliveryMs` bounds every wait on the pseudo-terminal; no test relies on how fast it is.
class MainWindowSimTest : public MainWindowTest
{
protected:
    explicit MainWindowSimTest(int deliveryMs) : m_deliveryMs(deliveryMs) {}

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(pty.open(&error)) << error.toStdString();
        ASSERT_TRUE(WaitForPortLock(pty.slavePath(), m_deliveryMs));
        m_oldPort = qgetenv("QV4820_PORT");
        qputenv("QV4820_PORT", pty.slavePath().toUtf8());
        gIniSettings().CommSettings = "921600,n,8,1";
        w->uclQV1750->setTimeout(3);
        w->uclQV1750->setRetry(3);
        // Stands in for the watch timer where a test starts it: the automatic mode's waits count its ticks.
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, w.get(), [this] { ++w->TimerTicks; });
    }
    void TearDown() override
    {
        w->uclQV1750->setPortOpen(false);  // the link lets the line go before the line goes away
        if (m_oldPort.isNull())
            qunsetenv("QV4820_PORT");
        else
            qputenv("QV4820_PORT", m_oldPort);
    }

    bool waitFor(const std::function<bool()>& condition) { return EventWait::WaitUntil(condition, m_deliveryMs); }

    // Opens the port and runs the link's probe; OnConnect follows once the probe's reply is taken in.
    void connect()
    {
        ASSERT_TRUE(w->OpenUsbPort());
        ASSERT_TRUE(w->uclQV1750->PortOpen());
        gMain().LastActivityTick = LinkClock::TickCount();
        w->uclQV1750->setConnectStatus(uclQvif::kRequested);
        w->uclQV1750->setTimerEnabled(true);
        w->uclQV1750->tmrTimer_Timer();
        ASSERT_TRUE(waitFor([&] { return logLines().size() > 1; }));
    }

    // True when a frame sent to the simulator holds `command`.
    bool sent(const QByteArray& command) const
    {
        for (const QByteArray& r : pty.requests())
            if (r.contains(command))
                return true;
        return false;
    }
    bool serialLogHas(const QString& part) const
    {
        for (const QString& l : serialLog())
            if (l.contains(part))
                return true;
        return false;
    }

    // Runs the automatic mode (load, clear, power off) to its end with the data base taken as a
    // station takes it; false when the run did not end in failure within the wait.
    bool automaticRunFails()
    {
        gIniSettings().AutoLoad = gIniSettings().AutoRemove = gIniSettings().AutoTerminate = true;
        if (w->DataBaseLock.Take(dir.filePath("QV-4820.LCK"), "PC", "user") != DatabaseLock::Result::Taken)
            return false;
        ticker.start();
        connect();
        return waitFor([&] { return serialLogHas("---Automatic Mode Failed Finished---"); });
    }
    // A failed run leaves the instrument's memory and power as they were, and the program open.
    void expectInstrumentKept()
    {
        EXPECT_FALSE(sent("XC,W,"));
        EXPECT_FALSE(engine.poweredOff());
        EXPECT_EQ(ended, 0);
    }

    SimEngine engine;
    SimPty pty{engine};
    QTimer ticker;

private:
    int m_deliveryMs;
    QByteArray m_oldPort;
};
