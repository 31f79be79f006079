#include "platform/VbDate.h"

#include <cmath>

#include "platform/VbError.h"

namespace {

constexpr qint64 MsPerDay = 86'400'000;

QDate baseDate()
{
    return QDate(1899, 12, 30);
}

} // namespace

namespace VbDate {

QDateTime Zero()
{
    return QDateTime(baseDate(), QTime(0, 0));
}

QDateTime EmptyDate()
{
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

QDateTime UnsetDate()
{
    return QDateTime(QDate(1872, 8, 13), QTime(0, 0));
}

QDateTime FromDayNumber(double day)
{
    // The run-time's own range: 100-01-01 to 9999-12-31 23:59:59.
    constexpr double First = -657434.0;
    constexpr double Last = 2958465.99999;
    if (!std::isfinite(day) || day < First - 0.99999 || day > Last)
        throw VbError(VbError::Overflow);
    double whole = std::trunc(day);
    qint64 ms = std::llround(std::fabs(day - whole) * MsPerDay);
    if (ms >= MsPerDay) {
        // Rounded up to the next midnight; the fraction counts forward also on negative days.
        ms = 0;
        whole += 1;
    }
    const QDate date = baseDate().addDays(static_cast<qint64>(whole));
    return Make(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QDateTime Make(const QDate& date, const QTime& time)
{
    QDateTime local(date, time);
    if (local.isValid() || !date.isValid() || !time.isValid())
        return local;
    return QDateTime(date, time, Qt::UTC);
}

double ToDayNumber(const QDateTime& value)
{
    if (!value.isValid())
        return 0.0;
    const qint64 days = baseDate().daysTo(value.date());
    const double frac = static_cast<double>(value.time().msecsSinceStartOfDay()) / MsPerDay;
    return days >= 0 ? days + frac : days - frac;
}

} // namespace VbDate
