/*
 * Fills a two-column property and value grid with a title row and a few fixed rows, or empties the
 * grid and hides it. Each Show function calls prepare to clear and size the grid, writes its rows
 * with SetGridRow, then calls finish to set alignment and unhide any row or column an earlier use
 * left hidden.
 */
#include "view/RecordSummaries.h"

#include "common/ResourceTexts.h"
#include "common/gui/SetGridRow.h"
#include "common/modHelpers.h"
#include "platform/gui/FlexGrid.h"

namespace {

constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

QString generalDate(const QVariant& v)
{
    return FormatDateTime(v.toDateTime(), QStringLiteral("General Date"));
}

void prepare(FlexGrid& grid, int rows)
{
    // Cells and merges are cleared and the grid is resized. The rows count includes the title row,
    // so 5 gives the title plus four value rows.
    grid.Clear();
    grid.clearMergeRows();
    grid.setCols(2);
    grid.setRows(rows);
    SetGridRow(grid, 0, 0, true, {GetResString(5604), GetResString(5605)});
}

// Title centred, the rows 1 to `lastLeft` left-aligned, every row and column shown.
void finish(FlexGrid& grid, int lastLeft)
{
    const int lastCol = grid.Cols() - 1;
    // Row 0 is centred across all columns, and rows 1 to lastLeft are left-aligned. Later rows
    // keep whatever alignment they already had, such as row 4, the date row, in ShowRecordSummary.
    grid.setCellAlignment(0, 0, 0, lastCol, kCentre);
    grid.setCellAlignment(1, 0, lastLeft, lastCol, kLeft);
    for (int c = 0; c <= lastCol; ++c)
        grid.setColHidden(c, false);
    for (int r = 0; r < grid.Rows(); ++r)
        grid.setRowHidden(r, false);
}

} // namespace

void ShowRecordSummary(FlexGrid& vfgSummary, const QVariant& serialNo, const QVariant& stationId,
                       const QVariant& userId, const QVariant& lastDate)
{
    // Title plus serial, station, user and date rows. Only rows 1 to 3 are passed to finish for
    // left alignment.
    prepare(vfgSummary, 5);
    SetGridRow(vfgSummary, 1, 0, true, {GetResString(5608), serialNo});
    SetGridRow(vfgSummary, 2, 0, true, {GetResString(5609), stationId});
    SetGridRow(vfgSummary, 3, 0, true, {GetResString(5610), userId});
    SetGridRow(vfgSummary, 4, 0, true, {GetResString(5668), generalDate(lastDate)});
    finish(vfgSummary, 3);
}

void ShowSnapshotSummary(FlexGrid& vfgSummary, const QVariant& firstTime, const QVariant& lastTime,
                         const QVariant& serialNo)
{
    prepare(vfgSummary, 3);
    // Both times are formatted separately and then joined by a dash in the value cell.
    SetGridRow(vfgSummary, 1, 0, true,
               {GetResString(5607), generalDate(firstTime) + QStringLiteral(" - ") + generalDate(lastTime)});
    SetGridRow(vfgSummary, 2, 0, true, {GetResString(5608), serialNo});
    finish(vfgSummary, 2);
}

void ShowSensorChangeSummary(FlexGrid& vfgSummary, const QVariant& serialNo, const QVariant& userId,
                             const QVariant& lastDate)
{
    prepare(vfgSummary, 4);
    SetGridRow(vfgSummary, 1, 0, true, {GetResString(5608), serialNo});
    SetGridRow(vfgSummary, 2, 0, true, {GetResString(5610), userId});
    SetGridRow(vfgSummary, 3, 0, true, {GetResString(5668), generalDate(lastDate)});
    finish(vfgSummary, 3);
}

void HideSummary(FlexGrid& vfgSummary)
{
    // Shrinking to one column and one row leaves nothing from a previous summary before the grid
    // is hidden.
    vfgSummary.Clear();
    vfgSummary.clearMergeRows();
    vfgSummary.setCols(1);
    vfgSummary.setRows(1);
    vfgSummary.setVisible(false);
}
