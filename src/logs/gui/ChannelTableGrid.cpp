/*
 * Writes a channel table into a FlexGrid and styles it by the given Look. Finish reads the grid's
 * current size and the title-row texts, so Write has to run before it. Its steps run in a fixed
 * order because later alignment calls override earlier ones.
 */
#include "logs/gui/ChannelTableGrid.h"

#include "common/gui/SetGridRow.h"
#include "platform/gui/FlexGrid.h"

namespace ChannelTableGrid {

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;
const QString kNotInUse = QStringLiteral("----(---)");

} // namespace

void Write(FlexGrid& grid, const ChannelTable::Table& table)
{
    grid.setCols(table.ColCount);
    grid.setRows(table.RowCount);
    // A row is skipped when it lies beyond either the table's rows or the grid's row count.
    for (int r = 0; r < table.Rows.size() && r < grid.Rows(); ++r) {
        QVariantList values;
        for (const QString& text : table.Rows[r].Cells)
            values << text;
        SetGridRow(grid, r, 0, table.Rows[r].Fill, values);
    }
}

void HideUntitledColumns(FlexGrid& grid)
{
    // Without a title row, no column is hidden or shown.
    if (grid.Rows() <= ChannelTable::TitleRow)
        return;
    for (int c = 0; c < grid.Cols(); ++c) {
        const QString title = grid.TextMatrix(ChannelTable::TitleRow, c);
        grid.setColHidden(c, title == kNotInUse || title.trimmed().isEmpty());
    }
}

void ShadeTitleRow(FlexGrid& grid)
{
    if (grid.Rows() <= ChannelTable::TitleRow)
        return;
    // Column 0 stays unshaded.
    for (int c = 1; c < grid.Cols(); ++c)
        grid.setCellBackColor(ChannelTable::TitleRow, c, TitleShade);
}

void Align(FlexGrid& grid, const Look& look)
{
    const int lastCol = grid.Cols() - 1;
    const int lastRow = grid.Rows() - 1;
    // An empty grid is left as it is.
    if (lastCol < 0 || lastRow < 0)
        return;
    if (look.EveryColumnLeft)
        grid.setColAlignment(-1, kLeft);
    grid.setCellAlignment(0, 0, 0, lastCol, kCentre);
    if (!look.EveryColumnLeft)
        grid.setCellAlignment(1, 0, qMin(ChannelTable::LastIdentityRow, lastRow), lastCol, kLeft);
    if (lastRow >= ChannelTable::TitleRow && lastCol >= 1)
        grid.setCellAlignment(ChannelTable::TitleRow, 1, lastRow, lastCol, kCentre);
    // LeftRows come last so they override the centring of the channel block: a time row below the
    // title row ends up left-aligned.
    for (int r : look.LeftRows)
        if (r <= lastRow)
            grid.setCellAlignment(r, 0, r, lastCol, kLeft);
}

void SetMergedRows(FlexGrid& grid)
{
    for (int r = 0; r < grid.Rows(); ++r)
        grid.setMergeRow(r, r <= ChannelTable::LastIdentityRow);
}

void Finish(FlexGrid& grid, const Look& look)
{
    if (look.HideUntitled)
        HideUntitledColumns(grid);
    ShadeTitleRow(grid);
    Align(grid, look);
    SetMergedRows(grid);
}

} // namespace ChannelTableGrid
