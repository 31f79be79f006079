/*
 * Maps the header codes of period records onto a TrendHeader plus separate start and end dates.
 * Codes 4 and 5 read and write the dates. Codes 12 and 14 to 17 read Null and ignore writes. Every
 * other code passes to the header.
 */
#include "logs/PeriodHeader.h"

#include "logs/LogValueConvert.h"

namespace PeriodHeader {

namespace {

bool notPeriodCode(qint32 Types)
{
    return Types == 12 || (Types >= 14 && Types <= 17);
}

} // namespace

QVariant Get(const TrendHeader& head, const QDateTime& start, const QDateTime& end, qint32 Types)
{
    switch (Types) {
    case 4: return start;
    case 5: return end;
    default: return notPeriodCode(Types) ? LogValue::Null() : head.Get(Types, true);
    }
}

void Set(TrendHeader& head, QDateTime& start, QDateTime& end, qint32 Types, const QVariant& value, bool strictText)
{
    QDateTime dt;
    switch (Types) {
    case 4:
        // A value that does not read as a date leaves start as it was; the same holds for end
        // below.
        if (LogValue::DateOf(value, dt))
            start = dt;
        break;
    case 5:
        if (LogValue::DateOf(value, dt))
            end = dt;
        break;
    default:
        if (!notPeriodCode(Types))
            head.Set(Types, value, strictText);
        break;
    }
}

} // namespace PeriodHeader
