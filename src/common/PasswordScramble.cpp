/*
 * Converts the password to ANSI codes and turns each code plus its position into two letters;
 * decoding reverses those steps.
 */
#include "common/PasswordScramble.h"

#include "platform/CodePage.h"
#include "platform/VbError.h"

#include <QByteArray>

namespace {

// The scramble works on the 8-bit codes of the ANSI code page.
QByteArray toAnsi(const QString& text)
{
    return CodePage::TextToAnsi(text);
}

QString fromAnsi(const QByteArray& codes)
{
    return CodePage::AnsiToText(codes);
}

}  // namespace

QString EncodePassword(const QString& text)
{
    const QByteArray codes = toAnsi(text);
    QString out;
    out.reserve(codes.size() * 2);
    for (qsizetype p = 0; p < codes.size(); ++p) {
        const qint16 v = static_cast<qint16>(static_cast<unsigned char>(codes[p]) + p);
        out += QChar(70 + v % 16);
        out += QChar(70 + v / 16);
    }
    return out;
}

QString DecodePassword(const QString& text)
{
    QByteArray codes;
    for (qsizetype p = 0; p + 2 <= text.size(); p += 2) {
        const qint16 a = static_cast<qint16>(text[p].unicode());
        const qint16 b = static_cast<qint16>(text[p + 1].unicode());
        // Worked example: code 65 at position 1 gives v = 66, written as letters 72 and 74;
        // decoding gives (74-70)*16 + (72-70)%16 - 1 = 65.
        const int code = (b - 70) * 16 + (a - 70) % 16 - static_cast<int>(p / 2);
        // A result outside one byte cannot be turned into an ANSI code, so the pair is refused.
        if (code < 0 || code > 255)
            throw VbError(VbError::InvalidProcedureCall);
        codes += static_cast<char>(code);
    }
    return fromAnsi(codes);
}
