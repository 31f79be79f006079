#include "instrument/IndexRules.h"

namespace IndexRules
{
void raise(int number)
{
    // Any number other than Overflow is reported as a subscript error.
    throw std::runtime_error(number == Overflow ? "Overflow" : "Subscript out of range");
}

QDateTime dayNumber(int day)
{
    // Days count from 30 December 1899 at midnight, so day 1 is 31 December 1899.
    return QDateTime(QDate(1899, 12, 30).addDays(day), QTime(0, 0));
}

template <> QDateTime zero<QDateTime>()
{
    return dayNumber(0);
}
} // namespace IndexRules
