/*
 * Fills a ChannelTable with an alarm trend log's identity lines, read by GasBaseInfo code under
 * resource-text titles, then the channel titles and set-point rows built from the log's channel
 * records.
 */
#include "logs/alarm/AlarmTrendSummary.h"

#include "common/ResourceTexts.h"
#include "common/VariantText.h"
#include "common/modHelpers.h"
#include "logs/alarm/clsAlarm.h"

namespace AlarmTrendSummary {

ChannelTable::Table Build(const clsAlarm& log)
{
    using namespace ChannelTable;
    Table t{Cols, Rows, {}};
    t.addValue(GetResString(5604), GetResString(5605));
    t.addValue(GetResString(5606), VariantText(log.GasBaseInfo(0)));
    // Code 2 is the log's date, shown in the "General Date" form with date and time.
    t.addValue(GetResString(5616),
               FormatDateTime(log.GasBaseInfo(2).toDateTime(), QStringLiteral("General Date")));
    t.addValue(GetResString(5608), VariantText(log.GasBaseInfo(8)));
    t.addValue(GetResString(5609), VariantText(log.GasBaseInfo(7)));
    t.addValue(GetResString(5610), VariantText(log.GasBaseInfo(6)));
    t.addValue(GetResString(5611), QString::number(log.DataCount()));
    t.addValue(GetResString(5612), VariantText(log.GasBaseInfo(10)));
    // The channel set is taken from the log's records; set-point rows are added only for enabled
    // channels.
    const ChannelSet channels = FromRecord(log);
    t.addTitles(channels);
    t.addRows(channels, SetPointRows, Shown::Enabled);
    return t;
}

} // namespace AlarmTrendSummary
