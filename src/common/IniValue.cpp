/*
 * Converts between the value texts of the settings file and numbers or flags. Reading goes through
 * Number, which trims the text and parses it with the default locale. wholeNumber and Single then
 * return the fallback for non-numbers and throw a VbError overflow for values the target type
 * cannot hold. Writing uses fixed True/TRUE/ON spellings and locale-formatted numbers without
 * group separators.
 */
#include "common/IniValue.h"

#include "common/NumberText.h"
#include "common/RoundHalfEven.h"
#include "platform/VbError.h"

#include <QLocale>

#include <cfloat>
#include <cmath>
#include <limits>

namespace IniValue {

namespace {

QLocale writeLocale()
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc;
}

template <typename T>
T wholeNumber(const QString& text, T fallback)
{
    const std::optional<double> n = Number(text);
    if (!n)
        return fallback;
    // Rounding comes before the range check, so 2.5 gives 2, and 32767.5 rounds to 32768 and
    // throws for qint16.
    const double r = roundHalfEven(*n);
    if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max())
        throw VbError(VbError::Overflow);
    return static_cast<T>(r);
}

QString dropTrailingZeros(QString text, QChar decimalPoint)
{
    // Only texts with a decimal point are trimmed, so "100" keeps its zeros.
    if (!text.contains(decimalPoint))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(decimalPoint))
        text.chop(1);
    return text;
}

}  // namespace

std::optional<double> Number(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double d = QLocale().toDouble(t, &ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

qint16 Int16(const QString& text, qint16 fallback)
{
    return wholeNumber<qint16>(text, fallback);
}

qint32 Int32(const QString& text, qint32 fallback)
{
    return wholeNumber<qint32>(text, fallback);
}

float Single(const QString& text, float fallback)
{
    const std::optional<double> n = Number(text);
    if (!n)
        return fallback;
    // The check is done in double before narrowing, so 1e39 throws instead of becoming infinity.
    if (std::fabs(*n) > FLT_MAX)
        throw VbError(VbError::Overflow);
    return static_cast<float>(*n);
}

bool Boolean(const QString& text)
{
    return text.toUpper() == QLatin1String("TRUE");
}

bool Switch(const QString& text)
{
    return text.toUpper() == QLatin1String("ON");
}

QString BooleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString UpperBooleanText(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

QString SwitchText(bool value)
{
    return value ? QStringLiteral("ON") : QStringLiteral("OFF");
}

QString SingleText(float value)
{
    if (value == 0)
        return QStringLiteral("0");  // never "-0"
    return NumberText::general(value);
}

QString FontSizeText(float value)
{
    const QLocale loc = writeLocale();
    // The value is printed with four fixed decimals, then trailing zeros are cut: 12.5 gives
    // "12.5000" and then "12.5", and 12 gives "12".
    QString text = dropTrailingZeros(loc.toString(static_cast<double>(value), 'f', 4), loc.decimalPoint().at(0));
    // A tiny negative such as -0.00001 prints as "-0.0000" and trims to "-0", so it is written as
    // "0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

}  // namespace IniValue
