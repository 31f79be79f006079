/*
 * Fills the interval trend or bar-hole property sheet from the log's head row alone. It writes the
 * identity rows, the period, count and interval values, then the titles, statistics and set points
 * of the channels taken from that row. For a bar-hole log it also hides rows and widens the grid.
 */
#include "logs/browse/IntervalSheet.h"

#include "common/ResourceTexts.h"
#include "logs/RowValues.h"
#include "logs/browse/LogHeadQuery.h"
#include "logs/interval/IntervalTrendSummary.h"
#include "platform/VbDate.h"

namespace IntervalSheet {

namespace {

using SummarySheet::NoData;

// An invalid or Null start gives NoDate whatever Last holds.
QString periodText(const RowValues& row)
{
    const QDateTime start = row.date(QStringLiteral("Dates"), {});
    if (!start.isValid())
        return SummarySheet::NoDate;
    // A Null end, or one that is no date, is the empty date: the period ends in " to ".
    QDateTime end = row.date(QStringLiteral("Last"), {});
    if (!end.isValid())
        end = VbDate::EmptyDate();
    return IntervalTrendSummary::PeriodText(start, end, row.integer(QStringLiteral("LunchBreak"), 0) != 0);
}

} // namespace

SummarySheet::Sheet Read(Database& db, const QString& model, qint32 number, bool barHole)
{
    using namespace ChannelTable;
    SummarySheet::Sheet s = SummarySheet::Shaped(Cols, Rows);
    Table& t = s.Table;
    Recordset head = OpenLogHeadRow(db, model, number);
    if (head.RecordCount() < 1) {
        s.Finished = false;
        return s;
    }
    head.MoveLast();
    head.MoveFirst();
    const RowValues row(head);
    SummarySheet::AddIdentityRows(t, row);
    // Replaces the text AddIdentityRows left in row 2, column 1 with the period.
    t.Rows[2].Cells[1] = periodText(row);
    // Both branches add exactly one row, so the interval and the following rows land in the same
    // rows for either kind of log.
    if (barHole)
        t.addValue(NoData, NoData);
    else
        t.addValue(GetResString(5611), SummarySheet::ValueText(row, QStringLiteral("Dcount")));
    t.addValue(GetResString(5612), SummarySheet::ValueText(row, QStringLiteral("Interval")));
    const ChannelSet channels = FromHeadRow(row);
    t.addTitles(channels);
    t.addRows(channels, StatisticRows, Shown::Enabled);
    t.addRows(channels, SetPointRows, Shown::Enabled);
    // Closed only after the last read through row, which reads from this recordset.
    head.Close();
    s.Merged = true;
    s.LeftRows = {TimeRows.begin(), TimeRows.end()};
    if (barHole) {
        s.HiddenRows = {IntervalTrendSummary::BarHoleHiddenRows.begin(), IntervalTrendSummary::BarHoleHiddenRows.end()};
        s.WidenTo = BarHoleCols;
    }
    return s;
}

} // namespace IntervalSheet
