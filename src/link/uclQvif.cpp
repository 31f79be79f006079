/*
 * Drives the instrument link over a serial or an infrared port, using infrared whenever it is
 * available and serial is not forced. DataSend sends a framed command and arms a reply countdown.
 * Replies arrive through mscComm_OnComm or IrDA1_OnEvent; frameLoop cuts them into frames for
 * ReplyParser, and the outcome is stored in m_status, which callers watch through WaitWhileStatus.
 * A 100 ms timer probes for the instrument while a connection is requested, resends or fails a
 * command on reply time-out, and services the infrared port. Replies owed to resent frames are
 * counted and dropped, and a fresh send of the same command first waits them out.
 */
#include "link/uclQvif.h"

#include "common/ResourceTexts.h"
#include "common/SaveFileAtOnce.h"
#include "common/VbDateFormat.h"
#include "common/modMain.h"
#include "link/IrdaTransport.h"
#include "link/LinkClock.h"
#include "link/LinkFrame.h"
#include "link/LinkLogText.h"
#include "link/ReplyParser.h"
#include "link/SerialLog.h"
#include "link/SerialTransport.h"
#include "platform/EventWait.h"
#include "platform/VbError.h"

#include <QDateTime>
#include <QFile>


using namespace LinkFrame;

namespace {

// Either line on counts as present when the port opens and in lineChanged; the connection probe
// needs both lines on.
constexpr qint32 kLines = SerialPortBase::kCts | SerialPortBase::kDsr;

template <typename... Args>
QString logText(qint16 id, const Args&... args)
{
    return LinkLogText(id, args...);
}

// How much later than the answered send a reply owed to a resend may still come.
constexpr qint64 kLateReplyMarginMs = 1000;

}  // namespace

uclQvif::uclQvif(QObject* parent)
    : uclQvif(std::make_unique<SerialTransport>(), std::make_unique<IrdaTransport>(), parent)
{
}

uclQvif::uclQvif(std::unique_ptr<SerialPortBase> serial, std::unique_ptr<IrdaPortBase> irda, QObject* parent)
    : QObject(parent), m_serial(std::move(serial)), m_irda(std::move(irda))
{
    init();
}

uclQvif::~uclQvif()
{
    m_timer.stop();
    m_densTimer.stop();
}

void uclQvif::init()
{
    m_status = kIdle;
    // The serial side is configured before any port opens; SerialTransport stores these values and
    // applies them when the port is opened.
    m_serial->setLOGEnable(false);
    m_serial->setHandshaking(2);
    m_serial->setRTSEnable(false);
    m_serial->setDTREnable(false);
    m_serial->setSettings(QStringLiteral("921600,n,8,1"));
    m_irda->setPortOpen(false);
    m_irdaCountdown = 0;
    m_lastFrame.clear();
    m_connectStatus = kNoInstrument;
    connect(m_serial.get(), &SerialPortBase::OnComm, this, &uclQvif::mscComm_OnComm);
    connect(m_irda.get(), &IrdaPortBase::OnEvent, this, &uclQvif::IrDA1_OnEvent);
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &uclQvif::tmrTimer_Timer);
    // The timer starts at construction, so the probe, the time-out and the infrared service run
    // from then on, even with no port open.
    m_timer.start();
    m_commands = CommandTable::Build();
    m_dumpPageWriter = [this] { writeDumpListPage(); };
    m_densTimer.setInterval(1000);
    connect(&m_densTimer, &QTimer::timeout, this, &uclQvif::tmrDenst_Timer);
}

bool uclQvif::IrdaActive() const
{
    // Infrared is chosen only when m_serialComm is false and the infrared port reports itself
    // available; every property below routes through this test.
    return !m_serialComm && m_irda->Available();
}

QString uclQvif::CommPort() const
{
    return IrdaActive() ? m_irda->CommPort() : m_serial->CommPort();
}

void uclQvif::setCommPort(const QString& port)
{
    // Only the serial port takes a name, whichever transport is active.
    m_serial->setCommPort(port);
}

bool uclQvif::PortOpen() const
{
    return IrdaActive() ? m_irda->PortOpen() : m_serial->PortOpen();
}

