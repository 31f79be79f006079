/*
 * Implements SerialPortBase over QSerialPort. Opening a port adds the transport to a process-wide
 * list so that CloseEveryPort can reach it; closing, line loss and the destructor take it out
 * again. Line settings, handshaking, DTR and RTS are kept in fields and pushed to the device
 * whenever they change while open, and each time the port opens; the first setting the device
 * refuses is kept with its reason. While the port is open, a 100 ms timer polls ModemStatus and
 * raises comEvCTS or comEvDSR on each change. readyRead raises comEvReceive, and a ResourceError
 * queues lineLost.
 */
#include "link/SerialTransport.h"

#include "common/LineSettings.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <vector>

namespace {

// The transports of the program whose port is open (one thread: the window system's).
std::vector<SerialTransport*>& openTransports()
{
    // A function-local static, so the list exists before any transport uses it, whatever order
    // static objects are initialized in.
    static std::vector<SerialTransport*> open;
    return open;
}

void forget(SerialTransport* transport)
{
    auto& open = openTransports();
    // Erase-remove drops every entry equal to the pointer; a transport that is not listed leaves
    // the list unchanged, so forgetting twice has no effect.
    open.erase(std::remove(open.begin(), open.end(), transport), open.end());
}

// Maps the parsed parity to QSerialPort's; None, and any value the switch does not name, falls
// through to NoParity.
QSerialPort::Parity portParity(LineSettings::Parity parity)
{
    switch (parity) {
    case LineSettings::Parity::Even:
        return QSerialPort::EvenParity;
    case LineSettings::Parity::Odd:
        return QSerialPort::OddParity;
    case LineSettings::Parity::Mark:
        return QSerialPort::MarkParity;
    case LineSettings::Parity::Space:
        return QSerialPort::SpaceParity;
    case LineSettings::Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

// Maps the parsed stop bits; One, and any value the switch does not name, falls through to
// OneStop.
QSerialPort::StopBits portStopBits(LineSettings::StopBits stop)
{
    switch (stop) {
    case LineSettings::StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case LineSettings::StopBits::Two:
        return QSerialPort::TwoStop;
    case LineSettings::StopBits::One:
        break;
    }
    return QSerialPort::OneStop;
}

}  // namespace

void SerialTransport::CloseEveryPort()
{
    // The loop walks a copy because each setPortOpen(false) calls forget, which erases from the
    // list being iterated.
    const std::vector<SerialTransport*> open = openTransports();  // closing changes the list
    for (SerialTransport* transport : open)
        transport->setPortOpen(false);
    // Empties the list even of an entry whose port was already closed: setPortOpen(false) returns
    // early in that case without forgetting it.
    openTransports().clear();
}

SerialTransport::SerialTransport(QObject* parent) : SerialPortBase(parent)
{
    // The poll interval for modem-line changes; the timer runs only between a successful open and
    // a close or line loss.
    m_watch.setInterval(100);
    connect(&m_watch, &QTimer::timeout, this, &SerialTransport::watchModemLines);
    // Each readyRead becomes one OnComm with comEvReceive; the handler then collects the bytes
    // with Input().
    connect(&m_port, &QSerialPort::readyRead, this, [this] { raise(comEvReceive); });
    // The queued call runs lineLost after QSerialPort has finished emitting the error, not inside
    // its own signal.
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // Only a vanished device matters here; a device without modem lines refuses their ioctls.
        if (error == QSerialPort::ResourceError && m_port.isOpen())
            QMetaObject::invokeMethod(this, &SerialTransport::lineLost, Qt::QueuedConnection);
    });
}

SerialTransport::~SerialTransport()
{
    // Leaves the open list first, so CloseEveryPort never reaches a destroyed transport.
    forget(this);
    m_watch.stop();
    if (m_port.isOpen())
        m_port.close();
}

// The name changes only while the port is closed; on an open port the call is ignored and nothing
// reports it.
void SerialTransport::setCommPort(const QString& port)
{
    if (!m_port.isOpen())
        m_port.setPortName(port);
}

bool SerialTransport::setPortOpen(bool open)
{
    // Already in the requested state: this succeeds without touching the device, so a second open
    // neither re-applies settings nor lists the transport twice.
    if (open == m_port.isOpen())
        return true;
    if (!open) {
        m_watch.stop();
        m_port.close();
        m_refusal.clear();
        forget(this);
        return true;
    }
    // An empty name fails without trying the device; a failed open leaves the port closed and
    // unlisted.
    if (m_port.portName().isEmpty() || !m_port.open(QIODevice::ReadWrite))
        return false;
    openTransports().push_back(this);
    // A new open starts with the line present again; Output and ModemStatus refuse to work while
    // m_lost is set.
    m_lost = false;
    // Line settings go first because applyModemLines reads the flow control just set to decide
    // whether it may drive RTS.
    applyLineSettings();
    applyModemLines();
    // Drops anything buffered in either direction before the line was configured, so the first
    // receive holds only bytes that came afterwards.
    m_port.clear();
    // The baseline for watchModemLines, so its first tick reports real changes and not the state
    // at open.
    m_lastModem = ModemStatus();
    m_watch.start();
    return true;
}

void SerialTransport::setDTREnable(bool on)
{
    // Stored even while the port is closed; applyModemLines pushes it to the device at the next
    // open.
    m_dtr = on;
    applyModemLines();
}

