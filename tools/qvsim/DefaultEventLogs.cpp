// The alarm and trouble event parts of the default image: pages of the four-gas instrument of the
// interval logs, from the start of each area as the instrument fills them. The alarm events are the
// gas event's: CH4 at its warning, then at its alarm point.
#include "qvsim/DefaultImage.h"
#include "qvsim/DemoReadings.h"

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
    int page = 0;
    for (const DemoReadings::GasEvent& e : DemoReadings::Ch4Events()) {
        if (e.Code > 2)
            continue; // the instrument records an alarm when it starts
        const quint16 point = e.Code == 1 ? DemoReadings::Ch4Warning : DemoReadings::Ch4Alarm;
        EventPages::WriteAlarmPage(image, page++,
                                   EventPages::AlarmPage(demoHeader(e.At), {AlarmEventRecord{0xB0, e.Code, point}}));
    }
}

void addTroubleEventLogs(ImageBuilder& image)
{
    // On the bar-hole day, after the leak check: the O2 sensor down, then the body's temperature warning.
    const QDateTime first(QDate(2024, 5, 16), QTime(11, 0, 0));
    EventPages::WriteTroublePage(image, 0, EventPages::TroublePage(demoHeader(first), 0xB1, 0x60));
    EventPages::WriteTroublePage(image, 1, EventPages::TroublePage(demoHeader(first.addSecs(3600)), EventPages::BodyGas, 0x62));
}