void uclQvif::setPortOpen(bool open)
{
    if (IrdaActive()) {
        m_irda->setPortOpen(open);
        return;
    }
    // A failure leaves the port as it was; the caller reads PortOpen back.
    m_serial->setPortOpen(open);
    // The line state is sampled at open, so the first CTS or DSR event is compared with the state
    // at that moment and not with a stale value.
    if (open && m_serial->PortOpen())
        m_linePresent = (m_serial->ModemStatus() & kLines) != 0;
}

bool uclQvif::DTREnable() const
{
    return IrdaActive() ? m_irda->DTREnable() : m_serial->DTREnable();
}

void uclQvif::setDTREnable(bool on)
{
    IrdaActive() ? m_irda->setDTREnable(on) : m_serial->setDTREnable(on);
}

qint16 uclQvif::Handshaking() const
{
    return IrdaActive() ? m_irda->Handshaking() : m_serial->Handshaking();
}

void uclQvif::setHandshaking(qint16 mode)
{
    IrdaActive() ? m_irda->setHandshaking(mode) : m_serial->setHandshaking(mode);
}

bool uclQvif::RTSEnable() const
{
    return IrdaActive() ? m_irda->RTSEnable() : m_serial->RTSEnable();
}

void uclQvif::setRTSEnable(bool on)
{
    IrdaActive() ? m_irda->setRTSEnable(on) : m_serial->setRTSEnable(on);
}

QString uclQvif::Settings() const
{
    return IrdaActive() ? m_irda->Settings() : m_serial->Settings();
}

bool uclQvif::setSettings(const QString& settings)
{
    // Infrared accepts any text, so only the serial path can return false.
    if (!IrdaActive())
        return m_serial->setSettings(settings);
    m_irda->setSettings(settings);
    return true;
}

QString uclQvif::SettingsRefusal() const
{
    return IrdaActive() ? QString() : m_serial->SettingsRefusal();
}

qint32 uclQvif::FactCal(int index) const
{
    // Valid indices are 0 to 4; any other raises the subscript error.
    if (index < 0 || index > 4)
        throw VbError(VbError::SubscriptOutOfRange);
    return m_factCal[index];
}

void uclQvif::setFactCal(int index, qint32 value)
{
    if (index < 0 || index > 4)
        throw VbError(VbError::SubscriptOutOfRange);
    m_factCal[index] = value;
}

void uclQvif::setConnectStatus(qint32 value)
{
    // A new connection state restarts the retry count used by the probe and by the reply time-out.
    m_retryCounter = 0;
    m_connectStatus = value;
}

qint16 uclQvif::Timeout() const
{
    // m_replyTimeout counts 100 ms timer ticks, ten per second; for example, 50 ticks read back as
    // 5 seconds.
    return static_cast<qint16>(m_replyTimeout / 10);
}

void uclQvif::setTimeout(qint16 seconds)
{
    // The product is computed in int so the range check can see values beyond qint16: 4000 seconds
    // gives 40000 ticks and raises Overflow.
    const int ticks = int(seconds) * 10;
    if (ticks > 32767 || ticks < -32768)
        throw VbError(VbError::Overflow);
    m_replyTimeout = static_cast<qint16>(ticks);
}

void uclQvif::setTimerEnabled(bool on)
{
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}

bool uclQvif::DisConnect()
{
    m_tickCount = 0;
    m_status = kReady;
    return false;
}

void uclQvif::setInstrument(clsInstrument* instrument)
{
    // A null pointer is ignored, and the previous instrument stays.
    if (instrument)
        m_instrument = instrument;
}

void uclQvif::WriteSerialLog(const QString& text)
{
    // The communication log only records the exchange: a line the disk refuses must not stop it,
    // and the failures that matter are reported where they happen.
    (void)SerialLog::Append(gMain().StartFolder, text);
}

