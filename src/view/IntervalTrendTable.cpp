/*
 * Builds an interval trend's table with TrendTables::BuildInterval, rewrites two rows of the
 * summary grid to match it, and shows the table in the browse grid. The built table is returned so
 * the caller keeps its LimitReached flag and HiddenEvents count.
 */
#include "view/IntervalTrendTable.h"

#include "common/ResourceTexts.h"
#include "common/gui/GridContent.h"
#include "common/gui/SetGridRow.h"
#include "common/modHelpers.h"
#include "logs/interval/clsInterval.h"
#include "platform/VbDate.h"
#include "platform/gui/FlexGrid.h"

namespace {

constexpr int kSamplingRow = 2;  // the interval summary's sampling period row
constexpr int kDataCountRow = 6; // the interval summary's data count row

QString generalDate(const QDateTime& t)
{
    return FormatDateTime(t, QStringLiteral("General Date"));
}

} // namespace

TrendTables::IntervalTable ShowIntervalTrendTable(FlexGrid& vfgSummary, FlexGrid& vfgBrowse, clsInterval& log,
                                                  const TrendTables::IntervalOptions& options)
{
    TrendTables::IntervalTable built = TrendTables::BuildInterval(log, options);
    // The sampling row is rewritten only when the build stopped at the limit and the log's end
    // date, GasBaseInfo(3), is a different day from the empty date. The period then runs from
    // GasBaseInfo(2) to TrendTables::LimitDate().
    if (built.LimitReached && VbDate::ToDayNumber(log.GasBaseInfo(3).toDateTime())
                                  != VbDate::ToDayNumber(VbDate::EmptyDate()))
        SetGridRow(vfgSummary, kSamplingRow, 0, true,
                   {GetResString(5607), generalDate(log.GasBaseInfo(2).toDateTime()) + GetResString(5676)
                                            + generalDate(TrendTables::LimitDate())});
    // Events left out of the table are subtracted, so the count matches the rows actually shown.
    SetGridRow(vfgSummary, kDataCountRow, 0, true,
               {GetResString(5611), log.DataCount() + log.EventCount() - built.HiddenEvents});
    ShowGridContent(vfgBrowse, built.Table);
    return built;
}
