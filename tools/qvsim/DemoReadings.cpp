#include "qvsim/DemoReadings.h"

#include <tuple>

namespace DemoReadings {

namespace {

// A small repeatable wobble of -1, 0 or +1 count, different for each channel and second.
int wobble(const QDateTime& at, int salt)
{
    const quint32 s = quint32(at.time().msecsSinceStartOfDay() / 1000) * 2654435761u + quint32(salt) * 40503u;
    return int((s >> 13) % 3) - 1;
}

// Minutes since the working day began at nine.
int minutesOfWork(const QDateTime& at)
{
    return qMax(0, (at.time().msecsSinceStartOfDay() / 1000 - 9 * 3600) / 60);
}

// The methane plume of the gas event, seconds from the alarm: a rise over five minutes to the alarm
// point, a short peak, and a ten-minute fall back to clean air.
int ch4Plume(qint64 s)
{
    if (s < -300 || s > 660)
        return 0;
    if (s <= 0)
        return int(Ch4Alarm * (s + 300) / 300);
    if (s <= 60)
        return int(Ch4Alarm + s / 2);
    return int(230 * (660 - s) / 600);
}

} // namespace

QDateTime GasAlarm()
{
    return QDateTime(QDate(2024, 5, 15), QTime(10, 30, 0));
}

quint16 Reading(Channel channel, const QDateTime& at)
{
    switch (channel) {
    case CH4: {
        const int plume = at.date() == GasAlarm().date() ? ch4Plume(GasAlarm().secsTo(at)) : 0;
        return quint16(plume > 0 ? plume : qMax(0, wobble(at, 1)));
    }
    case O2:
        // 20.9 vol% in clean air, drifting down a little over the day, and less in the plume.
        return quint16(209 - minutesOfWork(at) / 180 + wobble(at, 2) - Reading(CH4, at) / 100);
    case H2S:
        return quint16(qMax(0, wobble(at, 3)));
    case CO:
        return quint16(3 + wobble(at, 4));
    case Temperature:
        return quint16(215 + qMin(minutesOfWork(at) / 40, 10) + wobble(at, 5));
    }
    return 0;
}

QList<GasEvent> Ch4Events()
{
    // The seconds at which the plume crosses 10.0 and 20.0 %LEL, going up and coming down.
    QList<GasEvent> events;
    const QDateTime alarm = GasAlarm();
    int before = 0;
    for (qint64 s = -400; s <= 700; ++s) {
        const int now = ch4Plume(s);
        for (auto [point, up, down] : {std::tuple{int(Ch4Warning), 1, 17}, std::tuple{int(Ch4Alarm), 2, 18}}) {
            if (before < point && now >= point)
                events.append({alarm.addSecs(s), quint8(up)});
            else if (before >= point && now < point)
                events.append({alarm.addSecs(s), quint8(down)});
        }
        before = now;
    }
    return events;
}

} // namespace DemoReadings
