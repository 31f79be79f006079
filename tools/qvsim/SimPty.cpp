/*
 * Runs the simulated instrument's end of a pseudo-terminal. open makes the pair and a read
 * notifier, and readMaster gathers bytes and cuts them into frames from STX to the first EOT or
 * ETB. handle asks the engine for each answer, bends it by the faults planned for that request
 * number, and schedules the writes that send paces and write pushes into the non-blocking master.
 * handle and send share the line clock and m_lineFreeMs, so a request's wire time and its reply's
 * add up.
 */
#include "qvsim/SimPty.h"

#include "link/LinkFrame.h"

#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using namespace LinkFrame;

SimPty::SimPty(SimEngine& engine, QObject* parent) : QObject(parent), m_engine(engine) {}

void SimPty::setLineRate(int bytesPerSecond)
{
    // A negative rate counts as 0 (unpaced); restarting the clock makes every later time in handle
    // and send count from this call.
    m_rate = qMax(0, bytesPerSecond);
    m_lineClock.start();
    m_lineFreeMs = 0;
}

void SimPty::sleepUntil(double ms) const
{
    // Times are milliseconds on m_lineClock; a target already past returns at once, otherwise the
    // whole thread blocks, event loop included.
    const double left = ms - m_lineClock.nsecsElapsed() / 1e6;
    if (left > 0)
        ::usleep(useconds_t(left * 1000));
}

SimPty::~SimPty()
{
    close();
}

bool SimPty::open(QString* error)
{
    // Records the failing step with the errno text and closes whatever was opened so far, so a
    // failed open keeps no descriptor.
    auto fail = [&](const char* what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
        close();
        return false;
    };
    // Non-blocking, so readMaster's read loop ends when the master is drained.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0)
        return fail("posix_openpt");
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return fail("unlockpt");
    const char* name = ::ptsname(m_master);
    if (!name)
        return fail("ptsname");
    m_slavePath = QString::fromLocal8Bit(name);
    // Holding the slave open keeps the master readable while the program has the port closed; raw
    // mode keeps the line discipline from echoing or translating the protocol's control characters.
    m_slaveKeep = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slaveKeep < 0)
        return fail("open slave");
    termios tio{};
    if (::tcgetattr(m_slaveKeep, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slaveKeep, TCSANOW, &tio);
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SimPty::readMaster);
    return true;
}

void SimPty::close()
{
    // The notifier goes first so it stops watching before its descriptor is closed; the -1 guards
    // make a second close harmless.
    m_notifier.reset();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slaveKeep >= 0)
        ::close(m_slaveKeep);
    m_master = -1;
    m_slaveKeep = -1;
}

void SimPty::readMaster()
{
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            break;
        m_pending.append(buf, n);
    }
    // A request ends with its terminator; anything before an STX is line noise.
    for (;;) {
        const qsizetype stx = m_pending.indexOf(STX);
        if (stx < 0) {
            m_pending.clear();
            return;
        }
        m_pending.remove(0, stx);
        qsizetype end = -1;
        for (qsizetype i = 0; i < m_pending.size(); ++i)
            if (m_pending[i] == EOT || m_pending[i] == ETB) {
                end = i;
                break;
            }
        // No terminator yet: the partial frame waits in m_pending for the next notification.
        if (end < 0)
            return;
        const QByteArray frame = m_pending.left(end + 1);
        m_pending.remove(0, end + 1);
        handle(frame);
        // A drop fault closes the line inside handle; the remaining bytes are left unanswered.
        if (!isOpen())
            return;
    }
}

