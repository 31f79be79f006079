#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <span>

#include "logs/HeadRowReader.h"
#include "logs/LogChannel.h"

class IGasListInfo;
class RowValues;

// The per-channel block that the trend logs' property sheets and summary tables share: under the
// identity rows (0 to 7), row 8 titles each gas channel 1 to 6 with its name and full scale, and
// the rows below show one statistic or set point per channel, each in the range its bit of the
// channel's range flags names.
namespace ChannelTable {

constexpr int Channels = 6;
constexpr int TitleRow = 8;
// Rows 0 to 7 hold one value each, repeated across the channel columns.
constexpr int LastIdentityRow = 7;
// Where the statistic rows follow the title row, the times of the maximum and the minimum stand in
// these rows; they are left-aligned over their whole width.
inline constexpr std::array<int, 2> TimeRows{11, 13};

// One channel as the rows read it.
struct Channel
{
    ChannelInfo Info;
    QString Title;                         // its row-8 text
    HeadRowReader::ChannelFields Nulls = 0; // fields whose stored column held no value
};
using ChannelSet = std::array<Channel, Channels>;

// Channels 0 to 5 of a log record, titled by GasNameUnitOf.
ChannelSet FromRecord(const IGasListInfo& log);
// Gas groups 1 to 6 of a head row, titled by GasNameUnit. A Null name is a channel not in use, a
// Null enable flag a disabled channel; a cell that reads any other Null column shows "-----".
ChannelSet FromHeadRow(const RowValues& row);
// A channel's row-8 text from its name and first-range scale: "----(---)" for a channel not in use,
// "-----" for a named channel whose scale was not stored.
QString TitleOf(const Channel& c);

// What a channel row shows.
enum class Cell { Average, Maximum, MaximumTime, Minimum, MinimumTime, Warning, Alarm, AlarmH, Stel, Twa };
// Which channels show their cells in a row; the others show "-----".
enum class Shown { Enabled, HasData };

struct RowSpec
{
    qint16 TextId; // the row's label
    Cell What;
};
inline constexpr std::array<RowSpec, 5> StatisticRows{{{5613, Cell::Average},
                                                       {5614, Cell::Maximum},
                                                       {5663, Cell::MaximumTime},
                                                       {5615, Cell::Minimum},
                                                       {5664, Cell::MinimumTime}}};
inline constexpr std::array<RowSpec, 5> SetPointRows{{{5642, Cell::Warning},
                                                      {5643, Cell::Alarm},
                                                      {5660, Cell::AlarmH},
                                                      {5644, Cell::Stel},
                                                      {5645, Cell::Twa}}};

// The text of one cell in the range its bit names. Without `lowerLimit` the limit passed is 0, so
// no "-OVER" is shown.
QString CellText(const Channel& c, Cell what, bool lowerLimit = true);
// A reading given apart from the channel (the alarm moment), in the first or second range.
QString ReadingText(const Channel& c, float value, bool secondRange);
bool IsShown(const Channel& c, Shown shown);

// A table's texts, row by row from row 0; a filled row repeats its last text to the end of the row.
struct Row
{
    QStringList Cells;
    bool Fill = false;
};
struct Table
{
    int ColCount = 0;
    int RowCount = 0;
    QList<Row> Rows;

    void add(const QStringList& cells, bool fill = false) { Rows.append(Row{cells, fill}); }
    // A label and one value for the whole log.
    void addValue(const QString& label, const QString& value) { add({label, value}, true); }
    // The row-8 titles.
    void addTitles(const ChannelSet& channels);
    // One row per spec: its label, then each channel's cell or "-----".
    void addRows(const ChannelSet& channels, std::span<const RowSpec> specs, Shown shown, bool lowerLimit = true);
};

} // namespace ChannelTable
