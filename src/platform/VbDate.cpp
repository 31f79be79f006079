#include "platform/VbDate.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/VbError.h"

namespace {

constexpr qint64 MsPerDay = 86'400'000;

QDate baseDate()
{
    return QDate(1899, 12, 30);
}

// A fixed local date, worked out once for each zone: records hold thousands of empty dates, and
// each local-time construction asks the C library for the zone's rules.
class FixedLocalDate
{
public:
    explicit FixedLocalDate(QDate date) : m_date(date) {}
    QDateTime get()
    {
        const char* tz = std::getenv("TZ");
        if (!m_value.isValid() || (tz != nullptr) != m_zoneSet || (tz && m_zone != tz)) {
            m_value = QDateTime(m_date, QTime(0, 0));
            m_zoneSet = tz != nullptr;
            m_zone = tz ? tz : "";
        }
        return m_value;
    }

private:
    QDate m_date;
    QDateTime m_value;
    bool m_zoneSet = false;
    std::string m_zone;
};

} // namespace

namespace VbDate {

QDateTime Zero()
{
    thread_local FixedLocalDate zero(baseDate());
    return zero.get();
}

QDateTime EmptyDate()
{
    thread_local FixedLocalDate empty(QDate(1900, 1, 1));
    return empty.get();
}

QDateTime UnsetDate()
{
    thread_local FixedLocalDate unset(QDate(1872, 8, 13));
    return unset.get();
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