void uclQvif::DataSend(const QByteArray& Datas, bool InitFlag)
{
    // Only an initial frame ending in EOT waits out the replies still owed to an earlier send of
    // the same command.
    if (InitFlag && Datas.endsWith(EOT))
        drainLateReplies(Datas);
    // Old bytes and a half-received frame are discarded, so the reply is parsed from its own STX.
    m_receiveBuffer.clear();
    m_frameStarted = false;
    if (IrdaActive()) {
        const qint32 blockLength = m_irda->BlockLength();
        m_irda->setBlockLength(0);
        m_irda->Output(Datas);
        m_irda->setBlockLength(blockLength);
    } else if (!m_serial->Output(Datas)) {
        // A failed serial write fails the command at once; no countdown is armed, so nothing is
        // resent.
        m_status = kFailed;
        return;
    }
    emit StsTransmit();
    gMain().ReplyReceived = false;
    const qint64 now = LinkClock::Milliseconds();
    // An initial send, or any different frame, restarts the count; an identical non-initial send
    // is a resend. For example, a first send plus two resends gives m_sends 3, so replyTaken
    // expects two late replies.
    if (InitFlag || Datas != m_lastFrame) {
        m_sends = 1;
        m_firstSendMs = now;
    } else {
        ++m_sends;
    }
    m_lastSendMs = now;
    m_lastFrame = Datas;
    // The countdown is in timer ticks; tmrTimer_Timer lowers it by one each tick while connected.
    m_replyCountdown = m_replyTimeout;
    if (InitFlag)
        m_retryCounter = 0;
    WriteSerialLog(logText(5552, ToLogText(Datas)));
}

void uclQvif::SendAndWait(bool& ok, bool& changed, const QByteArray& frame)
{
    // A step after a failure is skipped, so a chain of these calls stops at the first failure and
    // ok stays false.
    if (!ok)
        return;
    m_status = kSingle;
    DataSend(frame, true);
    // Returns once a reply, a time-out or an error moves m_status away from kSingle; only kDone
    // counts as success.
    WaitWhileStatus(kSingle);
    if (m_status == kDone)
        changed = true;
    else
        ok = false;
}

void uclQvif::WaitWhileStatus(qint32 value)
{
    // The wait itself has no limit (-1); it ends when the status changes, for example to kFailed
    // on time-out.
    EventWait::WaitUntil([this, value] { return m_status != value; }, -1);
}

// ---- protocol timer ----

void uclQvif::tmrTimer_Timer()
{
    ++m_tickCount;

    // Connection probe.
    if ((m_serial->ModemStatus() & kLines) == kLines && m_connectStatus == kRequested) {
        // While a probe is outstanding (kSequence) no new one is sent; after more than 10 ticks
        // without an answer it returns to kIdle, so a later tick probes again.
        if (m_status != kSequence) {
            WriteSerialLog(logText(5512));
            if (m_retryCounter < m_retry) {
                ++m_retryCounter;
                // ConnectRetry fires on every fifth attempt with the attempt number divided by
                // five; the 10th attempt emits 2.
                if (m_retryCounter % 5 == 0)
                    emit ConnectRetry(qint16(m_retryCounter / 5));
                m_status = kSequence;
                // Sent as non-initial, so repeated probes of the same frame count as resends for
                // the late-reply bookkeeping.
                DataSend(MakeFrame("RC,R,", EOT), false);
            } else {
                // Probes exhausted: the request is given up and listeners are told the instrument
                // is gone.
                m_status = kIdle;
                m_connectStatus = kNoInstrument;
                emit Disconnected();
            }
            m_tickCount = 0;
        } else if (m_tickCount > 10) {
            m_status = kIdle;
            m_tickCount = 0;
        }
    }

    // Reply time-out.
    if (m_connectStatus == kConnected) {
        // The reply countdown runs only while connected; once it reaches zero, each tick spends
        // one retry.
        if (m_replyCountdown > 0) {
            --m_replyCountdown;
        } else if (m_retryCounter < m_retry) {
            ++m_retryCounter;
            if (m_status == kSequence || m_status == kSingle) {
                // A command matched by neverResent still uses up a retry but is not sent again.
                if (!neverResent())
                    DataSend(m_lastFrame, false);
            } else if (m_status == kBinaryBlock) {
                WriteSerialLog(QStringLiteral("= timeout ="));
                // A timed-out block is marked for another read, and m_cancel makes the next
                // received bytes end the wait as kCancelled.
                m_binaryRetry = true;
                m_cancel = true;
            }
        } else if (m_status == kCancelled) {
            m_status = kReady;
        } else if (m_status != kReady && m_status != kDone) {
            m_status = kFailed;
            gMain().ReplyReceived = false;
        }
    }

    // Infrared keep-alive.
    if (m_irdaCountdown > 0) {
        // With a reload of 5 (set in connectionMade), Service runs every sixth tick, about every
        // 600 ms.
        --m_irdaCountdown;
    } else {
        m_irda->Service();
        m_irdaCountdown = m_irdaReload;
    }
}

