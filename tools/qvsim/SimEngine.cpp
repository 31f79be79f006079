/*
 * Simulates the instrument one frame at a time: answer checks a request's frame and check digits,
 * splits it into a four-character code and its arguments, and hands it to a handler that builds
 * the reply frame. Writes change the profile, which later reads answer from; clear, store, default
 * and zero commands count their polls; the clock keeps an offset from the PC's. After "RO,W," only
 * "RC,R," is answered, and that wakes the instrument again.
 */
#include "qvsim/SimEngine.h"

#include "link/LinkFrame.h"
#include "qvsim/DemoReadings.h"

#include <QFile>

#include <cctype>

using namespace LinkFrame;

namespace {

// The file must be exactly `size` bytes; on any failure `out` is left as it was.
bool loadFile(const QString& path, int size, QByteArray* out, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return false;
    }
    const QByteArray data = f.readAll();
    if (data.size() != size) {
        if (error)
            *error = QStringLiteral("%1: %2 bytes expected, %3 found").arg(path).arg(size).arg(data.size());
        return false;
    }
    *out = data;
    return true;
}

// An empty text is not hexadecimal.
bool isHexText(const QByteArray& t)
{
    if (t.isEmpty())
        return false;
    for (char c : t)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

}  // namespace

SimEngine::SimEngine()
    : m_profile(SimProfile::Default()), m_image(kImageSize, char(0xFF)), m_fram(kFramSize, char(0xFF))
{
    // FRAM starts with a counting pattern rather than erased bytes: the byte at 0x1234 holds 0x34.
    for (int i = 0; i < kFramSize; ++i)
        m_fram[i] = char(i & 0xFF);
}

bool SimEngine::loadImage(const QString& path, QString* error)
{
    return loadFile(path, kImageSize, &m_image, error);
}

bool SimEngine::loadFram(const QString& path, QString* error)
{
    return loadFile(path, kFramSize, &m_fram, error);
}

QByteArray SimEngine::reply(const QByteArray& code, const QByteArray& parameters, char ack)
{
    QByteArray f;
    // The check digits cover everything from STX up to and including ETX.
    f.append(STX).append("0000").append(code).append(',').append(ack).append(parameters).append(ETX);
    f.append(CheckSumDigits(f)).append(EOT);
    return f;
}

QByteArray SimEngine::answer(const QByteArray& frame)
{
    // STX "0000" command ETX digits terminator
    if (frame.size() < 9 || frame.at(0) != STX || frame.at(frame.size() - 4) != ETX)
        return {};
    const QByteArray digits = frame.mid(frame.size() - 3, 2);
    // A bad check value is answered with NAK for the code at bytes 5 to 8, before the command
    // itself is checked.
    if (digits != CheckSumDigits(frame.left(frame.size() - 3)))
        return reply(frame.mid(5, 4), "", NAK);
    // The command lies between "0000" and ETX; for "EP,R,0001" the code is "EP,R" and the
    // arguments are "0001".
    const QByteArray command = frame.mid(5, frame.size() - 9);
    const QByteArray code = command.left(4);
    const QByteArray args = command.mid(5);
    if (command.size() < 5 || command.at(4) != ',')
        return reply(code, "", NAK);
    // While powered off every request but the wake-up "RC,R" goes unanswered; mutes are checked
    // after this, so a muted "RC,R" also gets nothing.
    if (m_poweredOff && code != "RC,R")
        return {};
    for (const QByteArray& m : m_muted)
        if (command.startsWith(m))
            return {};

    // The last character of the code is its kind: 'R' read, 'W' write or 'C' command.
    const char kind = code.at(3);
    if (code == "RC,R") {
        m_poweredOff = false;
        return reply(code, "QV-4820,01");
    }
    if (code == "HC,R") {
        const QDateTime now = QDateTime::currentDateTime().addSecs(m_clockOffset);
        return reply(code, now.toString(QStringLiteral("yyMMddHHmmss")).toLatin1());
    }
    if (code == "HC,W") {
        // The instrument sends a two-digit year, so "20" is put in front; a text that is not a
        // date is refused with NAK.
        const QDateTime set = QDateTime::fromString(QStringLiteral("20") + QString::fromLatin1(args),
                                                    QStringLiteral("yyyyMMddHHmmss"));
        if (!set.isValid())
            return reply(code, "", NAK);
        m_clockOffset = QDateTime::currentDateTime().secsTo(set);
        return frame;  // the clock write is confirmed by its echo
    }
    if (code == "EP,R")
        return block(args);
    if (code == "EF,R")
        return framBlock(args);
    if (code == "XC,C" || code == "XY,C")
        return poll(code, m_clearPolls);
    if (code == "DW,C")
        return poll(code, m_storePolls);
    if (code == "UX,C")
        return poll(code, m_defaultPolls);
    if (code == "SZ,C")
        return poll(code, m_zeroPolls);
    if (code == "RO,W") {
        m_poweredOff = true;
        return reply(code, "");
    }
    if (code == "DN,R")
        return reply(code, liveReadings());
    // Writes not handled above go to write, and every other code is read from the profile.
    if (kind == 'W')
        return write(command, code, args);
    return read(command, code);
}

