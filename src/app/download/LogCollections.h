#pragma once

#include "app/download/LogCollection.h"

#include <memory>

// One collection per log kind for the loaders, in the loaders' order. A kind whose decoder is not
// part of the program would give none: its loader then fails where the instrument wrote its area.
namespace LogCollections {
std::unique_ptr<LogCollection> IntervalTrends();
std::unique_ptr<LogCollection> SnapShots();
std::unique_ptr<LogCollection> AlarmTrends();
std::unique_ptr<LogCollection> AlarmEvents();
std::unique_ptr<LogCollection> TroubleEvents();
std::unique_ptr<LogCollection> CalibrationHistory();
std::unique_ptr<LogCollection> PowerEvents();
std::unique_ptr<LogCollection> SettingEvents();
}  // namespace LogCollections
