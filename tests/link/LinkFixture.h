#pragma once

#include "ScriptedPorts.h"
#include "support/SerialLogLines.h"
#include "common/modMain.h"
#include "link/LinkFrame.h"
#include "link/uclQvif.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A link on scripted transports with its protocol timer stopped: the test is the clock.
class LinkFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetMainGlobals();
        gMain().StartFolder = dir.path();
        auto s = std::make_unique<ScriptedSerialPort>();
        auto i = std::make_unique<ScriptedIrdaPort>();
        serial = s.get();
        irda = i.get();
        irda->available = false;
        link = std::make_unique<uclQvif>(std::move(s), std::move(i));
        link->setTimerEnabled(false);
        link->setTimeout(3);
        link->setRetry(3);
        link->setPortOpen(true);
    }

    void ticks(int n)
    {
        for (int k = 0; k < n; ++k)
            link->tmrTimer_Timer();
    }

    // A reply frame as the instrument sends it.
    static QByteArray reply(const QByteArray& code, const QByteArray& params, char ack = LinkFrame::ACK,
                            char terminator = LinkFrame::EOT)
    {
        QByteArray f;
        f.append(LinkFrame::STX).append("0000").append(code).append(',').append(ack).append(params);
        f.append(LinkFrame::ETX);
        f.append(LinkFrame::CheckSumDigits(f));
        f.append(terminator);
        return f;
    }

    // Probes and answers: the link is connected afterwards and OnConnect has run.
    void connectLink()
    {
        link->setConnectStatus(uclQvif::kRequested);
        ticks(1);
        serial->arrive(reply("RC,R", "QV-4820"));
        QCoreApplication::processEvents();
        serial->written.clear();
    }

    // Sends `command` as a single command the way the command methods do.
    void sendSingle(const QByteArray& command)
    {
        link->setStatus(uclQvif::kSingle);
        link->DataSend(LinkFrame::MakeFrame(command), true);
    }

    // The log's lines without their time stamps.
    QStringList logLines() const { return SerialLogLines(dir.path()); }

    QTemporaryDir dir;
    ScriptedSerialPort* serial = nullptr;
    ScriptedIrdaPort* irda = nullptr;
    std::unique_ptr<uclQvif> link;
};
