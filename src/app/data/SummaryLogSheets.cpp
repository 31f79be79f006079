/*
 * Writes the summary sheet of a stored log into the vfgLog grid. Each Show*Log function takes the
 * log number from the key and passes the sheet its reader returns to ShowSummarySheet.
 * ShowSummarySheet first writes the channel table. A records sheet then only gets its column
 * alignment. Any other sheet gets row 0 merged and its listed rows hidden, and once it is finished
 * it is widened, stripped of untitled columns, shaded, aligned and merged as its flags ask.
 */
#include "app/data/SummaryLogSheets.h"

#include "common/modHelpers.h"
#include "logs/browse/BenzeneSheet.h"
#include "logs/browse/HistorySheet.h"
#include "logs/browse/IntervalSheet.h"
#include "logs/browse/LeakSheet.h"
#include "logs/browse/LogHeadQuery.h"
#include "logs/browse/SnapShotSheet.h"
#include "logs/gui/ChannelTableGrid.h"
#include "platform/gui/FlexGrid.h"

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

// The records look matches the bump test sheet: centred body, the first two columns left, a
// centred heading row, and merging off.
void formatRecords(FlexGrid& grid)
{
    grid.setColAlignment(-1, kCentre);
    grid.setColAlignment(0, kLeft);
    grid.setColAlignment(1, kLeft);
    grid.setCellAlignment(0, 0, 0, grid.Cols() - 1, kCentre);
    grid.clearMergeRows();
}

} // namespace

void ShowSummarySheet(FlexGrid& vfgLog, const SummarySheet::Sheet& sheet)
{
    ChannelTableGrid::Write(vfgLog, sheet.Table);
    // Records sheets skip row merging, hidden rows, widening and shading entirely.
    if (sheet.Form == SummarySheet::Layout::Records) {
        formatRecords(vfgLog);
        return;
    }
    // Row 0 is merged for every non-records sheet, whether finished or not.
    vfgLog.setMergeRow(0, true);
    for (int r : sheet.HiddenRows)
        vfgLog.setRowHidden(r, true);
    // An unfinished sheet stops here, so it gets no widening, shading, alignment or merged rows.
    if (!sheet.Finished)
        return;
    // A WidenTo of zero or less keeps the column count the table was written with.
    if (sheet.WidenTo > 0)
        vfgLog.setCols(sheet.WidenTo);
    if (sheet.HideUntitled)
        ChannelTableGrid::HideUntitledColumns(vfgLog);
    // Shading and alignment run after widening and hiding, so they act on the final columns.
    ChannelTableGrid::ShadeTitleRow(vfgLog);
    ChannelTableGrid::Align(vfgLog, ChannelTableGrid::Look{true, sheet.LeftRows, sheet.HideUntitled});
    if (sheet.Merged)
        ChannelTableGrid::SetMergedRows(vfgLog);
}

void ShowIntervalLog(FlexGrid& vfgLog, const QString& key, const QString& model, Database& db)
{
    if (const std::optional<qint32> number = KeyNumber(key))
        ShowSummarySheet(vfgLog, IntervalSheet::Read(db, model, *number, LastWord(key) != u"G"));
}

void ShowSnapShotLog(FlexGrid& vfgLog, const QString& key, const QString& model, Database& db)
{
    if (const std::optional<qint32> number = KeyNumber(key))
        ShowSummarySheet(vfgLog, SnapShotSheet::Read(db, model, *number));
}

void ShowBenzeneLog(FlexGrid& vfgLog, const QString& key, const QString& model, Database& db)
{
    if (const std::optional<qint32> number = KeyNumber(key))
        ShowSummarySheet(vfgLog, BenzeneSheet::Read(db, model, *number));
}

void ShowLeakLog(FlexGrid& vfgLog, const QString& key, const QString& model, Database& db)
{
    if (const std::optional<qint32> number = KeyNumber(key))
        ShowSummarySheet(vfgLog, LeakSheet::Read(db, model, *number));
}

void ShowHistoryLog(FlexGrid& vfgLog, const QString& key, const QString& model, Database& db)
{
    if (const std::optional<qint32> number = KeyNumber(key))
        ShowSummarySheet(vfgLog, HistorySheet::Read(db, model, *number));
}
