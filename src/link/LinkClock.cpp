#include "link/LinkClock.h"

#include <QElapsedTimer>
#include <QLocale>

namespace LinkClock {

qint32 TickCount()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<qint32>(static_cast<quint32>(clock.elapsed()));
}

QString GeneralDate(const QDateTime& when)
{
    const QLocale locale = QLocale::system();
    QString text = locale.toString(when.date(), QLocale::ShortFormat);
    if (when.time() != QTime(0, 0))
        text += u' ' + locale.toString(when.time(), QLocale::LongFormat);
    return text;
}

}  // namespace LinkClock
