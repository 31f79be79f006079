/*
 * Turns gas readings, status codes and labels into display text and converts between gas units. A
 * reading is a float in which the value -10000 - n stands for status event n, whose text comes
 * from kStatusTexts; a few other reserved values show as dashes or stars. DigitFormat builds a
 * pattern such as "#0.00", and FormatWithDigitFormat turns that pattern back into a count of
 * decimal places. FormatGasValue chooses the high or low range, then tests over-scale against the
 * rounded text. The remaining functions map flags, raw counts, rounding steps and interval lengths
 * to numbers and codes.
 */
#include "common/modGasCommon.h"

#include "common/IGasListInfo.h"
#include "common/NumberText.h"
#include "common/RoundHalfEven.h"
#include "common/modHelpers.h"
#include "platform/VbError.h"

#include <QLocale>
#include <array>
#include <cmath>

namespace
{
// These reserved reading values are tested for by value in the formatting functions below: some
// are shown as dashes and others as stars.
constexpr float kNoData = -10000.0f;
constexpr float kRawFdFd = -10253.0f;
constexpr float kRawFeFe = -10254.0f;
const QString kStars = QStringLiteral("*****");
const QString kDashes = QStringLiteral("-----");
const QString kNoLabel = QStringLiteral("----(---)");

// Texts of the status codes by event number; numbers without a text are absent.
struct StatusEntry
{
    int n;
    const char* text;
};
// Looked up by event number n, which is taken from a code as -code - 10000.
constexpr std::array<StatusEntry, 72> kStatusTexts{{
    {1, "WARNING"},      {2, "ALARM"},        {3, "ALARM H"},      {4, "STEL"},          {5, "TWA"},
    {6, "MINUS"},        {7, "OVER"},         {8, "RICH"},         {9, "A-1H"},          {16, "NORMAL"},
    {17, "-WARNING"},    {18, "-ALARM"},      {19, "-ALARMH"},     {20, "-STEL"},        {21, "-TWA"},
    {22, "-MINUS"},      {23, "-OVER"},       {24, "-RICH"},       {25, "-A-1H"},        {32, "Fail(Air)"},
    {33, "Fail(Span)"},  {34, "Fail(Sen.)"},  {35, "Fail(Com.)"},  {36, "Fail(Ram)"},     {37, "Fail(Rom)"},
    {38, "Fail(Ext.)"},  {39, "Fail(Fol.)"},  {40, "Fail(BUMP)"},  {41, "Fail(iSens)"},   {42, "Fail(N2C)"},
    {43, "Fail(Span2)"}, {64, "Fail(ALK.)"},  {65, "Fail(Li-ion)"}, {66, "Fail(FLOW)"},  {67, "Fail(RAM)"},
    {68, "Fail(ROM)"},   {69, "Fail(FRAM)"},  {70, "Fail(FLA.)"},  {71, "Fail(CLO.)"},    {73, "Fail(BKB)"},
    {74, "Fail(SUB)"},   {75, "Fail(ACC)"},   {76, "Fail(Ther)"},  {77, "Fail(Para)"},    {78, "Fail(BLE)"},
    {79, "Fail(Main)"},  {82, "OK(FLOW)"},    {91, "OK(ACC)"},     {94, "OK(BLE)"},       {96, "DOWN"},
    {97, "PANIC"},       {98, "TempWarn"},    {99, "TempNG"},      {112, "-DOWN"},        {113, "-PANIC"},
    {114, "-TempWarn"},  {115, "-TempNG"},    {128, "CAL ON"},     {129, "CAL OFF"},      {130, "CLEAR"},
    {131, "LEL"},        {132, "ppm"},        {133, "vol"},        {134, "ELE ON"},       {135, "ELE OFF"},
    {136, "CAT ON"},     {137, "CAT OFF"},    {138, "AIR"},        {139, "N2ADJ"},        {140, "STATION"},
    {141, "Piping HI"},  {142, "Piping LO"},
}};

// The status text of a code, or a null text when it has none.
QString statusTextOrNull(double code)
{
    // For example, code -10002 gives n = 2, which is "ALARM". A code that gives a fractional n
    // never matches an entry.
    const double n = -code - 10000.0;
    for (const StatusEntry& e : kStatusTexts)
        if (n == e.n)
            return QString::fromLatin1(e.text);
    return {};
}

// "#0", "#0.0", "#0.00" or "#0.000" by decimal places; "#0" for any other count.
QString formatUpTo3(double value, qint16 digits)
{
    // DigitFormat(2) gives "#0.00", which means two decimal places. Counts outside 0 to 3 fall
    // back to 0.
    return FormatWithDigitFormat(value, DigitFormat(digits >= 0 && digits <= 3 ? digits : 0));
}

// Nothing but blanks (or nothing at all).
bool isBlank(const QString& text)
{
    // An empty string also counts as blank, since zero blanks equal zero length.
    return text.count(u' ') == text.size();
}

QString normalUnit(const QString& unit)
{
    // A bare "%" is treated as "vol%" for conversion.
    return unit == u"%" ? QStringLiteral("vol%") : unit;
}

double divide(double a, double b)
{
    // Only the divisions by the LEL value go through this function, so a zero LEL throws only for
    // conversions into %LEL.
    if (b == 0)
        throw VbError(VbError::DivisionByZero);
    return a / b;
}
} // namespace

