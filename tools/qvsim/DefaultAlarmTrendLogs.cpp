// The alarm trend part of the default image: the gas event's alarm trend, in the first sector of the
// ring (the others erased, as the instrument leaves them). The header holds the alarm moment; of
// its 720 samples, five seconds apart, the first 360 come before it, so sample 361 is the alarm.
#include "qvsim/DefaultImage.h"
#include "qvsim/DemoReadings.h"

#include "support/AlarmImageBuilder.h"
#include "support/IntervalImageBuilder.h"

void addAlarmTrendLogs(ImageBuilder& image)
{
    using namespace AlarmSectors;
    using namespace DemoReadings;
    constexpr quint16 interval = 5;
    Log log = MakeLog(GasAlarm(), GasChannels, interval, 1);
    const IntervalPages::Log demo = DemoInstrument();
    log.Header.UserID = demo.UserID;
    log.Header.StationID = demo.StationID;
    log.Header.SerialNo = demo.SerialNo;
    log.Header.Channels = demo.Channels;
    log.Header.Alarms = demo.Alarms;
    for (int k = 0; k < Samples; ++k) {
        const QDateTime t = GasAlarm().addSecs(qint64(k - 360) * interval);
        Sample& s = log.Records[k];
        for (int c = 0; c < GasChannels; ++c)
            s.Codes[c] = Reading(Channel(c), t);
        s.Temperature = Reading(Temperature, t);
    }
    WriteSector(image, Sector(0), log);
}
