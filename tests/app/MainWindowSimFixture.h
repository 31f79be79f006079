#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "MainWindowFixture.h"
#include "common/IniSettings.h"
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

    SimEngine engine;
    SimPty pty{engine};

private:
    int m_deliveryMs;
    QByteArray m_oldPort;
};
