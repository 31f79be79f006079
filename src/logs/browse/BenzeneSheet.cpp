#include "logs/browse/BenzeneSheet.h"

#include "common/ResourceTexts.h"
#include "logs/RowValues.h"
#include "logs/browse/LogHeadQuery.h"

namespace BenzeneSheet {

namespace {

const QString kNotInUse = QStringLiteral("----(---)");

} // namespace

SummarySheet::Sheet Read(Database& db, const QString& model, qint32 number)
{
    using namespace ChannelTable;
    SummarySheet::Sheet s;
    s.HideUntitled = false;
    Table& t = s.Table;
    t.ColCount = Cols;
    t.RowCount = Rows;
    SummarySheet::AddHeading(t);
    Recordset head = OpenLogHeadRow(db, model, number);
    const bool found = SummarySheet::AddHeadRows(t, head);
    const RowValues headRow(head);
    // The mode is 0 without a head row; a Null mode has no label to show.
    QString label = GetResString(5692);
    if (found && !headRow.value(QStringLiteral("LunchBreak")).isValid())
        label = SummarySheet::NoData;
    else if (found && headRow.integer(QStringLiteral("LunchBreak"), 0) == ConcentrationMode)
        label = GetResString(5691);
    std::array<Channel, Channels> channels;
    for (int n = 1; n <= Channels; ++n)
        SummarySheet::ReadSetUp(headRow, found, n, channels[size_t(n - 1)]);
    head.Close();

    Recordset detail = SummarySheet::OpenNewest(db, QStringLiteral("SnapShot"), found ? number : 0);
    if (detail.RecordCount() > 0) {
        const RowValues row(detail);
        for (int n = 1; n <= Channels; ++n) {
            Channel& c = channels[size_t(n - 1)];
            SummarySheet::ReadScale(row, n, c);
            if (c.Title == kNotInUse)
                continue;
            t.add({GetResString(5750), c.Title});
            const bool hasLoFlag = row.value(QStringLiteral("LoFlag")).isValid();
            const qint32 loFlag = row.integer(QStringLiteral("LoFlag"), 0);
            const QString reading = SummarySheet::ReadingText(c, row, n, loFlag & (1 << (n - 1)));
            t.add({label, hasLoFlag ? reading : SummarySheet::NoData});
            break;
        }
        s.Merged = true;
    }
    detail.Close();
    return s;
}

} // namespace BenzeneSheet