bool uclQvif::neverResent() const
{
    // Matches the command code anywhere in the last frame sent.
    for (const char* cmd : {"UX,W", "XC,W", "SZ,W", "S1,W"})
        if (m_lastFrame.contains(cmd))
            return true;
    return false;
}

// ---- serial events ----

void uclQvif::mscComm_OnComm()
{
    // Events from a closed serial port are ignored.
    if (!m_serial->PortOpen())
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const qint16 event = m_serial->CommEvent();
    switch (event) {
    // Events 0, comEvReceive and 1000 all lead to reading whatever bytes are waiting.
    case 0:
    case SerialPortBase::comEvReceive:
    case 1000:
        receiveSerial();
        break;
    case SerialPortBase::comEvSend:
    case SerialPortBase::comEvCD:
    case SerialPortBase::comEvRing:
    case SerialPortBase::comEvEOF:
        break;
    case SerialPortBase::comEvCTS:
    case SerialPortBase::comEvDSR:
        lineChanged();
        break;
    case SerialPortBase::comEventBreak:
        WriteSerialLog(logText(5542, now));
        // A break while connected and not cancelling closes the port and drops the connection;
        // during a cancel it is only logged.
        if (!m_cancel && m_connectStatus == kConnected) {
            setPortOpen(false);
            lineFailure(kFailed);
        }
        break;
    case SerialPortBase::comEventFrame:
        WriteSerialLog(logText(5543, now));
        m_status = kFailed;
        break;
    case SerialPortBase::comEventOverrun:
        WriteSerialLog(logText(5544, now));
        m_status = kFailed;
        break;
    case SerialPortBase::comEventRxOver:
        WriteSerialLog(logText(5545, now));
        m_status = kFailed;
        break;
    case SerialPortBase::comEventRxParity:
        WriteSerialLog(logText(5546, now));
        m_status = kFailed;
        break;
    case SerialPortBase::comEventTxFull:
        // A full transmit buffer while a connection is being requested is not counted as an error.
        if (m_connectStatus != kRequested) {
            WriteSerialLog(logText(5547, now));
            m_status = kFailed;  // a device error fails the waiting command
        }
        break;
    case SerialPortBase::comEventDCB:
        WriteSerialLog(logText(5548, now));
        m_status = kFailed;
        break;
    default:
        // Any other event is only logged, together with the number of bytes waiting.
        WriteSerialLog(QStringLiteral("CommEvent = %1").arg(event));
        WriteSerialLog(QStringLiteral("InBufferCount = %1").arg(m_serial->InBufferCount()));
        break;
    }
}

void uclQvif::lineFailure(qint32 status)
{
    // Drops the connection, sets the given status on the waiting command and restarts the retry
    // count before telling listeners.
    m_connectStatus = kNoInstrument;
    m_status = status;
    m_retryCounter = 0;
    emit Disconnected();
}

// Only a real loss (both lines off) or a regain (a line back on after a loss) changes the connection:
// under hardware flow control a toggling line must not re-run the connection and its download.
void uclQvif::lineChanged()
{
    // Present when either line is on; for example, CTS off with DSR on still counts as present.
    const bool present = (m_serial->ModemStatus() & kLines) != 0;
    const bool wasPresent = m_linePresent;
    m_linePresent = present;
    if (!present) {
        if (gMain().DebugMode)
            WriteSerialLog(QStringLiteral("CTS/DSR=False"));
        // Only the change from present to absent fails the connection; repeated off events do
        // nothing more.
        if (wasPresent)
            lineFailure(kFailed);
        return;
    }
    if (gMain().DebugMode)
        WriteSerialLog(QStringLiteral("DSR=True"));
    if (!wasPresent) {
        // A line that comes back after a loss requests a new connection, which the timer's probe
        // then follows up.
        m_connectStatus = kRequested;
        m_retryCounter = 0;
    }
}

