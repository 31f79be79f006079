/*
 * Keeps a grid's cells in FlexGridCells and presents them through a Qt table model. Texts sit in
 * one row-major vector that is allocated only when the first non-empty text arrives. Colours and
 * alignments sit in hashes keyed by row and column, holding only the cells that have one.
 * FlexGridModel changes its size through Qt's begin and end insert and remove calls, and raises
 * dataChanged after each cell or whole-table change.
 */
#include "platform/gui/FlexGridModel.h"

#include <QBrush>

#include <algorithm>

#include "platform/gui/QtDialogService.h"

void FlexGridCells::setText(int row, int col, const QString& text)
{
    // While every cell is empty the vector stays empty; the first non-empty text in a 3 by 4 table
    // allocates 12 strings.
    if (Texts.isEmpty()) {
        if (text.isEmpty())
            return;
        Texts.resize(qsizetype(Rows) * Cols);
    }
    Texts[Index(row, col)] = text;
}

void FlexGridCells::Resize(int rows, int cols)
{
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    if (!Texts.isEmpty()) {
        // A new column count changes the row stride, so texts are moved to their new positions;
        // going from 2x3 to 2x2 moves cell (1,0) from index 3 to index 2.
        if (cols != Cols) {
            QVector<QString> moved(qsizetype(rows) * cols);
            const int keptRows = std::min(rows, Rows);
            const int keptCols = std::min(cols, Cols);
            for (int r = 0; r < keptRows; ++r)
                for (int c = 0; c < keptCols; ++c)
                    moved[qsizetype(r) * cols + c] = std::move(Texts[Index(r, c)]);
            Texts = std::move(moved);
        } else {
            // With the same stride, resizing only drops or appends whole rows.
            Texts.resize(qsizetype(rows) * cols);
        }
    }
    // Colour and alignment keys can fall outside the table only when it shrinks.
    if (rows < Rows || cols < Cols) {
        const auto outside = [rows, cols](qint64 key) { return RowOf(key) >= rows || ColOf(key) >= cols; };
        BackColors.removeIf([&](const QHash<qint64, qint32>::iterator it) { return outside(it.key()); });
        Alignments.removeIf([&](const QHash<qint64, Qt::Alignment>::iterator it) { return outside(it.key()); });
    }
    Rows = rows;
    Cols = cols;
}

void FlexGridCells::Empty()
{
    Texts.clear();
    BackColors.clear();
    Alignments.clear();
}

// Row and column changes go through the model's insert and remove steps, so the view keeps the
// widths and hidden states of the columns and rows that stay.
void FlexGridModel::resize(int rows, int cols)
{
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    // Removals come before insertions, one dimension per step, and the cells change between each
    // begin and end call so the counts agree; going from 5x5 to 3x7 removes rows 3 to 4 and then
    // inserts columns 5 to 6.
    if (cols < m_cells.Cols) {
        beginRemoveColumns({}, cols, m_cells.Cols - 1);
        m_cells.Resize(m_cells.Rows, cols);
        endRemoveColumns();
    }
    if (rows < m_cells.Rows) {
        beginRemoveRows({}, rows, m_cells.Rows - 1);
        m_cells.Resize(rows, m_cells.Cols);
        endRemoveRows();
    }
    if (cols > m_cells.Cols) {
        beginInsertColumns({}, m_cells.Cols, cols - 1);
        m_cells.Resize(m_cells.Rows, cols);
        endInsertColumns();
    }
    if (rows > m_cells.Rows) {
        beginInsertRows({}, m_cells.Rows, rows - 1);
        m_cells.Resize(rows, m_cells.Cols);
        endInsertRows();
    }
}

void FlexGridModel::setRowCount(int rows)
{
    resize(rows, m_cells.Cols);
}

void FlexGridModel::setColumnCount(int cols)
{
    resize(m_cells.Rows, cols);
}

void FlexGridModel::setCells(FlexGridCells cells)
{
    cells.Rows = std::max(0, cells.Rows);
    cells.Cols = std::max(0, cells.Cols);
    // Resized only when it must be: a table handed over whole shares its texts, and a resize
    // would copy every one of them.
    if (!cells.Texts.isEmpty() && cells.Texts.size() != qsizetype(cells.Rows) * cells.Cols)
        cells.Texts.resize(qsizetype(cells.Rows) * cells.Cols);
    // The old cells go first, so the size change moves no texts.
    m_cells.Empty();
    resize(cells.Rows, cells.Cols);
    // The sizes already match, so the new table replaces the old one without further signals.
    m_cells = std::move(cells);
    // The contents changed without any row or column signal, so every cell is reported.
    if (m_cells.Rows > 0 && m_cells.Cols > 0)
        emit dataChanged(index(0, 0), index(m_cells.Rows - 1, m_cells.Cols - 1));
}

void FlexGridModel::cellChanged(int row, int col)
{
    const QModelIndex at = index(row, col);
    emit dataChanged(at, at);
}

void FlexGridModel::setText(int row, int col, const QString& text)
{
    m_cells.setText(row, col, text);
    cellChanged(row, col);
}

void FlexGridModel::setBackColor(int row, int col, qint32 color)
{
    // Colour 0 removes the entry, so the hash holds only colours other than 0.
    if (color == 0)
        m_cells.BackColors.remove(FlexGridCells::Key(row, col));
    else
        m_cells.BackColors.insert(FlexGridCells::Key(row, col), color);
    cellChanged(row, col);
}

void FlexGridModel::setAlignment(int row, int col, Qt::Alignment alignment)
{
    // An empty alignment removes the entry, so the hash holds only alignments that are set.
    if (alignment == Qt::Alignment())
        m_cells.Alignments.remove(FlexGridCells::Key(row, col));
    else
        m_cells.Alignments.insert(FlexGridCells::Key(row, col), alignment);
    cellChanged(row, col);
}

void FlexGridModel::clearCells()
{
    m_cells.Empty();
    // A table with no rows or no columns has no index(0, 0) to report.
    if (m_cells.Rows > 0 && m_cells.Cols > 0)
        emit dataChanged(index(0, 0), index(m_cells.Rows - 1, m_cells.Cols - 1));
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    // Indexes beyond the current counts get no data.
    if (!index.isValid() || index.row() >= m_cells.Rows || index.column() >= m_cells.Cols)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_cells.Text(index.row(), index.column());
    case Qt::BackgroundRole: {
        const auto it = m_cells.BackColors.constFind(FlexGridCells::Key(index.row(), index.column()));
        if (it == m_cells.BackColors.constEnd())
            return {};
        // The stored 0x00BBGGRR value becomes a QColor through ToQColor.
        return QBrush(QtDialogService::ToQColor(static_cast<quint32>(it.value())));
    }
    case Qt::TextAlignmentRole: {
        const auto it = m_cells.Alignments.constFind(FlexGridCells::Key(index.row(), index.column()));
        if (it == m_cells.Alignments.constEnd())
            return {};
        // The alignment flags are returned as an int for TextAlignmentRole.
        return int(it.value());
    }
    default:
        return {};
    }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Editability is decided for the model as a whole, not cell by cell.
    return m_editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                      : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
