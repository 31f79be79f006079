#pragma once

#include <QDateTime>
#include <QString>

class Database;

// The alarm trend an instrument recorded around an event of another of its logs.
namespace TrendSearch {

// Farther than this from the event, a trend is never taken, however wide the window is set.
constexpr qint64 MaxDistanceSeconds = 600;

// The SeqNo of the alarm trend (kind 2) of `serialNo` and `model`, other than log `ownSeqNo`, dated
// from `eventTime` + `fromSeconds` to `eventTime` + `toSeconds` (both ends included) and nearest to
// the event, the earlier of two at the same distance; -1 when there is none. Times are wall-clock
// seconds. An invalid event time finds nothing. Data base failures throw DbError.
qint32 FindAlarmTrend(Database& db, qint32 ownSeqNo, const QString& serialNo, const QDateTime& eventTime,
                      const QString& model, qint16 fromSeconds, qint16 toSeconds);

} // namespace TrendSearch
