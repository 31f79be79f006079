/*
 * Converts text between UTF-16 and the two accepted ANSI code pages through iconv, and holds the
 * process-wide current ANSI page. ToUnicode and FromUnicode first check the page through
 * iconvName, skip iconv when every byte or unit is below 0x80, and otherwise drive a per-thread
 * descriptor in a loop. Whenever the descriptor stops at something it cannot convert, the loop
 * writes one replacement, steps past it, resets the descriptor and resumes. Buffers are sized up
 * front and truncated to what was written. AnsiAsc and AnsiChr go through these conversions with
 * the current page.
 */
#include "platform/CodePage.h"

#include <QAtomicInt>
#include <cerrno>
#include <cstring>
#include <iconv.h>

#include "platform/VbError.h"

namespace {

// Relaxed atomic: a page set on one thread is seen by readers on any thread, with no ordering
// against other memory.
QAtomicInt g_ansi = CodePage::Western;

// This switch alone decides which pages are accepted; the callers in this file ignore the name and
// call it only for its throw.
const char* iconvName(int codePage)
{
    switch (codePage) {
    case CodePage::Western: return "CP1252";
    case CodePage::Japanese: return "CP932";
    default: throw VbError(VbError::InvalidProcedureCall, QStringLiteral("Unsupported code page %1").arg(codePage));
    }
}

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char* Utf16 = "UTF-16LE";
#else
constexpr const char* Utf16 = "UTF-16BE";
#endif

// One conversion descriptor, opened on first use and kept for the thread.
class Converter
{
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw VbError(VbError::InvalidProcedureCall,
                          QStringLiteral("The system cannot convert from %1 to %2").arg(from, to));
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in place of a loop the caller drives: returns false and sets `error` when the input
    // stops at a sequence the descriptor cannot convert.
    bool convert(const char*& in, size_t& inLeft, char*& out, size_t& outLeft, int& error)
    {
        // iconv advances `in` and `out` and shrinks both counts as it converts, so after a stop
        // `in` points at the first unconverted byte.
        const size_t rc = iconv(m_cd, const_cast<char**>(&in), &inLeft, &out, &outLeft);
        if (rc == static_cast<size_t>(-1)) {
            error = errno;
            return false;
        }
        return true;
    }
    // Null buffers return the descriptor to its initial shift state.
    void reset() { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t m_cd;
};

// Each thread opens its own descriptor on first use because iconv keeps state between calls; it
// closes at thread exit.
Converter& decoder(int codePage)
{
    if (codePage == CodePage::Japanese) {
        thread_local Converter c(Utf16, "CP932");
        return c;
    }
    thread_local Converter c(Utf16, "CP1252");
    return c;
}

Converter& encoder(int codePage)
{
    if (codePage == CodePage::Japanese) {
        thread_local Converter c("CP932", Utf16);
        return c;
    }
    thread_local Converter c("CP1252", Utf16);
    return c;
}

bool isAscii(const QByteArray& bytes)
{
    for (const char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80)
            return false;
    }
    return true;
}

bool isUnassigned1252(unsigned char b)
{
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

} // namespace

namespace CodePage {

int Ansi()
{
    return g_ansi.loadRelaxed();
}

void setAnsi(int codePage)
{
    iconvName(codePage); // refuses other pages
    g_ansi.storeRelaxed(codePage);
}

QString ToUnicode(const QByteArray& bytes, int codePage)
{
    iconvName(codePage);
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    Converter& cd = decoder(codePage);
    // Called when iconv stops; the buffers are sized so that it never runs out of room.
    const auto checkRoom = [](int error) {
        if (error == E2BIG)
            throw VbError(VbError::Overflow);
    };
    // The descriptor is shared by every call on this thread, so state left by an earlier call is
    // cleared first.
    cd.reset();
    // Every byte gives at most one UTF-16 unit in these pages.
    QString result(bytes.size(), Qt::Uninitialized);
    const char* in = bytes.constData();
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* const outStart = reinterpret_cast<char*>(result.data());
    char* out = outStart;
    // The size counts UTF-16 units, so doubling it gives the output room in bytes.
    size_t outLeft = static_cast<size_t>(result.size()) * 2;
    int error = 0;
    while (inLeft > 0 && !cd.convert(in, inLeft, out, outLeft, error)) {
        checkRoom(error);
        // An undefined byte (EILSEQ) or a lead byte with nothing after it (EINVAL): one character
        // in its place, then go on after that byte.
        const auto b = static_cast<unsigned char>(*in);
        // With page 1252, a byte 0x81 comes out as U+0081; the same byte at the end of input in
        // page 932 becomes U+FFFD.
        const char16_t replacement = codePage == Western && isUnassigned1252(b) ? char16_t(b) : char16_t(0xFFFD);
        std::memcpy(out, &replacement, 2);
        out += 2;
        outLeft -= 2;
        ++in;
        --inLeft;
        cd.reset();
    }
    // The distance is in bytes; halving it gives the units written.
    result.truncate(static_cast<int>((out - outStart) / 2));
    return result;
}

QByteArray FromUnicode(const QString& text, int codePage)
{
    iconvName(codePage);
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return text.toLatin1();
    Converter& cd = encoder(codePage);
    const auto checkRoom = [](int error) {
        if (error == E2BIG)
            throw VbError(VbError::Overflow);
    };
    cd.reset();
    // At most two bytes per UTF-16 unit.
    QByteArray result(text.size() * 2, Qt::Uninitialized);
    const char* in = reinterpret_cast<const char*>(text.constData());
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    char* const outStart = result.data();
    char* out = outStart;
    size_t outLeft = static_cast<size_t>(result.size());
    int error = 0;
    while (inLeft > 0 && !cd.convert(in, inLeft, out, outLeft, error)) {
        checkRoom(error);
        char16_t unit;
        std::memcpy(&unit, in, 2);
        size_t skip = 2;
        // A surrogate pair is passed over as one character, four bytes for one '?', but only when
        // all four bytes remain.
        if (QChar::isHighSurrogate(unit) && inLeft >= 4)
            skip = 4;
        // With page 1252, U+008D goes back as byte 0x8D, the reverse of ToUnicode.
        if (codePage == Western && unit < 0x100 && isUnassigned1252(static_cast<unsigned char>(unit)))
            *out = static_cast<char>(unit);
        else
            *out = '?';
        ++out;
        --outLeft;
        in += skip;
        inLeft -= skip;
        cd.reset();
    }
    result.truncate(static_cast<int>(out - outStart));
    return result;
}

int AnsiAsc(const QString& text)
{
    if (text.isEmpty())
        throw VbError(VbError::InvalidProcedureCall);
    // A leading surrogate pair is converted whole, so it yields one '?' rather than two.
    const int len = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    const QByteArray bytes = TextToAnsi(text.left(len));
    // Example: bytes 0x82 0xA0 make 0x82A0, which as qint16 is -32096.
    if (bytes.size() >= 2)
        return static_cast<qint16>((static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]));
    return static_cast<unsigned char>(bytes[0]);
}

QString AnsiChr(int code)
{
    if (code < -32768 || code > 65535)
        throw VbError(VbError::InvalidProcedureCall);
    // Negative codes wrap to 16 bits: -32096 becomes 0x82A0, split into lead 0x82 and trail 0xA0,
    // so AnsiChr undoes AnsiAsc.
    const int unsignedCode = code & 0xFFFF;
    QByteArray bytes;
    if (unsignedCode > 0xFF)
        bytes.append(static_cast<char>(unsignedCode >> 8));
    bytes.append(static_cast<char>(unsignedCode & 0xFF));
    return AnsiToText(bytes);
}

} // namespace CodePage
