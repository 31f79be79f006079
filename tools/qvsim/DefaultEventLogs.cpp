// The alarm and trouble event parts of the default image: pages of the four-gas instrument of the
// interval logs, from the start of each area as the instrument fills them.
#include "qvsim/DefaultImage.h"

#include "support/EventImageBuilder.h"
#include "support/ImageBuilder.h"

namespace {

IntervalPages::Log demoHeader(const QDateTime& at)
{
    IntervalPages::Log log = DemoInstrument();
    log.Start = at;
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
