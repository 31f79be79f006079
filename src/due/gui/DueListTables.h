#pragma once

#include <QDateTime>

#include <vector>

#include "common/gui/GridContent.h"
#include "due/LatestHistoryRows.h"

// The calibration and bump test due lists as tables, from the latest-history rows (newest download
// first). Layouts: 0 only the instruments with a channel due or nearly due, 1 every instrument, one
// row each, with the channels' last dates under the newest row's gas names and the last download;
// 2 every instrument, one row per channel with its readings and the days left. `now` is the moment
// the due rules compare with (unset: the clock).
namespace DueListTables {

constexpr qint32 kLastDownloadColor = 0xE040FF;  // RGB(255, 64, 224)
constexpr qint16 kLastDownloadDays = 91;         // a last download older than this is marked
constexpr int kRowsPerInstrument = 7;            // layout 2

GridContent Build(const std::vector<LatestHistoryRow>& rows, DueListKind kind, int layout, const QDateTime& now = {});

}  // namespace DueListTables
