/*
 * Builds the data view's summary table of one interval or bar-hole log from its header fields,
 * counts and channel records. Also formats the sampling period text used in that table.
 */
#include "logs/interval/IntervalTrendSummary.h"

#include <limits>

#include "common/ResourceTexts.h"
#include "common/VariantText.h"
#include "common/modHelpers.h"
#include "logs/interval/clsInterval.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

namespace IntervalTrendSummary {

namespace {

const QString kNoData = QStringLiteral("-----");

QString generalDate(const QDateTime& dt)
{
    return FormatDateTime(dt, QStringLiteral("General Date"));
}

} // namespace

QString PeriodText(const QDateTime& start, const QDateTime& end, bool afterLunchBreak)
{
    QString text = generalDate(start);
    // After a lunch break the text is start, resource 5674, resource 5676, end; otherwise it is
    // start, 5676, end.
    if (afterLunchBreak)
        text += u' ' + GetResString(5674) + u' ';
    text += GetResString(5676);
    // For the empty end date the text stops right after resource 5676.
    if (end != VbDate::EmptyDate())
        text += generalDate(end);
    return text;
}

ChannelTable::Table Build(const clsInterval& log, qint32 kind)
{
    using namespace ChannelTable;
    Table t{Cols, Rows, {}};
    t.addValue(GetResString(5604), GetResString(5605));
    t.addValue(GetResString(5606), VariantText(log.GasBaseInfo(0)));
    // Header selectors 2, 3 and 13 give the start, the last time and the lunch break flag; any
    // nonzero flag counts.
    t.addValue(GetResString(5607), PeriodText(log.GasBaseInfo(2).toDateTime(), log.GasBaseInfo(3).toDateTime(),
                                              log.GasBaseInfo(13).toInt() != 0));
    t.addValue(GetResString(5608), VariantText(log.GasBaseInfo(8)));
    t.addValue(GetResString(5609), VariantText(log.GasBaseInfo(7)));
    t.addValue(GetResString(5610), VariantText(log.GasBaseInfo(6)));
    if (kind == IntervalKind) {
        // Summed in 64 bits so two large counts cannot wrap before the range check.
        const qint64 rows = qint64(log.DataCount()) + log.EventCount();
        if (rows > std::numeric_limits<qint32>::max() || rows < std::numeric_limits<qint32>::min())
            throw VbError(VbError::Overflow);
        t.addValue(GetResString(5611), QString::number(rows));
    } else {
        // Any kind other than IntervalKind gets dashes in both cells of this row.
        t.addValue(kNoData, kNoData);
    }
    t.addValue(GetResString(5612), VariantText(log.GasBaseInfo(10)));
    const ChannelSet channels = FromRecord(log);
    t.addTitles(channels);
    // Statistics rows appear only for channels with data, and set point rows only for enabled
    // channels.
    t.addRows(channels, StatisticRows, Shown::HasData);
    t.addRows(channels, SetPointRows, Shown::Enabled);
    return t;
}

} // namespace IntervalTrendSummary
