#include "logs/setting/SettingChangeDecoder.h"

#include <array>

#include "common/modBinaryDump.h"
#include "common/modHelpers.h"
#include "common/modValueCode.h"
#include "logs/setting/SettingParameters.h"

namespace SettingChangeDecoder {
namespace {

using SettingParameters::Parameter;
using SettingParameters::Shown;

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

quint8 At(const QByteArray& page, int offset)
{
    return quint8(page[offset]);
}

quint32 Word(const QByteArray& page, int offset)
{
    return At(page, offset) | quint32(At(page, offset + 1)) << 8;
}

bool BytesDiffer(const QByteArray& oldPage, const QByteArray& newPage, int offset, int count)
{
    return QByteArrayView(oldPage).sliced(offset, count) != QByteArrayView(newPage).sliced(offset, count);
}

// The bytes of a Digits or Bar list row in decimal, joined by `separator` (0 for none), into `out`;
// returns the length. At most 25 bytes of 3 digits and a separator each.
using NumberText = std::array<char16_t, 100>;
qsizetype Numbers(const QByteArray& page, int offset, int count, char16_t separator, NumberText& out)
{
    qsizetype n = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && separator)
            out[n++] = separator;
        const int v = At(page, offset + i);
        if (v >= 100)
            out[n++] = char16_t(u'0' + v / 100);
        if (v >= 10)
            out[n++] = char16_t(u'0' + v / 10 % 10);
        out[n++] = char16_t(u'0' + v % 10);
    }
    return n;
}

// Whether the number texts of a row differ between the pages.
bool NumbersDiffer(const Parameter& p, const QByteArray& oldPage, const QByteArray& newPage)
{
    const char16_t separator = p.Kind == Shown::BarList ? u'|' : 0;
    NumberText a, b;
    const qsizetype na = Numbers(oldPage, p.Offset, p.Bytes, separator, a);
    const qsizetype nb = Numbers(newPage, p.Offset, p.Bytes, separator, b);
    return QStringView(a.data(), na) != QStringView(b.data(), nb);
}

// The text of a Text or joined text row.
QString RowText(const Parameter& p, const QByteArray& page)
{
    switch (p.Kind) {
    case Shown::Text: return BytesToText(page, p.Offset, p.Bytes);
    case Shown::JoinedText: return BytesToText(page, p.Offset, p.Bytes) + BytesToText(page, p.TailOffset, p.TailBytes);
    default: return {};
    }
}

bool Changed(const Parameter& p, const QByteArray& oldPage, const QByteArray& newPage)
{
    const bool headDiffers = BytesDiffer(oldPage, newPage, p.Offset, p.Bytes);
    switch (p.Kind) {
    case Shown::JoinedText:
        // Either text of the two may differ on its own.
        if (headDiffers && BytesToText(oldPage, p.Offset, p.Bytes) != BytesToText(newPage, p.Offset, p.Bytes))
            return true;
        return BytesDiffer(oldPage, newPage, p.TailOffset, p.TailBytes)
            && BytesToText(oldPage, p.TailOffset, p.TailBytes) != BytesToText(newPage, p.TailOffset, p.TailBytes);
    // Equal bytes give equal texts; different bytes may still give the same text.
    case Shown::Text: return headDiffers && RowText(p, oldPage) != RowText(p, newPage);
    case Shown::Digits:
    case Shown::BarList: return headDiffers && NumbersDiffer(p, oldPage, newPage);
    default: return headDiffers;
    }
}

// The decimal digits of a number, at least `width` of them (leading zeros), without allocating.
class Decimal
{
public:
    explicit Decimal(quint32 v, int width = 1)
    {
        do {
            m_digits[--m_start] = char16_t(u'0' + v % 10);
            v /= 10;
        } while (v > 0 || Size - m_start < width);
    }
    QStringView view() const { return QStringView(m_digits.data() + m_start, Size - m_start); }

private:
    static constexpr int Size = 10;
    std::array<char16_t, Size> m_digits{};
    int m_start = Size;
};

void AppendValueCode(QString& line, const Parameter& p, const QByteArray& page)
{
    qint32 value = 0;
    qint16 secondRange = 0;
    bool isMark = false;
    DecodeRawValue(At(page, p.Offset + 1), At(page, p.Offset), value, secondRange, isMark);
    if (isMark) {
        line += value == -10253 ? u"\tOff" : value == -10254 ? u"\tInvalid" : u"\tFFFF";
        return;
    }
    // The range mark goes with the label, before the tab.
    line += secondRange ? u" (LoDigit)\t" : u" (HiDigit)\t";
    line += Decimal(quint32(value)).view();
}

// Each line is built in one buffer: the data view asks for many at once.
QString Line(const Parameter& p, const QByteArray& page)
{
    const int o = p.Offset;
    QString line;
    line.reserve(p.Label.size() + 16 + 4 * (p.Bytes + p.TailBytes));
    line += p.Label;
    if (p.Kind == Shown::ValueCode) {
        AppendValueCode(line, p, page);
        return line;
    }
    line += u'\t';
    switch (p.Kind) {
    case Shown::ValueCode: break;
    case Shown::Byte: line += Decimal(At(page, o)).view(); break;
    case Shown::Word: line += Decimal(Word(page, o)).view(); break;
    // Byte 375 from 0x80 on has no signed value: the unsigned one is shown.
    case Shown::Long: line += Decimal(Word(page, o) | Word(page, o + 2) << 16).view(); break;
    case Shown::OnOff: line += At(page, o) != 0 ? u"ON" : u"OFF"; break;
    case Shown::Choice: {
        // A byte the list has no text for shows its number.
        const QStringList& texts = SettingParameters::ChoiceTexts(p.Choices);
        const quint8 v = At(page, o);
        if (v < texts.size())
            line += texts[v];
        else
            line += Decimal(v).view();
        break;
    }
    case Shown::SensorType: line += SensorTypeName(At(page, o)); break;
    case Shown::FourDigits:
        if (p.Hidden)
            line += u"****";
        else
            line += Decimal(Word(page, o), 4).view();
        break;
    case Shown::Digits:
    case Shown::BarList: {
        NumberText text;
        const qsizetype n = Numbers(page, o, p.Bytes, p.Kind == Shown::BarList ? u'|' : 0, text);
        line += QStringView(text.data(), n);
        break;
    }
    case Shown::Text:
    case Shown::JoinedText: line += RowText(p, page); break;
    }
    return line;
}

} // namespace

QByteArray PageFromHex(const QString& hex)
{
    QByteArray page(PageSize, '\0');
    const qsizetype pairs = qMin<qsizetype>(hex.size() / 2, PageSize - BlockOffset);
    const QChar* digits = hex.constData();
    for (qsizetype j = 0; j < pairs; ++j) {
        const int hi = HexDigit(digits[2 * j]);
        const int lo = HexDigit(digits[2 * j + 1]);
        if (hi >= 0 && lo >= 0)
            page[BlockOffset + j] = char(hi << 4 | lo);
    }
    return page;
}

QStringList ChangedLines(const QString& oldHex, const QString& newHex)
{
    const QByteArray oldPage = PageFromHex(oldHex);
    const QByteArray newPage = PageFromHex(newHex);
    QStringList lines;
    lines.reserve(qsizetype(SettingParameters::List().size()));
    for (const Parameter& p : SettingParameters::List())
        if (Changed(p, oldPage, newPage))
            lines << Line(p, newPage);
    return lines;
}

} // namespace SettingChangeDecoder
