// The interval trend part of the default image: two closed logs of a four-gas instrument and a
// bar-hole log, at the start of the interval ring.
#include "qvsim/DefaultImage.h"

#include "support/ImageBuilder.h"
#include "support/IntervalImageBuilder.h"

namespace {

IntervalPages::Channel channel(quint8 code, const char* name, quint16 full, quint8 pointUnit)
{
    IntervalPages::Channel c;
    c.Code = code;
    c.Name = QString::fromLatin1(name);
    c.Full = full;
    c.PointUnit = c.PointUnitL = pointUnit;
    return c;
}

} // namespace

IntervalPages::Log DemoInstrument()
{
    IntervalPages::Log log;
    log.UserID = QStringLiteral("DEMO USER");
    log.StationID = QStringLiteral("STATION 1");
    log.SerialNo = "QV0001";
    log.Channels = {channel(0x02, "CH4", 1000, 0x11), channel(0x03, "O2", 250, 0x41),
                    channel(0x04, "H2S", 300, 0x21), channel(0x05, "CO", 500, 0x20)};
    log.Interval = 60;
    return log;
}

void addIntervalLogs(ImageBuilder& image)
{
    using namespace IntervalPages;
    auto points = [](quint8 code, quint16 warning, quint16 alarm) {
        AlarmPoints a;
        a.Code = code;
        a.Points[0] = warning;
        a.Points[1] = alarm;
        return a;
    };

    Log log = DemoInstrument();
    log.Alarms = {points(0x12, 100, 200), points(0x13, 195, 180), points(0x14, 50, 100), points(0x15, 25, 50)};
    log.Start = QDateTime(QDate(2024, 5, 14), QTime(10, 30, 0));

    RingWriter ring(image, 0xA0000);
    WriteLog(ring, log,
             {SampleRun(0x0000, 0, 30), SampleRun(0x00D1, 1, 30), SampleRun(0x0000, 2, 30), SampleRun(0x0002, 3, 30),
              SampleRun(0x00FA, 10, 30), Event(0, 0, 1)},
             log.Start.addSecs(30 * 60));

    Log second = log;
    second.LogNo = 2;
    second.Start = log.Start.addDays(1);
    WriteLog(ring, second, {SampleRun(0x0005, 0, 20), SampleRun(0x00D0, 1, 20), SampleRun(0x00FA, 10, 20)},
             second.Start.addSecs(20 * 60));

    Log barHole = log;
    barHole.LogNo = 3;
    barHole.Channels = {channel(0x42, "CH4", 1000, 0x11)};
    barHole.Alarms = {points(0x12, 100, 200)};
    barHole.Start = log.Start.addDays(2);
    barHole.Interval = 10;
    WriteLog(ring, barHole, {SampleRun(0x0010, 0, 12)}, barHole.Start.addSecs(60));
}
