#include "common/gui/GridContent.h"

#include <QSignalBlocker>

#include <algorithm>

#include "common/RoundHalfEven.h"
#include "platform/VbError.h"
#include "platform/gui/FlexGrid.h"

void GridContent::setRows(int rows)
{
    rows = std::max(0, rows);
    if (rows < m_rows) {
        const qint64 end = key(rows, 0);
        m_colors.removeIf([end](const QHash<qint64, qint32>::iterator it) { return it.key() >= end; });
        m_marks.removeIf([end](qint64 k) { return k >= end; });
    }
    m_rows = rows;
    m_texts.resize(qsizetype(m_rows) * m_cols);
    m_times.resize(m_rows);
}

void GridContent::setCols(int cols)
{
    m_cols = std::max(0, cols);
    m_texts.fill(QString(), qsizetype(m_rows) * m_cols);
    m_colors.clear();
    m_marks.clear();
    m_hidden.fill(false, m_cols);
    m_alignment.fill(FlexGrid::DefaultAlignment, m_cols);
}

void GridContent::checkCol(int col) const
{
    if (col < 0 || col >= m_cols)
        throw VbError(VbError::SubscriptOutOfRange);
}

void GridContent::checkCell(int row, int col) const
{
    if (row < 0 || row >= m_rows)
        throw VbError(VbError::SubscriptOutOfRange);
    checkCol(col);
}

QString GridContent::TextMatrix(int row, int col) const
{
    checkCell(row, col);
    return m_texts[key(row, col)];
}

void GridContent::setTextMatrix(int row, int col, const QString& text)
{
    checkCell(row, col);
    m_texts[key(row, col)] = text;
}

qint32 GridContent::CellBackColor(int row, int col) const
{
    checkCell(row, col);
    return m_colors.value(key(row, col), 0);
}

void GridContent::setCellBackColor(int row, int col, qint32 color)
{
    checkCell(row, col);
    if (color == 0)
        m_colors.remove(key(row, col));
    else
        m_colors.insert(key(row, col), color);
}

bool GridContent::CellMarked(int row, int col) const
{
    checkCell(row, col);
    return m_marks.contains(key(row, col));
}

void GridContent::setCellMarked(int row, int col, bool marked)
{
    checkCell(row, col);
    if (marked)
        m_marks.insert(key(row, col));
    else
        m_marks.remove(key(row, col));
}

QVector<QPair<int, int>> GridContent::ColouredCells() const
{
    return cellsOf(m_colors.keys().toVector());
}

QVector<QPair<int, int>> GridContent::MarkedCells() const
{
    return cellsOf(m_marks.values().toVector());
}

QVector<QPair<int, int>> GridContent::cellsOf(QVector<qint64> keys) const
{
    std::sort(keys.begin(), keys.end());
    QVector<QPair<int, int>> cells;
    cells.reserve(keys.size());
    for (qint64 k : keys)
        cells.append({int(k / m_cols), int(k % m_cols)});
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
    if (col == -1) {
        m_alignment.fill(alignment);
        return;
    }
    checkCol(col);
    m_alignment[col] = alignment;
}

QDateTime GridContent::RowTime(int row) const
{
    if (row < 0 || row >= m_rows)
        throw VbError(VbError::SubscriptOutOfRange);
    return m_times[row];
}

void GridContent::setRowTime(int row, const QDateTime& time)
{
    if (row < 0 || row >= m_rows)
        throw VbError(VbError::SubscriptOutOfRange);
    m_times[row] = time;
}

void ShowGridContent(FlexGrid& grid, const GridContent& content)
{
    const bool painting = grid.updatesEnabled();
    grid.setUpdatesEnabled(false);
    grid.Clear();
    grid.setCols(content.Cols());
    grid.setRows(content.Rows());
    {
    // The view learns of the cells when it next paints; one signal per cell would cost more than the
    // cells themselves in the largest tables.
    const QSignalBlocker quiet(grid.model());
    for (int r = 0; r < content.Rows(); ++r)
        for (int c = 0; c < content.Cols(); ++c) {
            const QString text = content.TextMatrix(r, c);
            if (!text.isEmpty())
                grid.setTextMatrix(r, c, text);
        }
    for (const auto& [r, c] : content.ColouredCells())
        grid.setCellBackColor(r, c, content.CellBackColor(r, c));
    }
    for (int c = 0; c < content.Cols(); ++c) {
        grid.setColAlignment(c, content.ColAlignment(c));
        grid.setColHidden(c, content.ColHidden(c));
    }
    if (content.TitleCentred && content.Rows() > 0 && content.Cols() > 0)
        grid.setCellAlignment(0, 0, 0, content.Cols() - 1, GridContent::Centre);
    for (const auto& [r, c] : content.MarkedCells())
        grid.setCellAlignment(r, c, r, c, GridContent::Left);
    grid.setUpdatesEnabled(painting);
    if (content.ScrollRow >= 0) {
        grid.setTopRow(1);
        const int bottom = grid.BottomRow();
        grid.setTopRow(static_cast<int>(roundHalfEven(content.ScrollRow - bottom / 2.0 + 1)));
    } else {
        grid.setTopRow(0);
    }
}
