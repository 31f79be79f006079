#pragma once

#include "common/gui/GridContent.h"

class IGasListInfo;
class clsAlarm;
class clsInterval;

// The sample and event tables of the two trend kinds, built as content for vfgBrowse (and for the
// trend detail window, which shows the same tables).
namespace TrendTables {

// Alarm trend rows: the title row and one per sample; row 361 is the alarm moment.
constexpr int AlarmMomentRow = 361;
// Tables up to this many rows (title included) get their coloured cells marked whatever the view.
constexpr int MarkedRowsLimit = 5400;

struct IntervalOptions
{
    bool EventOnly = false;   // samples are left out
    bool DebugMode = false;   // range-change events are listed with their status texts
    bool ModelSwitch = false; // the channel-7 column may show
    bool Condensed = false;   // coloured cells are marked whatever the size
    // The data view lists channels 0 to 7, the trend detail window channels 0 to 5.
    int Channels = 8;
    // Put before the comment of a station ID change event.
    QString StationChangePrefix = QStringLiteral("SID:");
    // Columns of channels without a name are hidden (the trend detail window shows them all).
    bool HideUnnamed = true;
};

// The trend detail window's interval table: channels 0 to 5, every column shown.
IntervalOptions DetailIntervalOptions(bool debugMode, bool condensed);

struct IntervalTable
{
    GridContent Table;
    qint32 HiddenEvents = 0;   // range-change events left out
    bool LimitReached = false; // an item timed after 2099-01-01 ended the walk
};

// The text of one reading of a trend channel: a first-range reading of a two-unit channel is shown in
// the channel's main unit, then formatted for the range the sample flags give.
QString SampleValueText(const IGasListInfo& log, qint16 channel, float value, qint16 rangeFlags);

// Samples and events in time order (a sample before an event of the same time).
IntervalTable BuildInterval(clsInterval& log, const IntervalOptions& options);

// One row per sample, the alarm moment red from the time column on and scrolled to the middle.
GridContent BuildAlarm(const clsAlarm& log);

// The limit past which interval trend items are not listed.
QDateTime LimitDate();

} // namespace TrendTables
