/*
 * Fills a snapshot log's property sheet. Begin lays out the heading, the identity rows and the
 * channel set-up. Then the newest SnapShot row of the log adds a title row and a reading row
 * across the channels, and the sheet is marked merged.
 */
#include "logs/browse/SnapShotSheet.h"

#include "common/ResourceTexts.h"
#include "logs/RowValues.h"
#include "logs/browse/LogHeadQuery.h"

namespace SnapShotSheet {

SummarySheet::Sheet Read(Database& db, const QString& model, qint32 number)
{
    SummarySheet::Frame f = SummarySheet::Begin(db, model, number, Cols, Rows, ChannelTable::Channels);
    Recordset detail = SummarySheet::OpenNewest(db, QStringLiteral("SnapShot"), f.LogNumber);
    if (detail.RecordCount() > 0) {
        const RowValues row(detail);
        QStringList titles{GetResString(5750)};
        // A Null range flag leaves every reading without data.
        const bool hasLoFlag = row.value(QStringLiteral("LoFlag")).isValid();
        // Bit n - 1 picks the range per channel; LoFlag 5 (binary 101) puts channels 1 and 3 in
        // the second range.
        const qint32 loFlag = row.integer(QStringLiteral("LoFlag"), 0);
        QStringList readings{GetResString(5680)};
        for (int n = 1; n <= ChannelTable::Channels; ++n) {
            ChannelTable::Channel& c = f.Set[size_t(n - 1)];
            SummarySheet::ReadScale(row, n, c);
            titles << c.Title;
            const QString text = SummarySheet::ReadingText(c, row, n, loFlag & (1 << (n - 1)));
            readings << (hasLoFlag ? text : SummarySheet::NoData);
        }
        f.S.Table.add(titles);
        f.S.Table.add(readings);
        f.S.Merged = true;
    }
    // Without a detail row no title or reading row is added and Merged is not touched.
    detail.Close();
    return f.S;
}

} // namespace SnapShotSheet
