#pragma once

#include "support/PtyPortLock.h"
#include "support/SerialLogLines.h"
#include "common/IniSettings.h"
#include "common/modMain.h"
#include "instrument/clsInstrument.h"
#include "link/LinkFrame.h"
#include "link/uclQvif.h"
#include "platform/EventWait.h"
#include "qvsim/SimEngine.h"
#include "qvsim/SimPty.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The real link with its running protocol timer, connected over a pseudo-terminal to the simulator:
// the command methods run exactly as in the program. Timeout 1 and Retry 1 keep failures short.
class QvsimMethods : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetMainGlobals();
        resetIniSettings();
        gMain().StartFolder = dir.path();
        QString error;
        ASSERT_TRUE(pty.open(&error)) << error.toStdString();
        ASSERT_TRUE(WaitForPortLock(pty.slavePath(), 5000));
        link.setTimeout(1);
        link.setRetry(1);
        link.setSerialComm(true);
        link.setCommPort(pty.slavePath());
        link.setSettings(QStringLiteral("921600,n,8,1"));
        link.setPortOpen(true);
        ASSERT_TRUE(link.PortOpen());
        link.setConnectStatus(uclQvif::kRequested);
        ASSERT_TRUE(EventWait::WaitUntil([&] { return link.Connected(); }, 5000));
        QCoreApplication::processEvents();
        probeRequests = pty.requests().size();
    }

    // The commands the link sent after connecting, without their frames.
    QList<QByteArray> sent() const
    {
        QList<QByteArray> out;
        for (qsizetype i = probeRequests; i < pty.requests().size(); ++i) {
            const QByteArray& f = pty.requests()[i];
            out.append(f.mid(5, f.size() - 9));
        }
        return out;
    }

    QStringList logLines() const { return SerialLogLines(dir.path()); }

    QTemporaryDir dir;
    SimEngine engine;
    SimPty pty{engine};
    uclQvif link;
    clsInstrument inst;
    qsizetype probeRequests = 0;
};
