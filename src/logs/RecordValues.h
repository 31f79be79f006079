#pragma once

#include <QDateTime>
#include <QVariant>
#include <limits>

#include "common/RoundHalfEven.h"
#include "platform/VbError.h"

// How the log records take values handed to their setters: numbers, dates and flags out of
// variants, with the conversion failures the records raise.
namespace RecordValues {

// A number, a boolean (True is -1) or a text that reads as a number in the user's or the C locale.
bool NumberOf(const QVariant& v, double& out);
// A date or a text in one of the date forms the program writes or the user's short form.
bool DateOf(const QVariant& v, QDateTime& out);
// The number of a value; VbError 13 when it holds none.
double RequireNumber(const QVariant& v);
// A flag: a boolean, "True"/"False", or any number (non-zero is set).
bool ToFlag(const QVariant& v);

// A number rounded half to even into Int; VbError 6 outside its range.
template <typename Int>
Int ToInteger(double d)
{
    const double r = roundHalfEven(d);
    if (!(r >= double(std::numeric_limits<Int>::min()) && r <= double(std::numeric_limits<Int>::max())))
        throw VbError(VbError::Overflow);
    return static_cast<Int>(r);
}

} // namespace RecordValues
