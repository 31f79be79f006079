#include "logs/browse/SnapShotSheet.h"

#include "common/ResourceTexts.h"
#include "logs/RowValues.h"
#include "logs/browse/LogHeadQuery.h"

namespace SnapShotSheet {

SummarySheet::Sheet Read(Database& db, const QString& model, qint32 number)
{
    using namespace ChannelTable;
    SummarySheet::Sheet s;
    Table& t = s.Table;
    t.ColCount = Cols;
    t.RowCount = Rows;
    SummarySheet::AddHeading(t);
    Recordset head = OpenLogHeadRow(db, model, number);
    const bool found = SummarySheet::AddHeadRows(t, head);
    ChannelSet channels;
    for (int n = 1; n <= Channels; ++n)
        SummarySheet::ReadSetUp(RowValues(head), found, n, channels[size_t(n - 1)]);
    head.Close();

    Recordset detail = SummarySheet::OpenNewest(db, QStringLiteral("SnapShot"), found ? number : 0);
    if (detail.RecordCount() > 0) {
        const RowValues row(detail);
        for (int n = 1; n <= Channels; ++n)
            SummarySheet::ReadScale(row, n, channels[size_t(n - 1)]);
        t.addTitles(channels);
        // A Null range flag leaves every reading without data.
        const bool hasLoFlag = row.value(QStringLiteral("LoFlag")).isValid();
        const qint32 loFlag = row.integer(QStringLiteral("LoFlag"), 0);
        QStringList readings{GetResString(5680)};
        for (int n = 1; n <= Channels; ++n) {
            const QString text = SummarySheet::ReadingText(channels[size_t(n - 1)], row, n, loFlag & (1 << (n - 1)));
            readings << (hasLoFlag ? text : SummarySheet::NoData);
        }
        t.add(readings);
        s.Merged = true;
    }
    detail.Close();
    return s;
}

} // namespace SnapShotSheet
