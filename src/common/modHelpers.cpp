/*
 * Implements the shared helpers: character tests for identifiers and typed keys, placeholders and
 * quote doubling for identity texts, cutting up log labels, instrument setting values and their
 * texts, number and date texts in the current QLocale, and ppm conversion. Number texts are read
 * by parseLocaleNumber, which trims blanks and parses in the default QLocale. Whole numbers round
 * an exact half to the even neighbour, through roundHalfEven or roundedDecimal. Only GetOsVersion
 * touches shared state, writing two MainGlobals fields. Errors are thrown as VbError for the
 * caller to handle.
 */
#include "common/modHelpers.h"

#include <QRegularExpression>

#include <QLocale>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/VbDateFormat.h"
#include "common/modMain.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

namespace {

// The two setting sentinels and their texts. TextToSetting maps each text to its value and
// SettingToText maps each value back to its text.
constexpr float NoValueMark = -10253.0f;  // "********"
constexpr float NotSetMark = -10254.0f;   // "--------"
const QString NoValueText = QStringLiteral("********");
const QString NotSetText = QStringLiteral("--------");

bool inRange(int c, char lo, char hi)
{
    return c >= lo && c <= hi;
}

bool isUpperOrDigit(int c)
{
    return inRange(c, 'A', 'Z') || inRange(c, '0', '9');
}

bool isPrintableSymbol(int c)
{
    // Printable ASCII that is neither a letter nor a digit, the blank included: 32-47, 58-64,
    // 91-96 and 123-126.
    return inRange(c, 32, 47) || inRange(c, 58, 64) || inRange(c, 91, 96) || inRange(c, 123, 126);
}

// Blank, "*", "-", "_", digits and letters of either case.
bool isIdChar(int c)
{
    return c == ' ' || c == '*' || c == '-' || c == '_' || isUpperOrDigit(c) || inRange(c, 'a', 'z');
}

// Trim of blanks only, as the original's Trim (tabs stay).
QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}

// A locale-written number, leading and trailing blanks allowed; false when it is not one.
bool parseLocaleNumber(const QString& text, double& out)
{
    // Only blanks are trimmed, so a tab or other white space stays and makes the parse fail. A
    // text that is empty after trimming is rejected before QLocale sees it.
    const QString t = trimBlanks(text);
    if (t.isEmpty())
        return false;
    bool ok = false;
    out = QLocale().toDouble(t, &ok);
    return ok;
}

// Round half to even, the rounding of the original's whole-number conversions.
double roundHalfEven(double v)
{
    // std::nearbyint rounds in the current floating-point mode, which by default is to nearest
    // with ties to even: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v);
}

