#pragma once

#include <QDateTime>
#include <QVariant>
#include <limits>

#include "common/RoundHalfEven.h"
#include "platform/VbError.h"

// How the log records take a value written through their Variant accessors.
namespace RecordValues {

// A number, a boolean (True is -1) or a text that reads as a number in the user's or the C locale.
bool numberOf(const QVariant& v, double& out);
// A date, or a text in one of the date forms the program writes or the user's short form.
bool dateOf(const QVariant& v, QDateTime& out);
// The number of numberOf; VbError 13 when there is none.
double requireNumber(const QVariant& v);
// "True"/"False", a boolean or a number (non-zero is true); VbError 13 otherwise.
bool toFlag(const QVariant& v);

// Rounded half to even; VbError 6 outside the type's range.
template <typename Int>
Int toInteger(double d)
{
    const double r = roundHalfEven(d);
    if (!(r >= double(std::numeric_limits<Int>::min()) && r <= double(std::numeric_limits<Int>::max())))
        throw VbError(VbError::Overflow);
    return static_cast<Int>(r);
}

} // namespace RecordValues
