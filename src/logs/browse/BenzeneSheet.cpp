/*
 * Fills the benzene snapshot sheet. SummarySheet::Begin writes the identity part and looks up the
 * head row. The newest SnapShot row of the log number then supplies the single channel shown,
 * under a label chosen from the head row's mode.
 */
#include "logs/browse/BenzeneSheet.h"

#include "common/ResourceTexts.h"
#include "logs/RowValues.h"

namespace BenzeneSheet {

SummarySheet::Sheet Read(Database& db, const QString& model, qint32 number)
{
    using namespace ChannelTable;
    SummarySheet::Frame f = SummarySheet::Begin(db, model, number, Cols, Rows, Channels);
    f.S.HideUntitled = false;
    // The mode is 0 without a head row; a Null mode has no label to show.
    const RowValues headRow(f.Head);
    QString label = GetResString(5692);
    // A found head row with a Null LunchBreak gives NoData and a mode of 4 gives text 5691.
    // Anything else, including no head row, keeps text 5692.
    if (f.Found && !headRow.value(QStringLiteral("LunchBreak")).isValid())
        label = SummarySheet::NoData;
    else if (f.Found && headRow.integer(QStringLiteral("LunchBreak"), 0) == ConcentrationMode)
        label = GetResString(5691);

    Recordset detail = SummarySheet::OpenNewest(db, QStringLiteral("SnapShot"), f.LogNumber);
    if (detail.RecordCount() > 0) {
        const RowValues row(detail);
        // Stops at the first channel whose title is not NotInUse; ReadScale runs for each channel
        // up to and including it.
        for (int n = 1; n <= Channels; ++n) {
            Channel& c = f.Set[size_t(n - 1)];
            SummarySheet::ReadScale(row, n, c);
            if (c.Title == SummarySheet::NotInUse)
                continue;
            f.S.Table.add({GetResString(5750), c.Title});
            const bool hasLoFlag = row.value(QStringLiteral("LoFlag")).isValid();
            const qint32 loFlag = row.integer(QStringLiteral("LoFlag"), 0);
            // Bit n-1 of LoFlag marks the second range, so channel 3 tests bit value 4.
            const QString reading = SummarySheet::ReadingText(c, row, n, loFlag & (1 << (n - 1)));
            f.S.Table.add({label, hasLoFlag ? reading : SummarySheet::NoData});
            break;
        }
        // Set whenever a SnapShot row exists, even when no channel is named.
        f.S.Merged = true;
    }
    detail.Close();
    return f.S;
}

} // namespace BenzeneSheet