// The decimal digits of |v| rounded to `digits` places, an exact half to the even digit (as Format
// does here, like CInt). A single is rounded by its exact binary value, so 12.345 as a single
// (12.3450002...) gives 12.35 and only true halves such as 2.5 or 0.125 go to the even digit; a
// double is first written with 15 significant digits, so 0.15 is the half it was typed as.
QString roundedDecimal(double v, int digits, bool& negative)
{
    // A double equal to its own float round trip takes the single branch, and that includes every
    // whole number of moderate size.
    const bool isSingle = static_cast<double>(static_cast<float>(v)) == v;
    negative = v < 0;
    QString mant;
    int intDigits = 0;
    if (isSingle) {
        // Every single is exact in 60 decimals; printf gives its true digits.
        char buf[512];
        std::snprintf(buf, sizeof buf, "%.60f", std::fabs(v));
        const QString fixed = QString::fromLatin1(buf);
        const qsizetype dot = fixed.indexOf(QLatin1Char('.'));
        QString intPart = fixed.left(dot);
        if (intPart == QLatin1String("0"))
            intPart.clear();
        intDigits = int(intPart.size());
        mant = intPart + fixed.mid(dot + 1);
    } else {
        // Example 0.15, which is not a single: the text is "1.50000000000000e-01", so exp is -1,
        // mant is "150000000000000" and intDigits is 0.
        const QString s = QString::number(std::fabs(v), 'e', 14);
        const qsizetype ePos = s.indexOf(QLatin1Char('e'));
        const int exp = s.mid(ePos + 1).toInt();
        mant = s.left(ePos).remove(QLatin1Char('.'));
        // value = 0.mant * 10^(exp+1)
        intDigits = exp + 1;
        if (intDigits <= 0) {
            // Left zeros put the mantissa at the decimal point: 0.00123 (exp -3) gives intDigits
            // -2, mant "00123…" and intDigits 0.
            mant = QString(-intDigits, QLatin1Char('0')) + mant;
            intDigits = 0;
        }
    }
    const int keep = intDigits + digits;
    QString kept = mant.left(keep);
    // A short mantissa, for example 15 digits with 20 requested, is padded with zeros so that kept
    // has exactly keep digits.
    if (kept.size() < keep)
        kept += QString(keep - kept.size(), QLatin1Char('0'));
    bool up = false;
    if (mant.size() > keep) {
        const QChar first = mant.at(keep);
        // A tie needs a 5 followed only by zeros. Then the last kept digit decides, and a missing
        // digit counts as even. For 0.15 with 1 digit, kept is "1" (odd), so it rounds up to 0.2.
        // For 2.5 with 0 digits, kept is "2", so the result stays 2.
        const bool tie = first == QLatin1Char('5')
            && std::all_of(mant.cbegin() + keep + 1, mant.cend(), [](QChar c) { return c == QLatin1Char('0'); });
        if (tie) {
            const int last = kept.isEmpty() ? 0 : kept.back().digitValue();
            up = (last % 2) != 0;
        } else {
            up = first >= QLatin1Char('5');
        }
    }
    if (up) {
        // The carry runs from the right. With 9.96 and 1 digit, "99" becomes "00", no digit is
        // left to take the carry, so a "1" is prepended and intDigits grows: the result is "10.0".
        qsizetype i = kept.size() - 1;
        for (; i >= 0; --i) {
            if (kept.at(i) == QLatin1Char('9')) {
                kept[i] = QLatin1Char('0');
            } else {
                kept[i] = QChar(kept.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            kept.prepend(QLatin1Char('1'));
            ++intDigits;
        }
    }
    QString intPart = kept.left(intDigits);
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    const QString frac = kept.mid(intDigits);
    // A value that rounds to all zeros loses its sign, so -0.001 with 2 digits gives "0.00", not
    // "-0.00".
    if (std::all_of(kept.cbegin(), kept.cend(), [](QChar c) { return c == QLatin1Char('0'); }))
        negative = false;
    return digits > 0 ? intPart + QLatin1Char('.') + frac : intPart;
}

} // namespace

bool IsValidIdText(const QString& text)
{
    // An empty text fails here, unlike IsValidText and IsDigits, which accept it.
    if (text.isEmpty())
        return false;
    for (const QChar ch : text)
        if (!isIdChar(ch.unicode()))
            return false;
    return true;
}

bool IsIdKey(int KeyAscii)
{
    // Backspace (8) is accepted as well, so editing keys pass the filter.
    return KeyAscii == 8 || isIdChar(KeyAscii);
}

bool FilterKeyAscii(qint16& KeyAscii, bool allowSymbols, bool allowApostrophe)
{
    const int c = KeyAscii;
    // Control codes and anything above 126 are refused, except backspace. On refusal KeyAscii is
    // returned unchanged; the caller drops the key.
    if (c < 32 || c > 126)
        return c == 8;
    const bool base = c == ' ' || c == '-' || c == '*' || c == '_' || isUpperOrDigit(c) || inRange(c, 'a', 'z');
    if (allowSymbols) {
        if (inRange(c, 'a', 'z'))
            return true;
        // In 32-47 only the apostrophe can fall back to base, which refuses it. This happens when
        // apostrophes are not allowed.
        if (inRange(c, 32, 47))
            return (c == '\'' && !allowApostrophe) ? base : true;
        if (isPrintableSymbol(c))
            return true;
        return base;
    }
    if (inRange(c, 'a', 'z')) {
        // Without symbols a lower-case letter is turned into its capital by subtracting 32: 'a'
        // (97) becomes 'A' (65).
        KeyAscii = static_cast<qint16>(c - 32);
        return true;
    }
    return base;
}

// Lower-case letters are valid exactly when symbols are: the grids' key filter lets them stand only
// then (without symbols it turns them into capitals).
bool IsValidText(const QString& text, bool allowSymbols, bool allowApostrophe)
{
    for (const QChar ch : text) {
        const int c = ch.unicode();
        if (c == ' ' || c == '-' || c == '_' || c == '*' || isUpperOrDigit(c))
            continue;
        if (!allowSymbols)
            return false;
        if (inRange(c, 'a', 'z'))
            continue;
        // The apostrophe passes only when it is allowed; every other printable symbol passes
        // whenever symbols are allowed.
        if (isPrintableSymbol(c) && !(c == '\'' && !allowApostrophe))
            continue;
        return false;
    }
    return true;
}

bool IsDigits(const QString& text)
{
    // An empty text gives true: no character fails the test.
    for (const QChar ch : text)
        if (!inRange(ch.unicode(), '0', '9'))
            return false;
    return true;
}

QString DispText(const QString& text, int kind)
{
    const QString t = trimBlanks(text);
    if (!t.isEmpty())
        return t;
    switch (kind) {
    case DispUserId:
    // A blank user or station id shows as 16 dashes and a blank serial number as 20. Any other
    // kind shows as "*".
    case DispStationId: return QString(16, QLatin1Char('-'));
    case DispSerialNo:
    case DispSerialNo2: return QString(20, QLatin1Char('-'));
    default: return QStringLiteral("*");
    }
}

QString SqlText(const QString& text, int width)
{
    // Only a text that is blank after trimming is replaced, by exactly width blanks (none when
    // width is negative). Any other text keeps its own leading and trailing blanks.
    QString t = trimBlanks(text).isEmpty() ? QString(std::max(0, width), QLatin1Char(' ')) : text;
    return t.replace(QLatin1Char('\''), QStringLiteral("''"));
}

qint32 LeadingNumber(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    double v = 0;
    // A text without a blank is a type mismatch even when it is a number. With one, the part up to
    // and including the first blank is parsed: "50 3" reads as 50.
    if (blank < 0 || !parseLocaleNumber(text.left(blank + 1), v))
        throw VbError(VbError::TypeMismatch);
    // A fractional number is rounded half to even, so "2.5 x" gives 2. A value outside the 32-bit
    // range is an overflow, not a wrapped number.
    const double r = roundHalfEven(v);
    if (r < -2147483648.0 || r > 2147483647.0)
        throw VbError(VbError::Overflow);
    return static_cast<qint32>(r);
}

QString CutTail2(const QString& text)
{
    // Drops the last two characters ("12AB" gives "12"). A text of fewer than three characters
    // gives "".
    return text.size() < 3 ? QString() : text.left(text.size() - 2);
}

QString LastWord(const QString& text)
{
    QString t = text;
    qsizetype blank;
    // Cuts at the first blank and trims, again and again, until no blank is left. "50.0 %LEL 3"
    // gives "3"; a text ending in blanks gives "".
    while ((blank = t.indexOf(QLatin1Char(' '))) >= 0)
        t = trimBlanks(t.mid(blank + 1));
    return t;
}

void SplitNumber(const QString& text, QString& rest, QString& number)
{
    // When there is no "(", p is 0, so the number is read from the start of the text and rest is
    // what follows it: "12abc" gives "12" and "abc".
    const qsizetype p = text.indexOf(QLatin1Char('(')) + 1; // 1-based, 0 when absent
    // The decimal separator accepted in the number follows the locale, so "50,0" is cut whole only
    // where the decimal is not a point.
    const QString allowed = DecimalIsComma() ? QStringLiteral("0123456789,") : QStringLiteral("0123456789.");
    number.clear();
    qsizetype i = p; // 0-based index of the character after "("
    while (i < text.size() && allowed.contains(text.at(i)))
        number += text.at(i++);
    rest = text.left(p) + text.mid(i);
}

float TextToSetting(const QString& text, int digits)
{
    double v = 0;
    if (parseLocaleNumber(text, v))
        return static_cast<float>(v * std::pow(0.1, digits));
    if (text == NoValueText)
        return NoValueMark;
    if (text == NotSetText)
        return NotSetMark;
    return 0.0f;
}

QString SettingToText(float value, int digits)
{
    if (value == NoValueMark)
        return NoValueText;
    if (value == NotSetMark)
        return NotSetText;
    // 12.5 with 1 digit gives 125, which is right-aligned in 8 characters as "     125". The
    // scaled value must fit in 16 bits; NaN fails that test too and is thrown as an overflow.
    const double scaled = roundHalfEven(static_cast<double>(value) / std::pow(0.1, digits));
    if (!(scaled >= -32768.0 && scaled <= 32767.0))
        throw VbError(VbError::Overflow);
    return QString::number(static_cast<int>(scaled)).rightJustified(8, QLatin1Char(' '));
}

QString FormatFixed(double value, int digits)
{
    bool negative = false;
    // A negative digit count is treated as 0. The sign is added only after rounding, so a value
    // rounding to zero prints unsigned, and the point is swapped for the locale's decimal
    // separator.
    QString s = roundedDecimal(value, std::max(0, digits), negative);
    s.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return negative ? QLatin1Char('-') + s : s;
}

QString SensorTypeName(int code)
{
    static const char* const names[] = {"Non", "NCR", "OXY", "TOX", "CPCO", "CPH2",
                                        "TE",  "DES", "ESS", "PIS", "OSS",  "SHS"};
    // Codes 0 to 11 index the twelve names; any other code gives "".
    if (code < 0 || code > 11)
        return {};
    return QString::fromLatin1(names[code]);
}

float PpmToUnit(float value, const QString& unit, qint32 lelPpm)
{
    // "%LEL" is matched case-sensitively and "vol%" in any case. With lelPpm 50000, 100 ppm gives
    // 0.2 %LEL; 5000 ppm gives 0.5 vol%. Any other unit returns the value in ppm.
    if (unit == QLatin1String("%LEL")) {
        if (lelPpm == 0)
            throw VbError(VbError::DivisionByZero);
        return static_cast<float>(static_cast<double>(value) / lelPpm * 100.0);
    }
    if (unit.compare(QLatin1String("vol%"), Qt::CaseInsensitive) == 0)
        return static_cast<float>(static_cast<double>(value) / 10000.0);
    return value;
}

float UnitToPpm(float value, const QString& unit, qint32 lelPpm)
{
    if (unit == QLatin1String("%LEL"))
        return static_cast<float>(static_cast<double>(value) * lelPpm / 100.0);
    if (unit.compare(QLatin1String("vol%"), Qt::CaseInsensitive) == 0)
        return static_cast<float>(static_cast<double>(value) * 10000.0);
    return value;
}

quint16 MakeLangId(int primary, int subLang)
{
    // The sub-language goes above bit 10 and the primary language into the low byte: primary 9 and
    // sub-language 1 give 1024 + 9 = 1033.
    return static_cast<quint16>(((subLang & 0xFF) << 10) + (primary & 0xFF));
}

quint32 MakeLcid(quint16 langId)
{
    return langId; // sort id 0
}

QString GetLocaleText(qint32 lctype)
{
    QString text;
    switch (lctype) {
    case 31: text = VbDateFormat::ShortDatePattern(); break;
    case 4099: text = VbDateFormat::TimePattern(); break;
    case 4105: text = QStringLiteral("1"); break; // the Gregorian calendar; no era calendars here
    default: break;
    }
    // An unknown lctype gives only the terminating NUL.
    return text + QChar(0);
}

bool DecimalIsComma()
{
    // Formats 1.5 in the current locale. Any separator other than a point counts as a decimal
    // comma.
    return !QLocale().toString(1.5).contains(QLatin1Char('.'));
}

QString ListSeparator()
{
    // "," goes with a decimal point and ";" with any other decimal separator, so the list
    // separator never equals the decimal.
    return QLocale().toString(1.5).contains(QLatin1Char('.')) ? QStringLiteral(",") : QStringLiteral(";");
}

float ValLocale(const QVariant& v)
{
    // A non-text variant that converts to a number is taken as it is. Texts are parsed, so a null
    // or empty variant ends in a type mismatch.
    if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::QByteArray && v.canConvert<double>()
        && v.isValid() && !v.isNull())
        return static_cast<float>(v.toDouble());
    QString text = v.toString();
    // A point is turned into the locale's decimal before parsing, so "1.5" reads as 1.5 in either
    // kind of locale.
    if (DecimalIsComma())
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    double d = 0;
    if (!parseLocaleNumber(text, d))
        throw VbError(VbError::TypeMismatch);
    return static_cast<float>(d);
}