void SimPty::handle(const QByteArray& frame)
{
    // At 960 bytes a second a 24-byte request sets the free time 25 ms past the later of now and
    // the previous free time; send starts the reply there.
    if (m_rate > 0)  // the request's own time on the wire
        m_lineFreeMs = qMax(m_lineFreeMs, m_lineClock.nsecsElapsed() / 1e6) + frame.size() * 1000.0 / m_rate;
    m_requests.append(frame);
    emit requestReceived(frame);
    const int number = int(m_requests.size());
    QByteArray answer = m_engine.answer(frame);
    QList<QByteArray> writes{answer};
    int delay = 0;
    // Faults apply in the order forRequest gives, each to what earlier ones left: after noreply a
    // later split finds no writes.
    for (const SimFaults::Fault& f : m_faults.forRequest(number)) {
        switch (f.kind) {
        case SimFaults::Kind::NoReply:
            writes.clear();
            break;
        case SimFaults::Kind::Drop:
            close();
            return;
        case SimFaults::Kind::BadSum: {
            QByteArray& r = writes.isEmpty() ? answer : writes.first();
            // Flips the second-to-last byte between '0' and '1'; any other character there becomes
            // '0'.
            if (r.size() >= 3) {
                char& d = r[r.size() - 2];
                d = d == '0' ? '1' : '0';
            }
            break;
        }
        case SimFaults::Kind::BadBlock: {
            // Block 26 gives "EP,R,001A", compared with the frame from byte 5 on; each block is
            // damaged only on its first matching reply until setFaults clears the list.
            const QByteArray request = "EP,R," + QByteArray::number(f.value, 16).toUpper().rightJustified(4, '0');
            if (frame.mid(5, request.size()) == request && !m_damagedBlocks.contains(f.value) && !writes.isEmpty()
                && writes.first().size() >= 3) {
                m_damagedBlocks.append(f.value);
                char& d = writes.first()[writes.first().size() - 2];
                d = d == '0' ? '1' : '0';
            }
            break;
        }
        case SimFaults::Kind::HoldDb:
            // take runs before the time is checked, so holddb with 0 takes the hold and schedules
            // no release.
            if (m_hold && !m_hold->held() && m_hold->take(nullptr) && f.value > 0) {
                SimDatabaseHold* hold = m_hold;
                QTimer::singleShot(f.value, this, [hold] { hold->release(); });
            }
            break;
        case SimFaults::Kind::Lag:
            delay = qMax(delay, f.value);
            break;
        case SimFaults::Kind::Nak:
            // Puts NAK at byte 10 and recomputes the checksum over all but the last three bytes,
            // keeping the last; a 20-byte reply gets new digits for its first 17 bytes.
            for (QByteArray& r : writes)
                if (r.size() > 10) {
                    r[10] = NAK;
                    r = r.left(r.size() - 3) + CheckSumDigits(r.left(r.size() - 3)) + r.right(1);
                }
            break;
        case SimFaults::Kind::Split:
            if (!writes.isEmpty())
                writes = {writes.first().left(f.value), writes.first().mid(f.value)};
            break;
        case SimFaults::Kind::SplitCr:
            if (!writes.isEmpty()) {
                const qsizetype cr = writes.first().indexOf(CR);
                if (cr >= 0)
                    writes = {writes.first().left(cr + 1), writes.first().mid(cr + 1)};
            }
            break;
        case SimFaults::Kind::Double:
            if (!writes.isEmpty())
                writes = {writes.first() + writes.first()};
            break;
        case SimFaults::Kind::Junk:
            if (!writes.isEmpty())
                writes.first().prepend("\x7f\x00junk\r", 7);
            break;
        case SimFaults::Kind::Slow:
            delay = qMax(delay, f.value);
            break;
        }
    }
    // Writes that follow one another are apart in time, so the reader sees separate arrivals.
    int at = delay;
    // The first write waits for the largest lag or slow value, each later one 20 ms more; with no
    // delay the first goes out before handle returns.
    for (const QByteArray& w : writes) {
        if (w.isEmpty())
            continue;
        if (at == 0) {
            send(w);
        } else {
            QTimer::singleShot(at, this, [this, w] { send(w); });
        }
        at += 20;
    }
}

// Paced, the bytes go out in small pieces, each when the line would have carried it.
void SimPty::send(const QByteArray& bytes)
{
    if (m_rate <= 0) {
        write(bytes);
        return;
    }
    // A 40-byte reply at 960 bytes a second goes as 16, 16 and 8 bytes, ending about 16.7, 33.3
    // and 41.7 ms after the start.
    constexpr qsizetype kPiece = 16;
    // Starts when the line is free, possibly in the future after a paced request, and records the
    // end so the next reply queues behind this one.
    double at = qMax(m_lineFreeMs, m_lineClock.nsecsElapsed() / 1e6);
    for (qsizetype done = 0; done < bytes.size(); done += kPiece) {
        const QByteArray piece = bytes.mid(done, kPiece);
        at += piece.size() * 1000.0 / m_rate;
        sleepUntil(at);
        write(piece);
    }
    m_lineFreeMs = at;
}

void SimPty::write(const QByteArray& bytes)
{
    if (m_master < 0)
        return;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            // A full master or an interrupt is retried after 1 ms; any other error drops the rest
            // of the bytes without report.
            if (errno == EAGAIN || errno == EINTR) {
                ::usleep(1000);
                continue;
            }
            return;
        }
        done += n;
    }
}
