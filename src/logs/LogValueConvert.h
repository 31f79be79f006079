#pragma once

#include <QDateTime>
#include <QVariant>
#include <limits>

#include "common/RoundHalfEven.h"
#include "platform/VbError.h"

// How the log records' write accessors take a value: numbers, dates, flags and whole numbers as
// the variant conversions of the records always did.
namespace LogValue {

// The answer for a selector code that names no field.
inline QVariant Null()
{
    return QVariant::fromValue(nullptr);
}

// A number, a boolean (True is -1) or a text that reads as a number in the user's or the C locale.
bool NumberOf(const QVariant& v, double& out);
// A date-time, or a text that reads as a date.
bool DateOf(const QVariant& v, QDateTime& out);
// The number, or VbError 13.
double RequireNumber(const QVariant& v);
// The text, or VbError 13 for a Null or Empty value.
QString RequireText(const QVariant& v);
// True, False, or a number (not 0 is true); VbError 13 otherwise.
bool ToFlag(const QVariant& v);

// Rounded half to even into Int; VbError 6 outside its range.
template <typename Int>
Int ToInteger(double d)
{
    const double r = roundHalfEven(d);
    if (!(r >= double(std::numeric_limits<Int>::min()) && r <= double(std::numeric_limits<Int>::max())))
        throw VbError(VbError::Overflow);
    return static_cast<Int>(r);
}

} // namespace LogValue
