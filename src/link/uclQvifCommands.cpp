// Single-purpose instrument commands of the link: clear, power off, clock, calibration, latest
// history, single settings reads and the live readings poll, with the waits they share.

#include "link/uclQvif.h"

#include "instrument/GasInfoRecord.h"
#include "common/IniSettings.h"
#include "instrument/clsInstrument.h"
#include "link/LinkFrame.h"
#include "link/LinkLogText.h"
#include "platform/EventWait.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <limits>

using namespace LinkFrame;

// ---- shared waits ----

bool uclQvif::exchange(const QByteArray& command, qint32 waitState)
{
    m_status = waitState;
    DataSend(MakeFrame(command), true);
    WaitWhileStatus(waitState);
    return m_status == kDone;
}

qint32 uclQvif::PollTimeLimit() const
{
    if (m_pollTimeLimit >= 0)
        return m_pollTimeLimit;
    // Counted in 64 bits: a long time-out with many retries passes the 32 bits of the result, which
    // then holds the longest wait it can.
    const qint64 ms = 10 * (qint64(qMax<qint16>(m_retry, 0)) + 1) * (qint64(qMax<qint16>(m_replyTimeout, 0)) + 1) * 100;
    return qint32(qMin<qint64>(ms, std::numeric_limits<qint32>::max()));
}

// An instrument that stays busy, or a user who gives up, must not hold the program for ever.
bool uclQvif::pollAcknowledged(const QByteArray& command, qint32 waitState, const std::function<bool(int)>& pause)
{
    QElapsedTimer clock;
    clock.start();
    m_ackFlag = false;
    for (;;) {
        // The pause ends with the limit too, whatever the protocol timer does meanwhile; the poll
        // after it is the last.
        const int left = int(qMax<qint64>(0, PollTimeLimit() - clock.elapsed()));
        if (!pause(left) || m_cancel)
            return false;
        if (!exchange(command, waitState))
            return false;
        if (m_ackFlag)
            return true;
        if (clock.elapsed() >= PollTimeLimit())
            return false;
    }
}

bool uclQvif::waitTicks(qint32 ticks, int limitMs)
{
    m_tickCount = 0;
    EventWait::WaitUntil([&] { return m_tickCount >= ticks || m_cancel; }, limitMs);
    return !m_cancel;
}

bool uclQvif::waitClockSeconds(int seconds, int limitMs)
{
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    EventWait::WaitUntil([&] { return QDateTime::currentSecsSinceEpoch() - start >= seconds || m_cancel; }, limitMs);
    return !m_cancel;
}

// ---- data removal and defaults ----

bool uclQvif::dataClear(const QByteArray& write, const QByteArray& poll)
{
    BusyScope busy(*this);
    m_commandSucceeded = true;
    m_cancel = false;
    WriteSerialLog(LinkLogText(5556));
    m_commandSucceeded = exchange(write, kSingle);
    if (m_commandSucceeded) {
        const qint32 delay = gIniSettings().ClearPollDelay;
        m_commandSucceeded =
            pollAcknowledged(poll, kSingle, [this, delay](int left) { return waitTicks(delay, left); });
    }
    WriteSerialLog(LinkLogText(m_commandSucceeded ? 5557 : 5558));
    return m_commandSucceeded;
}

bool uclQvif::BodyDataClear()
{
    return dataClear("XC,W,", "XC,C,");
}

bool uclQvif::PowerDataClear()
{
    return dataClear("XY,W,", "XY,C,");
}

bool uclQvif::DefaultInstrument()
{
    BusyScope busy(*this);
    m_commandSucceeded = true;
    m_cancel = false;
    m_commandSucceeded = exchange("UX,W,", kSingle);
    if (m_commandSucceeded)
        m_commandSucceeded =
            pollAcknowledged("UX,C,", kSequence, [this](int left) { return waitClockSeconds(5, left); });
    WriteSerialLog(LinkLogText(m_commandSucceeded ? 5375 : 5376));
    return m_commandSucceeded;
}

// ---- power and clock ----

bool uclQvif::BodyPowerOff()
{
    BusyScope busy(*this);
    m_commandSucceeded = true;
    WriteSerialLog(LinkLogText(5506));
    exchange("RO,W,", kSingle);  // the instrument may go off before it answers
    if (m_serial->PortOpen())
        m_serial->setPortOpen(false);
    m_irda->setPortOpen(false);
    m_tickCount = 0;
    EventWait::WaitUntil([&] { return m_tickCount >= 50; }, -1);
    m_connectStatus = kNoInstrument;
    m_status = kIdle;
    if (!m_serialComm)
        m_irda->setPortOpen(true);
    WriteSerialLog(LinkLogText(5507));
    return true;
}

bool uclQvif::SetDateTime(const QDateTime& vData)
{
    BusyScope busy(*this);
    m_status = kSingle;
    m_tickCount = 0;
    DataSend(MakeFrame("HC,W," + vData.toString(QStringLiteral("yyMMddHHmmss")).toLatin1()), true);
    WaitWhileStatus(kSingle);
    return m_status == kDone;
}

