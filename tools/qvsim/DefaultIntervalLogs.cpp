// The interval trend part of the default image: a working morning of the four-gas instrument on
// each of two days (the second holds the gas event) and a bar-hole log on the third, at the start
// of the interval ring.
#include "qvsim/DefaultImage.h"
#include "qvsim/DemoReadings.h"

#include "support/ImageBuilder.h"
#include "support/IntervalImageBuilder.h"

namespace {

using namespace IntervalPages;

Channel channel(quint8 code, const char* name, quint16 full, quint8 pointUnit)
{
    Channel c;
    c.Code = code;
    c.Name = QString::fromLatin1(name);
    c.Full = full;
    c.PointUnit = c.PointUnitL = pointUnit;
    return c;
}

AlarmPoints points(quint8 code, quint16 warning, quint16 alarm)
{
    AlarmPoints a;
    a.Code = code;
    a.Points[0] = warning;
    a.Points[1] = alarm;
    return a;
}

// The statistics the instrument writes in the trailer, from the samples it took.
Summary summaryOf(int channel, const QList<QDateTime>& times, const QList<quint16>& values)
{
    Summary s;
    s.Code = quint8(0x22 + channel);
    qint64 sum = 0;
    s.Max = 0;
    s.Min = 0xFFFF;
    for (qsizetype i = 0; i < values.size(); ++i) {
        sum += values[i];
        if (values[i] > s.Max || !s.MaxDate.isValid()) {
            s.Max = values[i];
            s.MaxDate = times[i];
        }
        if (values[i] < s.Min) {
            s.Min = values[i];
            s.MinDate = times[i];
        }
    }
    s.Avr = quint16((sum + values.size() / 2) / qMax<qsizetype>(1, values.size()));
    return s;
}

// `samples` readings of every channel at the log's interval, the gas events among them, and the
// trailer's statistics.
void writeDay(RingWriter& ring, const Log& log, int samples, QList<quint8> gasChannels)
{
    using namespace DemoReadings;
    QList<QByteArray> records;
    QList<QDateTime> times;
    QList<QList<quint16>> values(gasChannels.size());
    const QList<GasEvent> events = Ch4Events();
    for (int n = 1; n <= samples; ++n) {
        const QDateTime t = log.Start.addSecs(qint64(n) * log.Interval);
        times << t;
        for (qsizetype c = 0; c < gasChannels.size(); ++c) {
            values[c] << Reading(DemoReadings::Channel(gasChannels[c]), t);
            records << SampleRun(values[c].last(), quint8(c), 1);
        }
        records << SampleRun(Reading(Temperature, t), 10, 1);
        for (const GasEvent& e : events)
            if (gasChannels.contains(CH4) && e.At >= t && e.At < t.addSecs(log.Interval))
                records << Event(quint16(t.secsTo(e.At)), 0, e.Code);
    }
    QList<Summary> summaries;
    for (qsizetype c = 0; c < gasChannels.size(); ++c)
        summaries << summaryOf(int(c), times, values[c]);
    WriteLog(ring, log, records, times.last(), summaries);
}

} // namespace

IntervalPages::Log DemoInstrument()
{
    Log log;
    // As the simulated instrument reports itself (its IN, XZ and XS answers); in capitals, as the
    // manager's ID boxes write them.
    log.UserID = QStringLiteral("OPERATOR");
    log.StationID = QStringLiteral("STATION A");
    log.SerialNo = "QV0000001";
    log.Channels = {channel(0x02, "CH4", 1000, 0x11), channel(0x03, "O2", 250, 0x41),
                    channel(0x04, "H2S", 300, 0x21), channel(0x05, "CO", 500, 0x20)};
    log.Alarms = {points(0x12, DemoReadings::Ch4Warning, DemoReadings::Ch4Alarm), points(0x13, 195, 180),
                  points(0x14, 50, 100), points(0x15, 25, 50)};
    log.Interval = 60;
    return log;
}

void addIntervalLogs(ImageBuilder& image)
{
    using namespace DemoReadings;
    const QList<quint8> fourGases = {CH4, O2, H2S, CO};
    RingWriter ring(image, 0xA0000);

    // Four hours from ten past nine, one sample a minute.
    Log log = DemoInstrument();
    log.Start = QDateTime(QDate(2024, 5, 14), QTime(9, 10, 0));
    writeDay(ring, log, 240, fourGases);

    Log second = log;
    second.LogNo = 2;
    second.Start = QDateTime(GasAlarm().date(), QTime(9, 10, 0));
    writeDay(ring, second, 240, fourGases);

    // Two minutes of methane readings over a bar hole, every ten seconds.
    Log barHole = log;
    barHole.LogNo = 3;
    barHole.Channels = {channel(0x42, "CH4", 1000, 0x11)};
    barHole.Alarms = {log.Alarms.first()};
    barHole.Start = QDateTime(QDate(2024, 5, 16), QTime(10, 0, 0));
    barHole.Interval = 10;
    writeDay(ring, barHole, 12, {CH4});
}
