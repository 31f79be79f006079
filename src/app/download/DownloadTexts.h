#pragma once

#include <QString>
#include <QtGlobal>

// Resource text with "~1" as the present date and time in the general date format.
QString DatedText(qint16 id);
// The same with "~2" as the time since `startMs` (a monotonic tick) as hh:nn:ss.
QString DatedElapsedText(qint16 id, qint64 startMs);
// The present date and time in the general date format.
QString GeneralDateNow();
// A span of milliseconds as hh:nn:ss.
QString ElapsedText(qint64 ms);
// The monotonic millisecond tick.
qint64 TickNow();