bool uclQvif::SetPump(bool Values)
{
    BusyScope busy(*this);
    return exchange(Values ? "BP,W,1" : "BP,W,0", kSingle);
}

// ---- calibration ----

bool uclQvif::ZeroCal(const QString& text)
{
    BusyScope busy(*this);
    m_commandSucceeded = true;
    if (!exchange("SZ,W," + text.toLatin1(), kSingle)) {
        WriteSerialLog(LinkLogText(5516, QDateTime::currentDateTime()));
        return false;
    }
    return pollAcknowledged("SZ,C,", kSingle, [this](int left) { return waitTicks(10, left); });
}

bool uclQvif::SpanCal(const QString& text)
{
    BusyScope busy(*this);
    m_commandSucceeded = true;
    if (exchange("S1,W," + text.toLatin1(), kSingle))
        return true;
    WriteSerialLog(LinkLogText(5516, QDateTime::currentDateTime()));
    return false;
}

namespace {

bool channelPassed(const QString& status, qint16 index)
{
    return status.size() == 5 && index >= 0 && index <= 4 && status.at(index) == u'0';
}

}  // namespace

bool uclQvif::ZeroStatus(qint16 Index) const
{
    return channelPassed(m_zeroStatus, Index);
}

bool uclQvif::SpanStatus(qint16 Index) const
{
    return channelPassed(m_spanStatus, Index);
}

// ---- latest history and single reads ----

bool uclQvif::getLatest(clsInstrument* iObj, const QByteArray& command)
{
    setInstrument(iObj);
    if (!iObj)
        return false;
    BusyScope busy(*this);
    m_commandSucceeded = true;
    const bool answered = readCommand(*iObj, command, &uclQvif::InterMessage);
    if (answered && m_commandSucceeded)
        return true;
    m_status = kReady;
    return false;
}

bool uclQvif::GetLatestHistory(clsInstrument* iObj)
{
    return getLatest(iObj, "SO,R,");
}

bool uclQvif::GetLatestBumpHistory(clsInstrument* iObj)
{
    return getLatest(iObj, "BO,R,");
}

bool uclQvif::ClearFlag(clsInstrument* iObj)
{
    setInstrument(iObj);
    if (!iObj)
        return false;
    BusyScope busy(*this);
    m_commandSucceeded = true;
    exchange("MX,R,", kSequence);
    return true;
}

bool uclQvif::GetInstPart(const QByteArray& strCmd, clsInstrument* iObj)
{
    if (!iObj || m_connectStatus == kNoInstrument)
        return false;
    BusyScope busy(*this);
    m_commandSucceeded = true;
    m_cancel = false;
    clsInstrument* const previous = m_instrument;
    setInstrument(iObj);
    iObj->setFailLine(QString());
    const bool answered = readCommand(*iObj, strCmd, &uclQvif::InstMessage);
    m_instrument = previous;
    return answered && m_commandSucceeded;
}

bool uclQvif::GetGasInfo(clsInstrument* iObj)
{
    const bool r = GetInstPart("GJ,R,", iObj);
    if (!r && iObj) {
        m_status = kReady;
        for (qint16 g = 0; g <= 5; ++g)
            SetGasInfo(GasInfoClearRequest(), *iObj, g);
    }
    return r;
}

bool uclQvif::GetAutoCalDensty(clsInstrument* iObj)
{
    const bool r = GetInstPart("SA,R,", iObj);
    if (!r && iObj) {
        m_status = kReady;
        for (qint16 g = 0; g <= 5; ++g)
            iObj->setAutoCalib(g, -10000);
    }
    return r;
}

// ---- live readings ----

void uclQvif::setRunDensty(bool on)
{
    if (on && !m_densTimer.isActive()) {
        m_densTimer.start();
        m_tickCount = 0;
    } else if (!on && m_densTimer.isActive()) {
        EventWait::WaitUntil([this] { return !(m_status == kSequence && m_densOpen); }, -1);
        m_densTimer.stop();
    }
}

// The poll stays out of the way of every other operation: a Status 4 is its own only when it sent it.
// A command that failed before (a reply never understood, or one of the poll's own requests lost)
// has ended all the same: with no command running the line is free, and the readings go on.
void uclQvif::tmrDenst_Timer()
{
    if (m_busy > 0)
        return;
    if (m_status == kReady || m_status == kDone || m_status == kFailed) {
        m_status = kSequence;
        m_retryCounter = 0;
        DataSend(MakeFrame("DN,R,"), false);
        m_densOpen = true;
    } else if (m_status == kSequence && m_densOpen) {
        WriteSerialLog(LinkLogText(5560, QDateTime::currentDateTime()));
        m_status = kReady;
        m_densOpen = false;
    }
}
