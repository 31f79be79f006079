#pragma once

#include <QDateTime>
#include <QVariant>
#include <limits>

#include "common/RoundHalfEven.h"
#include "platform/VbError.h"

// How the log records take values through their code accessors (GasBaseInfo, GasListInfo and the
// per-row writers): numbers, dates and flags from whatever variant the caller hands over.
namespace RecordValues {

// The answer for a selector code that names no field.
inline QVariant Null()
{
    return QVariant::fromValue(nullptr);
}

// A number, a boolean (True is -1) or a text that reads as a number in the user's or the C locale.
bool numberOf(const QVariant& v, double& out);
// A date, or a text in one of the stored or the user's short forms.
bool dateOf(const QVariant& v, QDateTime& out);
// The number a value reads as; VbError 13 when it reads as none.
double requireNumber(const QVariant& v);
// True and False as words, else any non-zero number.
bool toFlag(const QVariant& v);

// The nearest whole number (half to even) in the integer type; VbError 6 outside its range.
template <typename Int>
Int toInteger(double d)
{
    const double r = roundHalfEven(d);
    if (!(r >= double(std::numeric_limits<Int>::min()) && r <= double(std::numeric_limits<Int>::max())))
        throw VbError(VbError::Overflow);
    return static_cast<Int>(r);
}

} // namespace RecordValues
