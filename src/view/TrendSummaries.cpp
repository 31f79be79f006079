/*
 * Fills the summary grid for alarm and interval trend logs. Each function builds a channel table
 * from the log, clears the grid, writes the table and unhides every row, then sets column or row
 * visibility for the preset and finishes with one of the grid looks. Rows must be unhidden first
 * because the grid is reused and an earlier summary may have left some hidden. In the interval
 * detail preset the table is trimmed before it is written; in the data view bar-hole rows are
 * hidden after writing.
 */
#include "view/TrendSummaries.h"

#include "logs/alarm/AlarmTrendSummary.h"
#include "logs/gui/ChannelTableGrid.h"
#include "logs/interval/IntervalTrendSummary.h"
#include "platform/gui/FlexGrid.h"

namespace {

constexpr int kBarHoleBrowseCols = 10;
// The detail window's interval summary: the caption column and channels 0 to 5.
constexpr int kDetailIntervalCols = 1 + ChannelTable::Channels;
// The alarm H row of the interval summary, which the detail window leaves out.
constexpr int kIntervalAlarmHRow = ChannelTable::TitleRow + 1 + int(ChannelTable::StatisticRows.size()) + 2;
const QString kNoChannel = QStringLiteral("----(---)");

void showAllRows(FlexGrid& grid)
{
    for (int r = 0; r < grid.Rows(); ++r)
        grid.setRowHidden(r, false);
}

} // namespace

void ShowAlarmSummary(FlexGrid& vfgSummary, const clsAlarm& log, SummaryPreset preset)
{
    const ChannelTable::Table table = AlarmTrendSummary::Build(log);
    vfgSummary.Clear();
    ChannelTableGrid::Write(vfgSummary, table);
    showAllRows(vfgSummary);
    if (preset == SummaryPreset::DataView) {
        ChannelTableGrid::Finish(vfgSummary, ChannelTableGrid::SummaryLook);
        return;
    }
    // A blank title (the empty eighth column) keeps its column here.
    for (int c = 0; c < vfgSummary.Cols(); ++c)
        vfgSummary.setColHidden(c, vfgSummary.TextMatrix(ChannelTable::TitleRow, c) == kNoChannel);
    ChannelTableGrid::Finish(vfgSummary, ChannelTableGrid::DetailSummaryLook);
}

void ShowIntervalSummary(FlexGrid& vfgSummary, FlexGrid& vfgBrowse, const clsInterval& log, qint32 kind,
                         SummaryPreset preset)
{
    using namespace IntervalTrendSummary;
    ChannelTable::Table table = Build(log, kind);
    const bool detail = preset == SummaryPreset::Detail;
    if (detail) {
        // Rows is trimmed first, then RowCount and ColCount are set to match, so Write sees one
        // row fewer and only the caption and channels 0 to 5 as columns.
        table.Rows.removeAt(kIntervalAlarmHRow);
        table.RowCount = int(table.Rows.size());
        table.ColCount = kDetailIntervalCols;
    }
    vfgSummary.Clear();
    ChannelTableGrid::Write(vfgSummary, table);
    showAllRows(vfgSummary);
    if (detail) {
        // Columns are unhidden explicitly because a data-view summary shown earlier may have
        // hidden some.
        for (int c = 0; c < vfgSummary.Cols(); ++c)
            vfgSummary.setColHidden(c, false);
        ChannelTableGrid::Finish(vfgSummary, ChannelTableGrid::DetailIntervalSummaryLook);
        return;
    }
    const bool barHole = kind == BarHoleKind;
    // Each listed row's hidden state follows the kind. For other kinds this leaves the rows shown,
    // as showAllRows already did.
    for (int r : BarHoleHiddenRows)
        vfgSummary.setRowHidden(r, barHole);
    // Only bar-hole logs change the browse table's width; for other kinds vfgBrowse keeps its
    // current column count.
    if (barHole)
        vfgBrowse.setCols(kBarHoleBrowseCols);
    ChannelTableGrid::Finish(vfgSummary, ChannelTableGrid::IntervalSummaryLook);
}
