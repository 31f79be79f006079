/*
 * Formats the date and elapsed-time texts that download messages embed; elapsed time comes from
 * one process-wide monotonic clock.
 */
#include "app/download/DownloadTexts.h"

#include "common/ResourceTexts.h"
#include "common/VbDateFormat.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTime>

QString GeneralDateNow()
{
    return VbDateFormat::Format(QDateTime::currentDateTime(), QStringLiteral("General Date"));
}

QString ElapsedText(qint64 ms)
{
    // A negative span shows as 00:00:00, and QTime wraps past 24 hours.
    return QTime(0, 0).addMSecs(ms < 0 ? 0 : ms).toString(QStringLiteral("hh:mm:ss"));
}

qint64 TickNow()
{
    // Started on first use, so ticks count from the first call.
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}

QString DatedText(qint16 id)
{
    return GetResString(id, GeneralDateNow());
}

QString DatedElapsedText(qint16 id, qint64 startMs)
{
    return GetResString(id, GeneralDateNow(), ElapsedText(TickNow() - startMs));
}
