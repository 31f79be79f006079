/*
 * Builds and checks the instrument's frames and renders them for the log. MakeFrame sums every
 * byte from STX through ETX with CheckSum and appends the two digits. CheckBinarySum recomputes
 * the same digits on a received block. ToLogText, StripControl and FindTerminator are independent
 * helpers for logging and for parsing replies.
 */
#include "link/LinkFrame.h"

namespace LinkFrame {

int CheckSum(const QByteArray& text)
{
    unsigned sum = 0;
    for (char c : text)
        sum += static_cast<unsigned char>(c);
    // For example, bytes summing to 0x1A5 leave 0xA5, and 256 - 0xA5 gives 0x5B. A sum of 0x100
    // gives 256, which the outer % 256 turns into 0.
    return static_cast<int>((256 - (sum % 256)) % 256);
}

QByteArray CheckSumDigits(const QByteArray& text)
{
    return QByteArray::number(CheckSum(text), 16).toUpper().rightJustified(2, '0');
}

QByteArray MakeFrame(const QByteArray& command, char terminator)
{
    QByteArray frame;
    frame.reserve(command.size() + 9);
    // The checksum covers STX, "0000", the command and ETX, but not the terminator appended after
    // it.
    frame.append(STX).append("0000").append(command).append(ETX);
    frame.append(CheckSumDigits(frame));
    frame.append(terminator);
    return frame;
}

bool CheckBinarySum(const QByteArray& block)
{
    const qsizetype u = block.size() - 1;
    // Fewer than three bytes leave no room for the two digits and the terminator.
    if (u < 2)
        return false;
    const QByteArray digits = CheckSumDigits(block.left(u - 2));
    return block.at(u - 2) == digits.at(0) && block.at(u - 1) == digits.at(1);
}

QString ToLogText(const QByteArray& frame)
{
    QString out;
    out.reserve(frame.size() + 16);
    for (char ch : frame) {
        const auto c = static_cast<unsigned char>(ch);
        // Codes 32..255 are shown as the Latin-1 character of the same code; only codes below 32
        // get a bracketed name or two hexadecimal digits.
        if (c >= 32) {
            out.append(QChar(c));
            continue;
        }
        switch (c) {
        case STX: out.append(u"[STX]"); break;
        case ETX: out.append(u"[ETX]"); break;
        case EOT: out.append(u"[EOT]"); break;
        case ENQ: out.append(u"[ENQ]"); break;
        case ACK: out.append(u"[ACK]"); break;
        case LF: out.append(u"[LF]"); break;
        case FF: out.append(u"[NP]"); break;
        case CR: out.append(u"[CR]"); break;
        case NAK: out.append(u"[NAK]"); break;
        case ETB: out.append(u"[ETB]"); break;
        case SUB: out.append(u"[SUB]"); break;
        case ESC: out.append(u"[ESC]"); break;
        default:
            out.append(u'[').append(QString::number(c, 16).toUpper().rightJustified(2, u'0')).append(u']');
        }
    }
    return out;
}

QByteArray StripControl(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 32 && c <= 127)
            out.append(ch);
    }
    return out;
}

int FindTerminator(int a, int b, int c)
{
    int best = 0;
    // Zero means not found, so it is skipped; for example, (0, 7, 3) gives 3.
    for (int v : {a, b, c})
        if (v != 0 && (best == 0 || v < best))
            best = v;
    return best;
}

}  // namespace LinkFrame
