/*
 * Derives due state, colour and text for a calibration or bump test from the last date, the
 * interval and now. Each operation takes due minus now in wall-clock milliseconds through
 * dueMinusNowMs. It then rounds that to whole days in remainingDaysOf and compares the days with
 * LimitDays from the settings.
 */
#include "due/DueDates.h"

#include <limits>

#include "common/IniSettings.h"
#include "common/RoundHalfEven.h"
#include "common/modMain.h"
#include "common/modHelpers.h"
#include "platform/VbDate.h"

namespace {

constexpr qint64 kMsPerDay = 86'400'000;

QDateTime nowOr(const QDateTime& now)
{
    return now.isValid() ? now : QDateTime::currentDateTime();
}

// The wall-clock reading of a date in milliseconds, as if every day had 24 hours: date arithmetic
// and differences count calendar days whatever the time zone does in between. An unset date is the
// day number 0, 1899-12-30.
qint64 wallMs(const QDateTime& value)
{
    const QDateTime v = value.isValid() ? value : VbDate::Zero();
    // Rebuilding the date and time as UTC drops the zone offset, so every day counts 86,400,000
    // ms.
    return QDateTime(v.date(), v.time(), Qt::UTC).toMSecsSinceEpoch();
}

qint64 dueMinusNowMs(const QDateTime& last, qint16 interval, const QDateTime& now)
{
    return wallMs(last) + qint64(interval) * kMsPerDay - wallMs(now);
}

bool isNoDate(const QDateTime& date)
{
    return !date.isValid() || date.date().year() < 2000;
}

qint16 remainingDaysOf(qint64 diffMs)
{
    // Example: 36 hours left is 1.5 days and rounds to 2; 60 hours is 2.5 days and also rounds to
    // 2. The result is clamped to the range of qint16.
    const double days = roundHalfEven(static_cast<double>(diffMs) / kMsPerDay);
    constexpr double lo = std::numeric_limits<qint16>::min();
    constexpr double hi = std::numeric_limits<qint16>::max();
    return static_cast<qint16>(qBound(lo, days, hi));
}

}  // namespace

qint16 RemainingDays(const QDateTime& last, qint16 interval, const QDateTime& now)
{
    return remainingDaysOf(dueMinusNowMs(last, interval, nowOr(now)));
}

qint32 GetDueState(const QDateTime& last, qint16 interval, const QDateTime& now)
{
    const qint64 diff = dueMinusNowMs(last, interval, nowOr(now));
    // Overdue is tested on the exact difference, so 1 ms past due gives state 2, although it would
    // round to 0 days.
    if (diff < 0)
        return 2;
    if (remainingDaysOf(diff) < gIniSettings().LimitDays)
        return 1;
    return 0;
}

qint32 GetDueColor(const QDateTime& last, qint16 interval, bool enabled, const QDateTime& now)
{
    if (!enabled || isNoDate(last))
        return 0;
    const QDateTime n = nowOr(now);
    const qint64 diff = dueMinusNowMs(last, interval, n);
    // A last date after now also gives red, even when the due date is still far off.
    if (diff < 0 || wallMs(last) > wallMs(n))
        return kDueColorOverdue;
    if (remainingDaysOf(diff) < gIniSettings().LimitDays)
        return kDueColorWarning;
    return 0;
}

QString GetDueText(const QDateTime& last, qint16 interval, const QDateTime& now)
{
    if (isNoDate(last))
        return {};
    const QDateTime n = nowOr(now);
    const qint64 diff = dueMinusNowMs(last, interval, n);
    if (diff < 0 || wallMs(last) > wallMs(n))
        return GetResString(5637);
    return GetResString(5638, remainingDaysOf(diff));
}

QString GetDateText(const QDateTime& date)
{
    if (isNoDate(date))
        return {};
    return FormatDateTime(date, QStringLiteral("General Date"));
}

QString GetGasNameText(const QString& name)
{
    return name == QLatin1String("----------") ? QString() : name;
}