void uclQvif::receiveSerial()
{
    // A receive event with no bytes waiting changes nothing, not even ReplyReceived.
    if (m_serial->InBufferCount() == 0)
        return;
    emit StsTransmit();
    gMain().ReplyReceived = true;
    const QByteArray bytes = m_serial->Input();

    QByteArray kept;
    kept.reserve(bytes.size());
    // Bytes before a frame's STX are dropped; once a frame has started, every byte is kept until
    // m_frameStarted is reset after a complete reply.
    for (char b : bytes) {
        if (b == STX)
            m_frameStarted = true;
        if (m_frameStarted)
            kept.append(b);
    }
    if (kept.isEmpty())
        return;
    // Block bytes do not go into the text buffer; receiveBlock takes them directly.
    if (m_status != kBinaryBlock)
        m_receiveBuffer.append(kept);
    gMain().LastActivityTick = LinkClock::TickCount();
    // A cancel takes precedence over any reply: the buffered bytes are discarded and the waiting
    // command ends as kCancelled.
    if (m_cancel) {
        m_status = kCancelled;
        m_receiveBuffer.clear();
        return;
    }
    if (m_status == kBinaryBlock)
        receiveBlock(kept);
    // frameLoop also runs during a block transfer, working on whatever text bytes the buffer
    // already holds.
    frameLoop(Transport::Serial);
}

// Collects a block reply of the memory download; bytes beyond the reply's length are dropped. A late
// text reply that comes before the block is no part of it: it is dropped up to its terminator.
void uclQvif::receiveBlock(const QByteArray& arrived)
{
    // A reply is the block's data plus 19 framing bytes, with the data starting at offset 15; a
    // 512-byte block makes a 531-byte reply.
    const qint32 replyLength = m_blockSize + 19;
    // The buffer is reallocated and zeroed only when the block size has changed.
    if (m_blockBuffer.size() != replyLength)
        m_blockBuffer = QByteArray(replyLength, '\0');
    QByteArray kept = arrived;
    constexpr qint32 kCodeEnd = 9;  // STX, "0000" and the reply code
    // Until the first nine bytes are in, the reply code is checked; a code other than EP,R
    // switches to skipping that reply up to its terminator.
    while (m_lateTextInBlock || m_blockByteCount < kCodeEnd) {
        if (m_lateTextInBlock) {
            // FindTerminator picks an end from the positions just after ETB and EOT, each 0 when
            // absent; an end of 0 means the late reply is not complete, so the whole arrival is
            // dropped.
            const int end = FindTerminator(int(kept.indexOf(ETB) + 1), int(kept.indexOf(EOT) + 1), 0);
            if (end == 0)
                return;
            m_lateTextInBlock = false;
            const qsizetype stx = kept.indexOf(STX, end);
            // No STX after the late reply: the block waits for the next frame to start.
            if (stx < 0) {
                m_frameStarted = false;
                return;
            }
            kept = kept.mid(stx);
            continue;
        }
        const QByteArray head = m_blockBuffer.left(m_blockByteCount) + kept;
        if (head.size() < kCodeEnd)
            break;
        // Bytes 5 to 8, after STX and "0000", hold the reply code; "EP,R" marks the block reply.
        if (head.mid(5, 4) == "EP,R")
            break;
        WriteSerialLog(QStringLiteral("<<< Unexpected reply >>>"));
        m_lateTextInBlock = true;
        m_blockByteCount = 0;
        // The late reply's bytes, including any already copied into the block buffer, are scanned
        // again for its terminator.
        kept = head;
    }
    const qint32 room = replyLength - m_blockByteCount;
    // Bytes beyond the reply length are dropped; for example, 540 bytes arriving for an empty
    // 531-byte reply copy only 531.
    const qint32 take = qMax(0, qMin(room, qint32(kept.size())));
    if (take > 0)
        std::copy_n(kept.constData(), take, m_blockBuffer.data() + m_blockByteCount);
    m_blockByteCount += take;
    if (m_blockByteCount < replyLength)
        return;
    if (!CheckBinarySum(m_blockBuffer)) {
        // A damaged block counts as one that did not come: the download control reads once more.
        WriteSerialLog(QStringLiteral("= check error ="));
        m_binaryRetry = true;
        m_cancel = true;
        m_status = kFailed;
        return;
    }
    // A download keeps the image open; a block requested on its own opens it for this block.
    QFile single(m_binDumpPath);
    QFile& file = m_imageFile ? *m_imageFile : single;
    // Only the data bytes are written, at m_blockOffset; a block read on its own is also flushed
    // to disk, while a download's open image file is not.
    if ((!file.isOpen() && !file.open(QIODevice::ReadWrite)) || !file.seek(m_blockOffset)
        || file.write(m_blockBuffer.constData() + 15, m_blockSize) != m_blockSize
        || (!m_imageFile && !FlushToDisk(file).isEmpty())) {
        m_status = kFailed;  // the block is not in the image: the download must not count it
        return;
    }
    // Moves the offset on, so the next block lands directly after this one.
    m_blockOffset += m_blockSize;
    m_status = kDone;
}