QString FormatWithDigitFormat(double value, const QString& pattern)
{
    // An empty pattern, which DigitFormat returns for counts outside 0 to 9, gives general number
    // formatting.
    if (pattern.isEmpty())
        return NumberText::general(value);
    const qsizetype dot = pattern.indexOf(u'.');
    // The count of decimals is the number of characters after the dot: "#0.00" gives 2, and "#0"
    // gives 0.
    return FormatFixed(value, dot < 0 ? 0 : int(pattern.size() - dot - 1));
}

QString StatusText(qint32 code)
{
    // These two codes are checked before the table lookup because they have no entry in it.
    if (code == -10254)
        return kStars;
    if (code == -10253)
        return QStringLiteral("NODATA");
    const QString text = statusTextOrNull(code);
    return text.isNull() ? QString() : text;
}

QString FormatValueOrStatus(float value, qint16 digits)
{
    // The order of checks matters: reserved values come first, then status codes, then plain
    // numbers. For example, -10002 shows "ALARM".
    if (value == kNoData || value == kRawFeFe || value == 65535.0f || value == 65287.0f)
        return kDashes;
    if (value == kRawFdFd || value == 65021.0f)
        return kStars;
    const QString status = statusTextOrNull(value);
    if (!status.isNull())
        return status;
    return formatUpTo3(value, digits);
}

QString FormatGasValue(float value, qint16 digits, float minusLimit, float fullScale, qint16 digitsLo,
                       float fullScaleLo, bool useLo, const QString& unit, const QString& unitLo,
                       QString& unitOut)
{
    if (value == kRawFdFd || value == 65021.0f) {
        unitOut.clear();
        return kStars;
    }
    if (value == kNoData || value == kRawFeFe || value == 65535.0f || value == 65287.0f) {
        unitOut.clear();
        return kDashes;
    }
    // With minusLimit 5, a value of -6 gives "-OVER". A limit of zero or less turns this check
    // off.
    if (minusLimit > 0 && value < -minusLimit) {
        unitOut.clear();
        return QStringLiteral("-OVER");
    }
    const qint16 rangeDigits = useLo ? digitsLo : digits;
    const QString& rangeUnit = useLo ? unitLo : unit;
    const float rangeFull = useLo ? fullScaleLo : fullScale;

    const QString text = formatUpTo3(value, rangeDigits);
    // The no-data test uses the main full scale even when the low range is chosen.
    if (fullScale == kNoData) {
        unitOut.clear();
        return QString();
    }
    // The rounded text decides, so 100.04 shown as "100.0" is not over a full scale of 100.
    if (ValLocale(text) > rangeFull) {
        unitOut.clear();
        // The low range reports "over" in lower case so it can be told apart from the main range.
        return useLo ? QStringLiteral("over") : QStringLiteral("OVER");
    }
    // A non-empty unitOut on entry asks for the unit to be returned separately; otherwise the unit
    // is appended to the text after a blank.
    if (!unitOut.isEmpty()) {
        unitOut = rangeUnit;
        return text;
    }
    return text + u' ' + rangeUnit;
}

