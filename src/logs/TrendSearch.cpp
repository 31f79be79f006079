#include "logs/TrendSearch.h"

#include <cstdlib>

#include "logs/WallClock.h"
#include "logs/browse/LogHeadQuery.h"
#include "platform/Database.h"

namespace TrendSearch {

namespace {

// The stored form of a wall-clock second. Built from the fields, so a time that the local clock skips
// (summer time) still bounds the window where the instrument's dates lie.
QString storedDate(qint64 seconds)
{
    const QDateTime t = WallClock::Time(seconds);
    return t.date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + t.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

qint32 FindAlarmTrend(Database& db, qint32 ownSeqNo, const QString& serialNo, const QDateTime& eventTime,
                      const QString& model, qint16 fromSeconds, qint16 toSeconds)
{
    if (!eventTime.isValid())
        return -1;
    const qint64 event = WallClock::Seconds(eventTime);
    Recordset rows = OpenLogHead(db, QStringLiteral("SeqNo, Dates"), model,
                                 QStringLiteral("Types = ? AND SerialNo = ? AND SeqNo <> ? AND Dates >= ? AND Dates <= ?"),
                                 {2, serialNo, ownSeqNo, storedDate(event + fromSeconds), storedDate(event + toSeconds)},
                                 QStringLiteral("Dates"));
    qint64 best = MaxDistanceSeconds;
    qint32 found = -1;
    for (; !rows.Eof(); rows.MoveNext()) {
        const QDateTime dates = rows.Fields(QStringLiteral("Dates")).toDateTime();
        if (!dates.isValid())
            continue;
        const qint64 distance = std::llabs(WallClock::Seconds(dates) - event);
        if (distance < best) {
            best = distance;
            found = rows.Fields(QStringLiteral("SeqNo")).toInt();
        }
    }
    return found;
}

} // namespace TrendSearch