QByteArray SimEngine::read(const QByteArray& command, const QByteArray& code)
{
    // The profile is keyed by the whole command, so "A7,R,02" and "A7,R,03" are separate entries.
    if (m_profile.has(command))
        return reply(code, m_profile.value(command));
    // For "L9,R,00,02" the text from offset 8 is "02", so the reply is "FF,02".
    if (code == "L9,R")
        return reply(code, "FF," + command.mid(8));  // past the end of a gas-factor list
    if (code == "MX,R")
        return reply(code, "");
    return reply(code, "", NAK);
}

QByteArray SimEngine::write(const QByteArray& command, const QByteArray& code, const QByteArray& args)
{
    const QByteArray name = code.left(2);
    if (name == "XZ" || name == "XS") {
        // "XZ,W,05,NAME" stores "05,NAME" under "XZ,R,05": mid(3) skips the index and its comma.
        const QByteArray index = args.left(2);  // "**" or a list index
        m_profile.set(name + ",R," + index, index + "," + args.mid(3));
        return reply(code, "");
    }
    if (name == "IN") {
        m_profile.set("IN,R,", args);
        return reply(code, args);
    }
    if (name == "XP") {
        if (!isHexText(args))
            return reply(code, "", NAK);
        m_profile.set("XP,R,", args);
        return reply(code, args);
    }
    if (name == "O4") {
        m_profile.set("O4,R,", args);
        return reply(code, args);
    }
    if (name == "A7" || name == "SA")
        m_profile.set(name + ",R," + args.left(2), args);
    else if (name == "A3" || name == "UG" || name == "UW" || name == "OI" || name == "I2")
        m_profile.set(name + ",R,", args);
    else if (name == "XC" || name == "XY")
        m_clearPolls = 0;
    else if (name == "DW")
        m_storePolls = 0;
    else if (name == "UX")
        m_defaultPolls = 0;
    else if (name == "SZ")
        m_zeroPolls = 0;
    else if (name != "BP" && name != "S1")
        return reply(code, "", NAK);
    Q_UNUSED(command);
    return reply(code, name == "S1" ? QByteArray("00000") : QByteArray());
}

// The demo instrument's readings of a working morning, one second further at every request, so that
// they move as a real instrument's do: CH4, O2 and H2S with one decimal, CO with none, then the
// temperature with one.
QByteArray SimEngine::liveReadings()
{
    using namespace DemoReadings;
    // The counter rises after each use: the first reply reads 10:00:00, the next 10:00:01.
    const QDateTime at = QDateTime(QDate(2024, 6, 12), QTime(10, 0, 0)).addSecs(m_readingsSent++);
    auto text = [&](Channel c, int decimals) {
        // One-decimal channels are divided by ten and padded to six characters: a code of 209
        // becomes "  20.9".
        const double value = Reading(c, at) / (decimals ? 10.0 : 1.0);
        return QByteArray::number(value, 'f', decimals).rightJustified(6, ' ');
    };
    return text(CH4, 1) + ',' + text(O2, 1) + ',' + text(H2S, 1) + ',' + text(CO, 0) + ',' + text(Temperature, 1);
}

// A "C" poll is busy (NAK) for the first polls, then done (ACK); a finished clear erases the logs.
QByteArray SimEngine::poll(const QByteArray& code, int& polls)
{
    // The counter rises on every poll: with two busy polls, the first two are NAK and the third
    // ACK. A busy zero poll carries one SUB byte.
    if (polls++ < m_busyPolls)
        return reply(code, code == "SZ,C" ? QByteArray(1, SUB) : QByteArray(), NAK);
    if (code == "XC,C" || code == "XY,C")
        m_image.fill(char(0xFF));
    return reply(code, code == "SZ,C" ? QByteArray("00000") : QByteArray());
}

// 531 bytes: a 15-byte head, the 512 bytes of the block, ETX, the check digits and EOT.
QByteArray SimEngine::block(const QByteArray& args)
{
    bool ok = false;
    const int n = args.toInt(&ok, 16);
    // Blocks are numbered 0 to 0x7FF (1 MiB of 512-byte blocks), always as four hexadecimal
    // digits.
    if (!ok || args.size() != 4 || n < 0 || n >= kImageSize / 512)
        return reply("EP,R", "", NAK);
    QByteArray r;
    r.reserve(531);
    // Built by hand because the block is raw bytes; the ACK is followed straight by the block
    // number, with no comma.
    r.append(STX).append("0000EP,R,").append(ACK).append(args);
    r.append(m_image.mid(n * 512, 512)).append(ETX);
    r.append(CheckSumDigits(r)).append(EOT);
    return r;
}

// 128 bytes of FRAM as 256 hexadecimal digits.
QByteArray SimEngine::framBlock(const QByteArray& args)
{
    bool ok = false;
    const int n = args.toInt(&ok, 16);
    // FRAM blocks run from 0 to 0xFF, 128 bytes each; the reply echoes the number before the
    // digits.
    if (!ok || n < 0 || n >= kFramSize / 128)
        return reply("EF,R", "", NAK);
    return reply("EF,R", args + "," + m_fram.mid(n * 128, 128).toHex().toUpper());
}
