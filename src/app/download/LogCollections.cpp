/*
 * Builds one LogCollection per log kind by handing makeLogCollection the kind's container type and
 * a callback taking one record of its element type. Each callback runs the record's update and
 * answers whether it succeeded. Calibration history is the one kind that calls HistoryUpdate and
 * compares Error() with zero instead of negating it.
 */
#include "app/download/LogCollections.h"

#include "logs/alarm/clsAlarms.h"
#include "logs/events/clsAlarmEvents.h"
#include "logs/events/clsTroubleEvents.h"
#include "logs/history/clsHistorys.h"
#include "logs/interval/clsIntervals.h"
#include "logs/power/clsPowerEvents.h"
#include "logs/setting/clsSettingEvents.h"
#include "logs/snapshot/clsSnapShots.h"

namespace LogCollections {

std::unique_ptr<LogCollection> IntervalTrends()
{
    // The callback's bool is the record's outcome: true only when Error() is clear after Update().
    return makeLogCollection<clsIntervals>([](clsInterval& log) {
        log.Update();
        return !log.Error();
    });
}

std::unique_ptr<LogCollection> SnapShots()
{
    return makeLogCollection<clsSnapShots>([](clsSnapShot& log) {
        log.Update();
        return !log.Error();
    });
}

std::unique_ptr<LogCollection> AlarmTrends()
{
    return makeLogCollection<clsAlarms>([](clsAlarm& log) {
        log.Update();
        return !log.Error();
    });
}
std::unique_ptr<LogCollection> AlarmEvents()
{
    return makeLogCollection<clsAlarmEvents>([](clsAlarmEvent& log) {
        log.Update();
        return !log.Error();
    });
}
std::unique_ptr<LogCollection> TroubleEvents()
{
    return makeLogCollection<clsTroubleEvents>([](clsTroubleEvent& log) {
        log.Update();
        return !log.Error();
    });
}
std::unique_ptr<LogCollection> CalibrationHistory()
{
    return makeLogCollection<clsHistorys>([](clsHistory& log) {
        log.HistoryUpdate();
        return log.Error() == 0;
    });
}
std::unique_ptr<LogCollection> PowerEvents()
{
    return makeLogCollection<clsPowerEvents>([](clsPowerEvent& log) {
        log.Update();
        return !log.Error();
    });
}
std::unique_ptr<LogCollection> SettingEvents()
{
    return makeLogCollection<clsSettingEvents>([](clsSettingEvent& log) {
        log.Update();
        return !log.Error();
    });
}

}  // namespace LogCollections
