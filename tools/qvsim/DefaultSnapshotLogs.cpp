// The snapshot part of the default image: a snapshot on each of the first two working days (the
// second taken at the gas event's alarm, so it carries the alarm), a benzene-select snapshot, and a
// leak check's peak and base readings on the bar-hole day, all of the same instrument.
#include "qvsim/DefaultImage.h"
#include "qvsim/DemoReadings.h"

#include "support/ImageBuilder.h"
#include "support/SnapshotImageBuilder.h"

namespace {

// The instrument's readings at a moment, with a normal status.
QList<SnapshotBlocks::Reading> readingsAt(const QDateTime& at)
{
    QList<SnapshotBlocks::Reading> readings;
    for (int c = 0; c < DemoReadings::GasChannels; ++c)
        readings.append({DemoReadings::Reading(DemoReadings::Channel(c), at), 0x00});
    return readings;
}

} // namespace

void addSnapshotLogs(ImageBuilder& image)
{
    using namespace SnapshotBlocks;
    using DemoReadings::GasAlarm;
    auto take = [&](int index, const QDateTime& at, quint8 mode) {
        Snapshot s;
        s.Header = DemoInstrument();
        s.Header.LogNo = quint16(index + 1);
        s.Header.Start = at;
        s.Header.Mode = mode;
        s.Readings = readingsAt(at);
        s.Temperature = qint16(DemoReadings::Reading(DemoReadings::Temperature, at));
        return s;
    };

    Write(image, 0, take(0, QDateTime(QDate(2024, 5, 14), QTime(10, 40, 0)), 0));

    // At the alarm: CH4's status says ALARM and the alarm byte has its bit.
    Snapshot alarm = take(1, GasAlarm(), 0);
    alarm.Readings[DemoReadings::CH4].Status = 0x02;
    alarm.Alarm = 0x01;
    Write(image, 1, alarm);

    Write(image, 2, take(2, GasAlarm().addSecs(3600), 4));

    // The leak check over a bar hole: the peak, then the base reading two minutes later.
    const QDateTime leak(QDate(2024, 5, 16), QTime(10, 20, 0));
    Snapshot peak = take(3, leak, 2);
    peak.Readings[DemoReadings::CH4].Code = 0x0048;
    Write(image, 3, peak);
    Write(image, 4, take(4, leak.addSecs(120), 3));
}
