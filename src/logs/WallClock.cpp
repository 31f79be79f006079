/*
 * Converts between date-times and a count of seconds since 1899-12-30 from their date and time
 * fields alone, ignoring time zones, and turns those seconds into day numbers.
 */
#include "logs/WallClock.h"

#include "platform/VbDate.h"

namespace WallClock {

namespace {

constexpr qint64 SecsPerDay = 86400;
const QDate DayZero(1899, 12, 30);

} // namespace

qint64 Seconds(const QDateTime& wall)
{
    return DayZero.daysTo(wall.date()) * SecsPerDay + wall.time().msecsSinceStartOfDay() / 1000;
}

QDateTime Time(qint64 seconds)
{
    // Floor division for negative counts: -1 gives day -1 and 86399 seconds into it, 1899-12-29
    // 23:59:59.
    const qint64 days = seconds >= 0 ? seconds / SecsPerDay : -((-seconds + SecsPerDay - 1) / SecsPerDay);
    return QDateTime(DayZero.addDays(days), QTime(0, 0).addSecs(int(seconds - days * SecsPerDay)));
}

double DayNumber(qint64 seconds)
{
    return VbDate::ToDayNumber(Time(seconds));
}

double FastDayNumber(qint64 seconds)
{
    if (seconds < 0)
        return DayNumber(seconds);
    return double(seconds / SecsPerDay) + double(seconds % SecsPerDay) / double(SecsPerDay);
}

} // namespace WallClock
