#include "view/TrendSummaries.h"

#include "logs/alarm/AlarmTrendSummary.h"
#include "logs/gui/ChannelTableGrid.h"
#include "logs/interval/IntervalTrendSummary.h"
#include "platform/gui/FlexGrid.h"

namespace {

constexpr int kBarHoleBrowseCols = 10;

} // namespace

void ShowAlarmSummary(FlexGrid& vfgSummary, const clsAlarm& log)
{
    const ChannelTable::Table table = AlarmTrendSummary::Build(log);
    vfgSummary.Clear();
    ChannelTableGrid::Write(vfgSummary, table);
    for (int r = 0; r < vfgSummary.Rows(); ++r)
        vfgSummary.setRowHidden(r, false);
    ChannelTableGrid::Finish(vfgSummary, ChannelTableGrid::SummaryLook);
}

void ShowIntervalSummary(FlexGrid& vfgSummary, FlexGrid& vfgBrowse, const clsInterval& log, qint32 kind)
{
    using namespace IntervalTrendSummary;
    const ChannelTable::Table table = Build(log, kind);
    vfgSummary.Clear();
    ChannelTableGrid::Write(vfgSummary, table);
    const bool barHole = kind == BarHoleKind;
    for (int r = 0; r < vfgSummary.Rows(); ++r)
        vfgSummary.setRowHidden(r, false);
    for (int r : BarHoleHiddenRows)
        vfgSummary.setRowHidden(r, barHole);
    if (barHole)
        vfgBrowse.setCols(kBarHoleBrowseCols);
    ChannelTableGrid::Finish(vfgSummary, ChannelTableGrid::IntervalSummaryLook);
}
