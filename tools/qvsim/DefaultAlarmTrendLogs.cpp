// The alarm trend part of the default image: three alarms of the demonstration instrument, in the
// first sectors of the ring (the others erased, as the instrument leaves them).
#include "qvsim/DefaultImage.h"

#include "support/AlarmImageBuilder.h"

void addAlarmTrendLogs(ImageBuilder& image)
{
    using namespace AlarmSectors;
    const QDateTime first(QDate(2024, 5, 14), QTime(10, 42, 15));
    for (int i = 0; i < 3; ++i) {
        Log log = MakeLog(first.addDays(i).addSecs(3600 * i), 4, 5, quint16(i + 1));
        log.Header.UserID = QStringLiteral("DEMO USER");
        log.Header.StationID = QStringLiteral("STATION 1");
        log.Header.SerialNo = "QV0001";
        WriteSector(image, Sector(i), log);
    }
}
