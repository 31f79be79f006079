/*
 * Builds one log collection per log kind. Interval trends go through makeLogCollection with a
 * per-log step, and alarm and trouble events are StoringLogCollection objects. The other five
 * kinds return a null pointer.
 */
#include "app/LogCollections.h"

#include "logs/events/clsAlarmEvents.h"
#include "logs/events/clsTroubleEvents.h"
#include "logs/interval/clsIntervals.h"

namespace LogCollections {

std::unique_ptr<LogCollection> IntervalTrends()
{
    // The step calls Update first, so its answer is the log's Error flag as it stands after that
    // update, inverted.
    return makeLogCollection<clsIntervals>([](clsInterval& log) {
        log.Update();
        return !log.Error();
    });
}

std::unique_ptr<LogCollection> SnapShots() { return nullptr; }
std::unique_ptr<LogCollection> AlarmTrends() { return nullptr; }
std::unique_ptr<LogCollection> AlarmEvents()
{
    return std::make_unique<StoringLogCollection<clsAlarmEvents>>();
}

std::unique_ptr<LogCollection> TroubleEvents()
{
    return std::make_unique<StoringLogCollection<clsTroubleEvents>>();
}
std::unique_ptr<LogCollection> CalibrationHistory() { return nullptr; }
std::unique_ptr<LogCollection> PowerEvents() { return nullptr; }
std::unique_ptr<LogCollection> SettingEvents() { return nullptr; }

}  // namespace LogCollections