QString UnitSuffix(qint32 code, float ratio, float value, float fullScale, const QString& unitLo,
                   const QString& unit)
{
    // A positive ratio means the unit comes from the code itself: -10131, -10132 and -10133 are
    // the table's "LEL", "ppm" and "vol" entries.
    if (ratio > 0) {
        switch (code) {
        case -10131: return QStringLiteral(" %LEL");
        case -10132: return QStringLiteral(" ppm");
        case -10133: return QStringLiteral(" vol%");
        default: return QString();
        }
    }
    // The low unit is used only when there is one and the value is above the full scale.
    if (!unitLo.isEmpty() && value > fullScale)
        return u' ' + unitLo;
    return u' ' + unit;
}

QString FormatOver(const QString& text, float fullScale)
{
    if (fullScale == kNoData)
        return kDashes;
    float number = 0;
    try {
        number = ValLocale(text);
    } catch (const VbError&) {
        return text; // not a number
    }
    // Negative values and values above the full scale both give "OVER"; a value equal to the full
    // scale is kept.
    return number >= 0 && number <= fullScale ? text : QStringLiteral("OVER");
}

QString GasNameUnit(const QString& name, const QString& unit, float fullScale, qint16 point)
{
    if (isBlank(name))
        return kNoLabel;
    // A full scale of -1 leaves the number out: "CH4" with "ppm" gives "CH4(ppm)". Otherwise 100
    // with 0 places gives "CH4(100ppm)".
    if (fullScale == -1.0f)
        return name + u'(' + unit + u')';
    return name + u'(' + FormatWithDigitFormat(fullScale, DigitFormat(point)) + unit + u')';
}

QString GasNameUnitOf(const IGasListInfo* record, qint16 gas)
{
    if (!record)
        return kNoLabel;
    const QString name = record->GasListInfo(gas, IGasListInfo::Name).toString();
    if (isBlank(name))
        return kNoLabel;
    const double full = record->GasListInfo(gas, IGasListInfo::FullScale).toDouble();
    const auto point = qint16(record->GasListInfo(gas, IGasListInfo::DecimalPlaces).toInt());
    const QString unit = record->GasListInfo(gas, IGasListInfo::Unit).toString();
    // Builds the same label as GasNameUnit from the record's fields, except that a full scale of
    // -1 is not treated specially here.
    return name + u'(' + FormatWithDigitFormat(float(full), DigitFormat(point)) + unit + u')';
}

QString FormatDecimal(float value, qint16 digits)
{
    if (value < 0)
        return kStars;
    // Only 1 to 3 decimals are kept; other counts give none.
    QString text = FormatWithDigitFormat(value, DigitFormat(digits >= 1 && digits <= 3 ? digits : 0));
    text.replace(u',', u'.');
    // The text is padded to five characters, and longer text keeps only its last five: "123.45"
    // becomes "23.45".
    return text.rightJustified(5, u' ').right(5);
}

QString DigitFormat(qint16 digits)
{
    if (digits < 0 || digits > 9)
        return QString();
    return digits == 0 ? QStringLiteral("#0") : QStringLiteral("#0.") + QString(digits, u'0');
}

qint16 DecimalDigits(const QString& text)
{
    const qsizetype dot = text.indexOf(u'.');
    // Counts the characters after the first dot: "12.345" gives 3, and text without a dot gives 0.
    return dot < 0 ? 0 : qint16(text.size() - dot - 1);
}

qint16 CodeIndex(qint16 code)
{
    // Computed in 16 bits: negating -32768 overflows, and so does a result below -32768.
    const int result = -int(code) - 10000;
    // For example, code -10002 gives 2, and code 5 gives -10005.
    if (code == -32768 || result < -32768)
        throw VbError(VbError::Overflow);
    return qint16(result);
}

