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

QString Numbers(const QByteArray& page, int offset, int count, char16_t separator)
{
    NumberText text;
    const qsizetype n = Numbers(page, offset, count, separator, text);
    return QString(reinterpret_cast<const QChar*>(text.data()), n);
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

// The text a row compares and shows, for the kinds that compare texts.
QString RowText(const Parameter& p, const QByteArray& page)
{
    switch (p.Kind) {
    case Shown::Text: return BytesToText(page, p.Offset, p.Bytes);
    case Shown::JoinedText: return BytesToText(page, p.Offset, p.Bytes) + BytesToText(page, p.TailOffset, p.TailBytes);
    case Shown::Digits: return Numbers(page, p.Offset, p.Bytes, 0);
    case Shown::BarList: return Numbers(page, p.Offset, p.Bytes, u'|');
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

QString ChoiceText(const Parameter& p, quint8 value)
{
    const QStringList& texts = SettingParameters::ChoiceTexts(p.Choices);
    return value < texts.size() ? texts[value] : QString::number(value);
}

QString Line(const Parameter& p, const QString& value)
{
    QString line;
    line.reserve(p.Label.size() + 1 + value.size());
    line += p.Label;
    line += u'\t';
    line += value;
    return line;
}

QString ValueCodeLine(const Parameter& p, const QByteArray& page)
{
    qint32 value = 0;
    qint16 secondRange = 0;
    bool isMark = false;
    DecodeRawValue(At(page, p.Offset + 1), At(page, p.Offset), value, secondRange, isMark);
    if (isMark) {
        const QString mark = value == -10253 ? QStringLiteral("Off")
                           : value == -10254 ? QStringLiteral("Invalid")
                                             : QStringLiteral("FFFF");
        return Line(p, mark);
    }
    return p.Label + (secondRange ? QStringLiteral(" (LoDigit)") : QStringLiteral(" (HiDigit)")) + u'\t'
         + QString::number(value);
}

QString Line(const Parameter& p, const QByteArray& page)
{
    const int o = p.Offset;
    QString value;
    switch (p.Kind) {
    case Shown::ValueCode: return ValueCodeLine(p, page);
    case Shown::Byte: value = QString::number(At(page, o)); break;
    case Shown::Word: value = QString::number(Word(page, o)); break;
    // Byte 375 from 0x80 on has no signed value: the unsigned one is shown.
    case Shown::Long: value = QString::number(Word(page, o) | Word(page, o + 2) << 16); break;
    case Shown::OnOff: value = At(page, o) != 0 ? QStringLiteral("ON") : QStringLiteral("OFF"); break;
    case Shown::Choice: value = ChoiceText(p, At(page, o)); break;
    case Shown::SensorType: value = SensorTypeName(At(page, o)); break;
    case Shown::FourDigits:
        value = p.Hidden ? QStringLiteral("****") : QStringLiteral("%1").arg(Word(page, o), 4, 10, QChar(u'0'));
        break;
    case Shown::Text:
    case Shown::JoinedText:
    case Shown::Digits:
    case Shown::BarList: value = RowText(p, page); break;
    }
    return Line(p, value);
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
