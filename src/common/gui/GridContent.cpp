/*
 * Keeps a table's texts and back colours in a FlexGridCells value, with its marks, column flags
 * and row times beside it, and copies the whole into a FlexGrid in one pass. Every cell and column
 * accessor checks its indices first and throws VbError SubscriptOutOfRange, so a failed call
 * changes nothing. ShowGridContent works on a copy of the cells and adds the title and mark
 * alignments to that copy only, leaving the content untouched.
 */
#include "common/gui/GridContent.h"

#include <algorithm>

#include "common/RoundHalfEven.h"
#include "platform/VbError.h"
#include "platform/gui/FlexGrid.h"

void GridContent::setRows(int rows)
{
    // A negative count is taken as 0.
    rows = std::max(0, rows);
    if (rows < m_cells.Rows)
        m_marks.removeIf([rows](qint64 k) { return FlexGridCells::RowOf(k) >= rows; });
    m_cells.Resize(rows, m_cells.Cols);
    m_times.resize(m_cells.Rows);
}

void GridContent::setCols(int cols)
{
    const int rows = m_cells.Rows;
    // Only the row count survives; the row times are kept as they were.
    m_cells = FlexGridCells();
    m_cells.Resize(rows, cols);
    m_marks.clear();
    m_hidden.fill(false, m_cells.Cols);
    m_alignment.fill(FlexGrid::DefaultAlignment, m_cells.Cols);
}

void GridContent::checkCol(int col) const
{
    if (col < 0 || col >= m_cells.Cols)
        throw VbError(VbError::SubscriptOutOfRange);
}

void GridContent::checkCell(int row, int col) const
{
    if (row < 0 || row >= m_cells.Rows)
        throw VbError(VbError::SubscriptOutOfRange);
    checkCol(col);
}

QString GridContent::TextMatrix(int row, int col) const
{
    checkCell(row, col);
    return m_cells.Text(row, col);
}

void GridContent::setTextMatrix(int row, int col, const QString& text)
{
    checkCell(row, col);
    m_cells.setText(row, col, text);
}

qint32 GridContent::CellBackColor(int row, int col) const
{
    checkCell(row, col);
    return m_cells.BackColors.value(FlexGridCells::Key(row, col), 0);
}

void GridContent::setCellBackColor(int row, int col, qint32 color)
{
    checkCell(row, col);
    // Colour 0 removes the entry instead of storing it, so ColouredCells lists only cells with a
    // real colour.
    if (color == 0)
        m_cells.BackColors.remove(FlexGridCells::Key(row, col));
    else
        m_cells.BackColors.insert(FlexGridCells::Key(row, col), color);
}

bool GridContent::CellMarked(int row, int col) const
{
    checkCell(row, col);
    return m_marks.contains(FlexGridCells::Key(row, col));
}

void GridContent::setCellMarked(int row, int col, bool marked)
{
    checkCell(row, col);
    if (marked)
        m_marks.insert(FlexGridCells::Key(row, col));
    else
        m_marks.remove(FlexGridCells::Key(row, col));
}

QVector<QPair<int, int>> GridContent::ColouredCells() const
{
    return cellsOf(m_cells.BackColors.keys().toVector());
}

QVector<QPair<int, int>> GridContent::MarkedCells() const
{
    return cellsOf(m_marks.values().toVector());
}

QVector<QPair<int, int>> GridContent::cellsOf(QVector<qint64> keys)
{
    // Set and hash keys come in no defined order; sorting makes the list stable.
    std::sort(keys.begin(), keys.end());
    QVector<QPair<int, int>> cells;
    cells.reserve(keys.size());
    for (qint64 k : keys)
        cells.append({FlexGridCells::RowOf(k), FlexGridCells::ColOf(k)});
    return cells;
}

bool GridContent::ColHidden(int col) const
{
    checkCol(col);
    return m_hidden[col];
}

void GridContent::setColHidden(int col, bool hidden)
{
    checkCol(col);
    m_hidden[col] = hidden;
}

Qt::Alignment GridContent::ColAlignment(int col) const
{
    checkCol(col);
    return m_alignment[col];
}

void GridContent::setColAlignment(int col, Qt::Alignment alignment)
{
    // -1 is handled before the check, so it works even on a table with no columns.
    if (col == -1) {
        m_alignment.fill(alignment);
        return;
    }
    checkCol(col);
    m_alignment[col] = alignment;
}

QDateTime GridContent::RowTime(int row) const
{
    if (row < 0 || row >= m_cells.Rows)
        throw VbError(VbError::SubscriptOutOfRange);
    return m_times[row];
}

void GridContent::setRowTime(int row, const QDateTime& time)
{
    if (row < 0 || row >= m_cells.Rows)
        throw VbError(VbError::SubscriptOutOfRange);
    m_times[row] = time;
}

void ShowGridContent(FlexGrid& grid, const GridContent& content)
{
    FlexGridCells cells = content.Cells();
    if (content.TitleCentred && content.Rows() > 0)
        for (int c = 0; c < content.Cols(); ++c)
            cells.Alignments.insert(FlexGridCells::Key(0, c), GridContent::Centre);
    // Inserted after the title centring, so a marked title cell ends up left-aligned.
    for (const auto& [r, c] : content.MarkedCells())
        cells.Alignments.insert(FlexGridCells::Key(r, c), GridContent::Left);

    // Painting is off while the grid is refilled and is then put back to whatever it was.
    const bool painting = grid.updatesEnabled();
    grid.setUpdatesEnabled(false);
    grid.setCells(std::move(cells));
    for (int c = 0; c < content.Cols(); ++c) {
        grid.setColAlignment(c, content.ColAlignment(c));
        grid.setColHidden(c, content.ColHidden(c));
    }
    grid.setUpdatesEnabled(painting);
    if (content.ScrollRow >= 0)
        ScrollRowToMiddle(grid, content.ScrollRow);
    else
        grid.setTopRow(0);
}

void ScrollRowToMiddle(FlexGrid& grid, int row)
{
    // The top row is set to 1 first so that BottomRow is read from a known start. Row 20 with
    // bottom 11 gives 20 - 5.5 + 1 = 15.5, rounded to the even 16; bottom 10 gives 16 exactly.
    grid.setTopRow(1);
    const int bottom = grid.BottomRow();
    grid.setTopRow(static_cast<int>(roundHalfEven(row - bottom / 2.0 + 1)));
}