// Cuts complete frames out of the receive buffer and acts on the parser's verdict. A CR without a
// terminator is part of an unfinished reply: the rest is awaited (the reply time-out covers junk).
void uclQvif::frameLoop(Transport transport)
{
    // Over infrared a NAK frame ends with ETB, over serial with EOT.
    const char nakTerminator = transport == Transport::Infrared ? ETB : EOT;
    static const QByteArray blockHead = QByteArray(1, STX) + "0000EP,R," + ACK;
    for (;;) {
        // A block that comes when none is awaited (one that came too late) is dropped whole: its
        // data may hold any byte, terminators included.
        if (transport == Transport::Serial && m_receiveBuffer.startsWith(blockHead)) {
            // An unexpected block is dropped only once all kBlockBufferSize bytes are in, so none
            // of its data is ever read as text frames.
            if (m_receiveBuffer.size() < kBlockBufferSize)
                break;
            WriteSerialLog(logText(5549, ToLogText(m_receiveBuffer.left(blockHead.size()))));
            m_receiveBuffer.remove(0, kBlockBufferSize);
            dropUnexpected("EP,R");
            continue;
        }
        // end is the position just after the chosen terminator, or 0 when no complete frame is
        // buffered yet.
        const int end = FindTerminator(int(m_receiveBuffer.indexOf(ETB) + 1), int(m_receiveBuffer.indexOf(EOT) + 1), 0);
        if (end == 0)
            break;
        const QByteArray frame = m_receiveBuffer.left(end);
        WriteSerialLog(logText(5549, ToLogText(frame)));
        m_receiveBuffer.remove(0, end);
        // A reply sent late (to a resent probe or command) must not answer the command that waits now.
        const QByteArray code = ReplyParser::ReplyCode(frame);
        // A reply without a readable code is still parsed; a coded reply that nothing waits for is
        // dropped and counted against the late replies.
        if (!code.isEmpty() && !awaited(code)) {
            dropUnexpected(code);
            continue;
        }
        if (ParseResponse(frame)) {
            replyTaken(code);
            if (transport == Transport::Serial) {
                m_frameStarted = false;
                m_status = kDone;
            } else if (frame.endsWith(EOT)) {
                m_status = kDone;
            } else {
                // An infrared reply arrives in several frames: each good frame ending in ETB is
                // acknowledged with the sent code (five bytes from offset 5) plus ACK, as an
                // initial send, until one ends in EOT.
                DataSend(MakeFrame(m_lastFrame.mid(5, 5) + ACK, ETB), true);
            }
            continue;
        }
        // A bad frame after the retries are spent fails the command; otherwise it spends one
        // retry.
        if (m_retryCounter >= m_retry) {
            m_status = kFailed;
            continue;
        }
        ++m_retryCounter;
        if (m_status == kSequence || m_status == kSingle) {
            if (!neverResent())
                DataSend(m_lastFrame, false);
        } else {
            // Outside a command wait, a bad frame is answered with the sent code plus NAK.
            DataSend(MakeFrame(m_lastFrame.mid(5, 5) + NAK, nakTerminator), false);
        }
    }
}

bool uclQvif::awaited(const QByteArray& code) const
{
    // While draining, every coded reply counts as late; otherwise the code must match the last
    // frame sent.
    if (m_draining || code != sentCode())
        return false;
    const bool probing = m_connectStatus == kRequested && code == "RC,R";
    // RC,R is taken as the probe's answer while a connection is requested.
    return probing || m_status == kSequence || m_status == kSingle;
}

void uclQvif::dropUnexpected(const QByteArray& code)
{
    WriteSerialLog(QStringLiteral("<<< Unexpected reply >>>"));
    // Only replies to the command that was resent lower the count; other stray replies leave it
    // unchanged.
    if (code == m_lateCode && m_lateReplies > 0)
        --m_lateReplies;
}

