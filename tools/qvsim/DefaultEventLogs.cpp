// The alarm and trouble event parts of the default image: pages of the four-gas instrument of the
// interval logs, from the start of each area as the instrument fills them.
#include "qvsim/DefaultImage.h"

#include "support/EventImageBuilder.h"
#include "support/ImageBuilder.h"

namespace {

IntervalPages::Log demoHeader(const QDateTime& at)
{
    using IntervalPages::Channel;
    auto channel = [](quint8 code, const char* name, quint16 full, quint8 pointUnit) {
        Channel c;
        c.Code = code;
        c.Name = QString::fromLatin1(name);
        c.Full = full;
        c.PointUnit = c.PointUnitL = pointUnit;
        return c;
    };
    IntervalPages::Log log;
    log.UserID = QStringLiteral("DEMO USER");
    log.StationID = QStringLiteral("STATION 1");
    log.SerialNo = "QV0001";
    log.Channels = {channel(0x02, "CH4", 1000, 0x11), channel(0x03, "O2", 250, 0x41),
                    channel(0x04, "H2S", 300, 0x21), channel(0x05, "CO", 500, 0x20)};
    log.Start = at;
    log.Interval = 60;
    return log;
}

} // namespace

void addAlarmEventLogs(ImageBuilder& image)
{
    using EventPages::AlarmEventRecord;
    const QDateTime first(QDate(2024, 5, 14), QTime(10, 42, 0));
    EventPages::WriteAlarmPage(image, 0,
                               EventPages::AlarmPage(demoHeader(first), {AlarmEventRecord{0xB0, 1, 100},
                                                                         AlarmEventRecord{0xB0, 2, 200},
                                                                         AlarmEventRecord{0xB3, 1, 25}}));
    EventPages::WriteAlarmPage(image, 1,
                               EventPages::AlarmPage(demoHeader(first.addDays(1)),
                                                     {AlarmEventRecord{0xB2, 4, 50}, AlarmEventRecord{0xB2, 5, 10},
                                                      AlarmEventRecord{EventPages::BodyGas, 0x61, 0}}));
}

void addTroubleEventLogs(ImageBuilder& image)
{
    const QDateTime first(QDate(2024, 5, 15), QTime(8, 15, 0));
    EventPages::WriteTroublePage(image, 0, EventPages::TroublePage(demoHeader(first), 0xB1, 0x60));
    EventPages::WriteTroublePage(image, 1, EventPages::TroublePage(demoHeader(first.addSecs(3600)), EventPages::BodyGas, 0x62));
}