bool GetIntlSeparators(QString& decimalSep, QString& listSep)
{
    const QString dec = QLocale().decimalPoint();
    // A decimal separator longer than one character makes the call fail and leaves both outputs
    // untouched.
    if (dec.size() != 1)
        return false;
    decimalSep = dec;
    listSep = ListSeparator();
    return true;
}

QString GetDateFormatNoYear()
{
    QString date = GetLocaleText(31);
    date.remove(QChar(0));
    // The year goes with the separator that joins it to the day or month, whatever its form
    // ("yyyy/", "/yy", ".yyyy", "y. "), leaving "M/d", "dd/MM", "dd.MM" or "MM/dd".
    static const QRegularExpression year(QStringLiteral("^y+[^dMy]*|[^dMy]*y+"));
    // "yyyy/MM/dd" loses "yyyy/" through the first alternative, which is anchored at the start.
    // "dd.MM.yyyy" loses ".yyyy" through the second.
    date.remove(year);
    QString time = GetLocaleText(4099);
    time.remove(QChar(0));
    // A locale time "h:mm:ss tt" becomes "h:mm:ss AMPM" for VbDateFormat.
    time.replace(QStringLiteral("tt"), QStringLiteral("AMPM"));
    return date + QLatin1Char(' ') + time;
}