void uclQvif::replyTaken(const QByteArray& code)
{
    m_lateCode = code;
    // Each send after the first may still bring a reply: 3 sends leave 2 late replies expected.
    m_lateReplies = m_sends - 1;
    // An instrument as slow as the resends answers each of them as long after its answer as the
    // resend came after the first send.
    m_lateUntilMs = LinkClock::Milliseconds() + (m_lastSendMs - m_firstSendMs) + kLateReplyMarginMs;
}

void uclQvif::drainLateReplies(const QByteArray& frame)
{
    // Nothing to wait for when no replies are owed or the new frame carries a different command.
    if (m_lateReplies <= 0 || frame.mid(5, 4) != m_lateCode)
        return;
    const qint64 left = m_lateUntilMs - LinkClock::Milliseconds();
    if (left > 0) {
        // Nothing waits meanwhile: the timer's resends and time-outs stay out of it.
        const qint32 status = m_status;
        // The status is held at kDone so the timer neither resends nor times out during the wait,
        // and it is restored afterwards.
        m_status = kDone;
        m_draining = true;
        // Waits until every owed reply has been dropped or the deadline passes; a deadline 800 ms
        // away caps the wait at 800 ms.
        EventWait::WaitUntil([this] { return m_lateReplies <= 0; }, int(left));
        m_draining = false;
        m_status = status;
    }
    // Replies that have not come by then are no longer expected.
    m_lateReplies = 0;
}

// ---- infrared events ----

void uclQvif::IrDA1_OnEvent()
{
    const qint16 kind = m_irda->CommEvent();
    const QDateTime now = QDateTime::currentDateTime();
    if (kind == IrdaPortBase::kData) {
        emit StsTransmit();
        gMain().ReplyReceived = true;
        if (m_status == kBinaryBlock) {
            // Each data event stores one 512-byte block at the next offset; the transfer completes
            // only when the count equals m_blockSize exactly.
            m_irda->StoreBlock(m_blockOffset + m_blockByteCount);
            m_blockByteCount += 512;
            if (m_blockByteCount == m_blockSize)
                m_status = kDone;
        } else {
            m_receiveBuffer.append(m_irda->Input());
        }
        if (m_cancel) {
            m_status = kCancelled;
            m_receiveBuffer.clear();
        } else {
            frameLoop(Transport::Infrared);
        }
        emit StsIdle();
        return;
    }
    if (kind == IrdaPortBase::kDeviceFound) {
        // A discovered device counts only when its name contains the model name and no instrument
        // is connected or requested.
        if (m_irda->DeviceName().contains(m_modelName) && m_connectStatus == kNoInstrument) {
            WriteSerialLog(logText(5550, now));
            m_retryCounter = 0;
            m_receiveBuffer.clear();
            m_tickCount = 0;
            m_connectStatus = kRequested;
        }
        return;
    }
    // Any other infrared event fails the current command and is logged with its time and error
    // code.
    m_status = kFailed;
    const QString when = VbDateFormat::Format(now, QStringLiteral("General Date"));
    const qint16 code = m_irda->ErrorCode();
    if (kind == IrdaPortBase::kSocketError) {
        WriteSerialLog(QStringLiteral("Soket Error[%1](%2)").arg(when).arg(code));
        // Only socket errors are also passed on through IrDAError.
        emit IrDAError(code);
    } else {
        WriteSerialLog(QStringLiteral("IrDA Error[%1][%2] (%3)").arg(when).arg(kind).arg(code));
    }
}

// ---- replies ----

bool uclQvif::ParseResponse(const QByteArray& frame)
{
    // ReplyParser works on this object, reading and setting the link's state as it parses.
    return ReplyParser(*this).Parse(frame);
}

void uclQvif::connectionMade()
{
    m_connectStatus = kConnected;
    // Once connected, the infrared service runs on every sixth tick.
    m_irdaReload = 5;
    // Raised after the receive handler has returned, so that the handler (an automatic download) can
    // receive further replies; nothing waits inside a receive event.
    QMetaObject::invokeMethod(
        this,
        [this] {
            emit OnConnect();
            WriteSerialLog(logText(5514));
        },
        Qt::QueuedConnection);
}
