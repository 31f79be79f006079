#pragma once

#include "app/download/LogCollection.h"

#include <memory>

// One collection per log kind for the loaders, in the loaders' order. A kind whose decoder is not
// part of the program yet gives none, and its loader does nothing.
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