QString FormatValueDate(float value, const QDateTime& dt)
{
    // The not-set value wins over the date. An empty date shows "*****", and any other date is
    // shown without its year.
    if (value == NotSetMark)
        return QStringLiteral("-----");
    if (dt == VbDate::EmptyDate())
        return QStringLiteral("*****");
    return VbDateFormat::Format(dt, GetDateFormatNoYear());
}

QString FormatValueDate2(float value, const QDateTime& dt)
{
    return FormatValueDate(value, dt);
}

// Only the general date leaves a midnight time out; a pattern that writes its own time gets nothing
// appended (a second time would garble the text).
QString FormatDateTime(const QDateTime& dt, const QString& fmt)
{
    QString text = VbDateFormat::Format(dt, fmt);
    const QStringView name = QStringView(fmt).trimmed();
    const bool general = name.compare(QLatin1String("General Date"), Qt::CaseInsensitive) == 0
                         || name.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0;
    // For example, a general date at exactly midnight gets the locale's time pattern applied to
    // 00:00 and appended after a blank.
    if (general && dt.time().msecsSinceStartOfDay() == 0) {
        QString time = GetLocaleText(4099);
        time.remove(QChar(0));
        time.replace(QStringLiteral("tt"), QStringLiteral("AMPM"));
        text += QLatin1Char(' ') + VbDateFormat::Format(QDateTime(dt.date(), QTime(0, 0)), time);
    }
    return text;
}

// There is no Windows version to report here: both values stay 0 ("any other system").
void GetOsVersion()
{
    gMain().OsPlatformId = 0;
    gMain().OsVersionCode = 0;
}

QString NewGuidText()
{
    const QUuid id = QUuid::createUuid();
    // The text is lower-case without braces, and a null UUID gives "".
    return id.isNull() ? QString() : id.toString(QUuid::WithoutBraces).toLower();
}