void SerialTransport::setRTSEnable(bool on)
{
    m_rts = on;
    applyModemLines();
}

void SerialTransport::setHandshaking(qint16 mode)
{
    // Stored even while the port is closed; it reaches the device as the flow-control mode at the
    // next applyLineSettings.
    m_handshaking = mode;
    applyLineSettings();
}

bool SerialTransport::setSettings(const QString& settings)
{
    // Text that does not parse leaves both m_settings and the device unchanged.
    if (!ParseLineSettings(settings))
        return false;
    m_settings = settings;
    applyLineSettings();
    return true;
}

qint32 SerialTransport::InBufferCount() const
{
    // Zero while the port is closed; the 64-bit byte count is narrowed to 32 bits.
    return m_port.isOpen() ? static_cast<qint32>(m_port.bytesAvailable()) : 0;
}

QByteArray SerialTransport::Input()
{
    return m_port.isOpen() ? m_port.readAll() : QByteArray();
}

bool SerialTransport::Output(const QByteArray& bytes)
{
    if (!m_port.isOpen() || m_lost)
        return false;
    // A partial write counts as a failure, just as an error does.
    return m_port.write(bytes) == bytes.size();
}

qint32 SerialTransport::ModemStatus() const
{
    if (!m_port.isOpen() || m_lost)
        return 0;
    int lines = 0;
    // TIOCMGET reads the modem-line bits from the open descriptor; a device without modem lines,
    // such as a pseudo-terminal, fails it.
    if (::ioctl(static_cast<int>(m_port.handle()), TIOCMGET, &lines) == -1)
        return kCts | kDsr;  // no modem lines: the line counts as present
    // Translates the kernel bits into kCts and kDsr; for example, CTS on and DSR off gives 0x10.
    return ((lines & TIOCM_CTS) ? kCts : 0) | ((lines & TIOCM_DSR) ? kDsr : 0);
}

void SerialTransport::raise(qint16 event)
{
    // The event is stored before the signal, so a directly connected handler can read it with
    // CommEvent().
    m_commEvent = event;
    emit OnComm();
}

void SerialTransport::applyLineSettings()
{
    if (!m_port.isOpen())
        return;
    // Falls back to LineSettings' defaults if the text does not parse, although setSettings stores
    // only text that does.
    const LineSettings s = ParseLineSettings(m_settings).value_or(LineSettings{});
    // Only a refusal from this application of the settings remains visible through
    // SettingsRefusal.
    m_refusal.clear();
    // Every setting is tried; the first one the device refuses is kept with the system's reason.
    const auto take = [this](bool taken, const QString& what) {
        if (!taken && m_refusal.isEmpty())
            m_refusal = QStringLiteral("%1: %2").arg(what, m_port.errorString());
        // The error is cleared after every attempt, so the next setter's failure is reported with
        // its own reason and not an earlier one.
        m_port.clearError();
    };
    take(m_port.setBaudRate(s.baud), QStringLiteral("speed"));
    take(m_port.setParity(portParity(s.parity)), QStringLiteral("parity"));
    take(m_port.setDataBits(static_cast<QSerialPort::DataBits>(s.dataBits)), QStringLiteral("data bits"));
    take(m_port.setStopBits(portStopBits(s.stopBits)), QStringLiteral("stop bits"));
    // Handshaking 2 or 3 gives hardware flow control, 1 gives XON/XOFF, and any other value, 0
    // included, gives none.
    take(m_port.setFlowControl(m_handshaking == 2 || m_handshaking == 3 ? QSerialPort::HardwareControl
                               : m_handshaking == 1                     ? QSerialPort::SoftwareControl
                                                                        : QSerialPort::NoFlowControl),
         QStringLiteral("handshaking"));
}

void SerialTransport::applyModemLines()
{
    if (!m_port.isOpen())
        return;
    m_port.setDataTerminalReady(m_dtr);
    // Under hardware flow control the driver owns RTS.
    if (m_port.flowControl() != QSerialPort::HardwareControl)
        m_port.setRequestToSend(m_rts);
    // Errors from the DTR and RTS setters are dropped, because a device without modem lines
    // refuses their ioctls.
    m_port.clearError();
}

void SerialTransport::watchModemLines()
{
    const qint32 now = ModemStatus();
    // XOR leaves the bits that differ from the last poll; for example, a last value of 0x30 and a
    // current one of 0x10 give 0x20, a DSR change only.
    const qint32 changed = now ^ m_lastModem;
    m_lastModem = now;
    if (changed & kCts)
        raise(comEvCTS);
    // Checked again because the CTS event's handler runs synchronously and may have closed the
    // port in the meantime.
    if ((changed & kDsr) && m_port.isOpen())
        raise(comEvDSR);
}

void SerialTransport::lineLost()
{
    // Acts once per loss: the queued call can arrive after a close or after an earlier loss has
    // been handled.
    if (!m_port.isOpen() || m_lost)
        return;
    m_lost = true;
    m_lastModem = 0;
    // Only CTS is raised, but with m_lost already set ModemStatus returns 0, so a handler that
    // reads the lines sees both of them off.
    raise(comEvCTS);
    m_watch.stop();
    // Closed only after the event, because uclQvif ignores OnComm from a port that is already
    // closed.
    m_port.close();
    m_refusal.clear();
    forget(this);
}