qint16 StatusFlagsToCode(qint32 flags)
{
    // Zero, negative numbers and 255 all give -10000, the same code returned when no listed bit is
    // set.
    if (flags <= 0 || flags == 255)
        return -10000;
    // Most important first.
    static constexpr std::array<std::pair<int, qint16>, 9> order{{
        {0x0008, -10004}, {0x0020, -10009}, {0x0010, -10005}, {0x0080, -10007}, {0x0004, -10003},
        {0x0002, -10002}, {0x0001, -10001}, {0x0040, -10006}, {0x0100, -10008},
    }};
    // The first listed bit that is set wins. Flags 0x0009 give -10004 ("STEL") even though 0x0001
    // is also set.
    for (const auto& [bit, code] : order)
        if (flags & bit)
            return code;
    return -10000;
}

float RawToValue(qint32 raw)
{
    // Values up to 50000 are taken as they are; above that, each step adds 100. So 50001 gives 100
    // and 50010 gives 1000.
    return raw <= 50000 ? float(raw) : float((double(raw) - 50000.0) * 100.0);
}

float RoundToStep(float value, float stepSize)
{
    if (value < 0 || stepSize == 0)
        return 0;
    // For example, 0.36 with a step of 0.05 gives 7.2 steps, which rounds to 7, so the result is
    // 0.35. The result is then rounded to five decimals to clear float noise.
    const double steps = roundHalfEven(double(value) / double(stepSize));
    // The check is written so that a NaN count also fails and throws.
    if (!(steps >= -32768.0 && steps <= 32767.0))
        throw VbError(VbError::Overflow);
    return float(roundHalfEven(steps * double(stepSize) * 100000.0) / 100000.0);
}

qint16 IntervalCode(qint32 seconds)
{
    switch (seconds) {
    case 10: return 0;
    case 20: return 1;
    case 30: return 2;
    case 60: return 3;
    case 180: return 4;
    case 600: return 6;
    // Any length not listed, including 120, gets code 5.
    default: return 5;
    }
}

float ConvertUnit(float value, const QString& fromUnit, qint32 lelPpm, const QString& toUnit)
{
    const QString from = normalUnit(fromUnit);
    const QString to = normalUnit(toUnit);
    const double v = value;
    const double lel = lelPpm;
    auto known = [](const QString& u) { return u == u"vol%" || u == u"%LEL" || u == u"ppm" || u == u"ppb"; };
    // Unknown units and same-unit pairs return the value unchanged.
    if (!known(from) || !known(to) || from == to)
        return value;

    double result = v;
    if (from == u"vol%") {
        // The LEL value is in ppm. With an LEL of 50000, 2.5 vol% is 25000 ppm, which is 50 %LEL.
        if (to == u"%LEL") result = divide(v * 10000.0, lel) * 100.0;
        else if (to == u"ppm") result = v * 10000.0;
        else result = v * 10000000.0;
    } else if (from == u"%LEL") {
        // 10 %LEL with an LEL of 50000 gives 5000 ppm, or 0.5 vol%.
        if (to == u"vol%") result = v / 100.0 * lel / 10000.0;
        else if (to == u"ppm") result = v / 100.0 * lel;
        else result = v / 100.0 * lel * 1000.0;
    } else if (from == u"ppm") {
        if (to == u"vol%") result = v / 10000.0;
        else if (to == u"%LEL") result = divide(v, lel) * 100.0;
        else result = v * 1000.0;
    } else { // ppb
        if (to == u"vol%") result = v / 10000000.0;
        else if (to == u"%LEL") result = divide(v / 1000.0, lel) * 100.0;
        else result = v / 1000.0;
    }
    return float(result);
}

float ConvertUnitRev(float value, const QString& fromUnit, qint32 lelPpm, const QString& toUnit)
{
    // This passes its arguments in the same order as ConvertUnit, so it gives exactly the same
    // result.
    return ConvertUnit(value, fromUnit, lelPpm, toUnit);
}
