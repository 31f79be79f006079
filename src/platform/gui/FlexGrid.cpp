/*
 * A QTableView over its own FlexGridModel, with a delegate that works out each cell's shown
 * alignment and header colour and passes in-place editing on to FlexGridEditing. Every indexed
 * accessor checks its row and column first and throws VbError 9 outside the grid. Merged rows are
 * a set of row numbers that refreshMerges turns into table spans after each change of size, cells,
 * merged-row text, hidden column or fixed columns. Column alignments sit in a map that is pruned
 * on resize.
 */
#include "platform/gui/FlexGrid.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>

#include <cmath>

#include "platform/VbError.h"
#include "platform/gui/FlexGridEditing.h"
#include "platform/gui/QtDialogService.h"
#include "platform/gui/ScreenTwips.h"

namespace {

// Draws the fixed cells as header cells and gives a cell without an alignment of its own the
// alignment of its column.
class FlexGridDelegate : public QStyledItemDelegate
{
public:
    explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // Alignment always comes from ShownAlignment, so the cell's own, its column's and the
        // default meet only here; a fixed cell gets the button brush only when the model gives it
        // no background, so a colour set on it still shows.
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = m_grid->ShownAlignment(index.row(), index.column());
        if (m_grid->IsFixedCell(index.row(), index.column())
            && index.data(Qt::BackgroundRole).value<QBrush>().style() == Qt::NoBrush)
            option->backgroundBrush = m_grid->palette().button();
    }

public:
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Each editing step is handed the grid itself, so FlexGridEditing, a friend, works on the
        // grid's edit members.
        return FlexGridEditing::createEditor(*m_grid, parent, index);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        FlexGridEditing::setEditorData(*m_grid, editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        FlexGridEditing::setModelData(*m_grid, editor, index);
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        FlexGridEditing::destroyEditor(*m_grid, editor);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        // Returning true swallows the event, so a refused leave or a key already handled never
        // reaches the base filter's commit-and-close handling.
        if (FlexGridEditing::refuseLeave(*m_grid, editor, event)
            || FlexGridEditing::filterKey(*m_grid, editor, event))
            return true;
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    FlexGrid* m_grid;
};

} // namespace

FlexGrid::FlexGrid(QWidget* parent)
    : QTableView(parent), m_model(new FlexGridModel(this))
{
    setModel(m_model);
    setItemDelegate(new FlexGridDelegate(this));
    // selectionModel() exists only after setModel; each move of the current cell raises
    // RowColChange.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit RowColChange(); });
    QFont sheetFont(QStringLiteral("Arial"));
    sheetFont.setStyleHint(QFont::SansSerif);
    sheetFont.setPointSize(9);
    setFont(sheetFont);
    // Headings are cells of the fixed rows and columns, so Qt's own headers stay hidden.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A zero minimum lets setColWidth shrink a column to 0 pixels.
    horizontalHeader()->setMinimumSectionSize(0);
}

void FlexGrid::setRows(int rows)
{
    m_model->setRowCount(rows);
    // Marks on rows past the new count are dropped, so rows added back later start unmerged.
    m_mergeRows.removeIf([this](int row) { return row >= Rows(); });
    refreshMerges();
}

void FlexGrid::setCols(int cols)
{
    m_model->setColumnCount(cols);
    // Column alignments past the new count are dropped the same way.
    m_colAlignment.removeIf([this](QMap<int, Qt::Alignment>::iterator it) { return it.key() >= Cols(); });
    refreshMerges();
}

void FlexGrid::setCells(FlexGridCells cells)
{
    // New cells can change both sizes and any merged row's texts, so both prunings and a full span
    // rebuild follow.
    m_model->setCells(std::move(cells));
    m_mergeRows.removeIf([this](int row) { return row >= Rows(); });
    m_colAlignment.removeIf([this](QMap<int, Qt::Alignment>::iterator it) { return it.key() >= Cols(); });
    refreshMerges();
}

void FlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= Cols())
        throw VbError(VbError::SubscriptOutOfRange);
}

int FlexGrid::ColWidth(int col) const
{
    checkCol(col);
    // The view's pixel width is converted at the screen's horizontal resolution and rounded to the
    // nearest twip.
    return static_cast<int>(std::lround(ScreenTwips::FromPixelsX(columnWidth(col), this)));
}

void FlexGrid::setColWidth(int col, int twips)
{
    checkCol(col);
    setColumnWidth(col, ScreenTwips::ToPixelsX(qMax(0, twips), this));
}

int FlexGrid::TextWidthInCell(const QString& text) const
{
    // The item view draws a cell's text inside the focus frame's margin on either side, and the
    // grid line takes the last pixel of the column.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    // With a focus-frame margin of 1 the margins are 4 pixels, so an 80-pixel text with grid lines
    // needs 85 pixels; rounding up keeps the width from falling a part of a twip short.
    const int pixels = fontMetrics().horizontalAdvance(text) + margins + (showGrid() ? 1 : 0);
    return static_cast<int>(std::ceil(ScreenTwips::FromPixelsX(pixels, this)));
}

bool FlexGrid::ColHidden(int col) const
{
    checkCol(col);
    return isColumnHidden(col);
}

void FlexGrid::setColHidden(int col, bool hidden)
{
    checkCol(col);
    setColumnHidden(col, hidden);
    // Spans start at a run's first shown column, so hiding a column can move them.
    refreshMerges();
}

void FlexGrid::checkCell(int row, int col) const
{
    if (row < 0 || row >= Rows())
        throw VbError(VbError::SubscriptOutOfRange);
    checkCol(col);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    checkCell(row, col);
    return m_model->Cells().Text(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    checkCell(row, col);
    m_model->setText(row, col, text);
    // Only a merged row's text can change spans.
    if (m_mergeRows.contains(row))
        refreshMerges();
}

// Read back as the colour drawn: the bits past blue are not part of it.
qint32 FlexGrid::CellBackColor(int row, int col) const
{
    checkCell(row, col);
    // A cell with no stored colour reads 0, the grid's own.
    return m_model->Cells().BackColors.value(FlexGridCells::Key(row, col), 0) & 0x00FFFFFF;
}

void FlexGrid::setCellBackColor(int row, int col, qint32 color)
{
    checkCell(row, col);
    m_model->setBackColor(row, col, color);
}

Qt::Alignment FlexGrid::CellAlignment(int row, int col) const
{
    checkCell(row, col);
    return m_model->Cells().Alignments.value(FlexGridCells::Key(row, col));
}

void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    checkCell(row, col);
    m_model->setAlignment(row, col, alignment);
}

void FlexGrid::Clear()
{
    m_model->clearCells();
    refreshMerges();
}

void FlexGrid::setMergeRow(int row, bool merged)
{
    // The row is not checked: a mark outside the grid is kept, and refreshMerges skips it until
    // the grid reaches it.
    if (merged)
        m_mergeRows.insert(row);
    else
        m_mergeRows.remove(row);
    refreshMerges();
}

void FlexGrid::clearMergeRows()
{
    m_mergeRows.clear();
    refreshMerges();
}

// A run of equal texts becomes one span that starts at its first shown column, so a hidden
// column at the start of a run does not hide the merged cell.
void FlexGrid::refreshMerges()
{
    // Texts "A","A","A","B" with one fixed column: column 0 stays alone as fixed, columns 1 to 2
    // form one span, and column 3 stays single; were column 1 hidden, the run would start at
    // column 2 and be too short to span.
    clearSpans();
    for (int row : std::as_const(m_mergeRows)) {
        if (row < 0 || row >= Rows())
            continue;
        int col = 0;
        while (col < Cols()) {
            const QString text = TextMatrix(row, col);
            // The fixed columns never merge with value cells.
            const bool fixed = col < m_fixedCols;
            int end = col + 1;
            while (end < Cols() && (end < m_fixedCols) == fixed && TextMatrix(row, end) == text)
                ++end;
            int start = col;
            while (start < end && isColumnHidden(start))
                ++start;
            // Runs of one shown cell stay single, since clearSpans has already undone every span.
            if (end - start > 1)
                setSpan(row, start, 1, end - start);
            col = end;
        }
    }
}

// ---- Fixed cells, hidden rows and alignment of columns and cell ranges ----

void FlexGrid::setFixedRows(int rows)
{
    // Merges depend only on fixed columns, so fixed rows just repaint.
    m_fixedRows = qMax(0, rows);
    viewport()->update();
}

void FlexGrid::setFixedCols(int cols)
{
    m_fixedCols = qMax(0, cols);
    refreshMerges();
    viewport()->update();
}

void FlexGrid::checkRow(int row) const
{
    if (row < 0 || row >= Rows())
        throw VbError(VbError::SubscriptOutOfRange);
}

bool FlexGrid::RowHidden(int row) const
{
    checkRow(row);
    return isRowHidden(row);
}

void FlexGrid::setRowHidden(int row, bool hidden)
{
    checkRow(row);
    QTableView::setRowHidden(row, hidden);
}

Qt::Alignment FlexGrid::ColAlignment(int col) const
{
    checkCol(col);
    return m_colAlignment.value(col, DefaultAlignment);
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    // -1 stores the alignment for each column there is now; columns added later take the default,
    // and an empty alignment only clears the map.
    if (col == -1) {
        m_colAlignment.clear();
        if (alignment != Qt::Alignment())
            for (int c = 0; c < Cols(); ++c)
                m_colAlignment.insert(c, alignment);
    } else {
        checkCol(col);
        if (alignment == Qt::Alignment())
            m_colAlignment.remove(col);
        else
            m_colAlignment.insert(col, alignment);
    }
    viewport()->update();
}

void FlexGrid::setCellAlignment(int row1, int col1, int row2, int col2, Qt::Alignment alignment)
{
    // Corners may come in any order; each cell is checked as it is set.
    for (int r = qMin(row1, row2); r <= qMax(row1, row2); ++r)
        for (int c = qMin(col1, col2); c <= qMax(col1, col2); ++c)
            setCellAlignment(r, c, alignment);
}

Qt::Alignment FlexGrid::ShownAlignment(int row, int col) const
{
    checkCell(row, col);
    // A column set to AlignRight and a cell with no own alignment give AlignRight | AlignVCenter.
    Qt::Alignment shown = m_colAlignment.value(col, DefaultAlignment);
    const auto own = m_model->Cells().Alignments.constFind(FlexGridCells::Key(row, col));
    if (own != m_model->Cells().Alignments.constEnd())
        shown = own.value();
    // An alignment given only across still centres the text vertically.
    if (!(shown & Qt::AlignVertical_Mask))
        shown |= Qt::AlignVCenter;
    return shown;
}

int FlexGrid::TopRow() const
{
    // The row at the first pixel below the fixed band is the top one; where none lies there, the
    // first row after the fixed rows is taken, within the grid and not below 0, so an empty grid
    // gives 0.
    const int row = rowAt(fixedBandHeight());
    return row < 0 ? qMax(0, qMin(m_fixedRows, Rows() - 1)) : row;
}

// A hidden row gives its place to the next shown one.
void FlexGrid::setTopRow(int row)
{
    if (Rows() == 0)
        return;
    // Geometry is updated first so the scroll range covers rows added since the last layout.
    updateGeometries();
    // With 1 fixed row and 10 rows, 0 becomes 1 and 50 becomes 9; the last row is kept even when
    // hidden.
    int target = qBound(qMin(m_fixedRows, Rows() - 1), row, Rows() - 1);
    while (target < Rows() - 1 && isRowHidden(target))
        ++target;
    scrollBelowFixed(Qt::Vertical, target);
}

int FlexGrid::BottomRow() const
{
    if (Rows() == 0)
        return 0;
    // When the viewport's last pixel lies below the last row, rowAt finds none and the last row is
    // the bottom one.
    const int row = rowAt(viewport()->height() - 1);
    return row < 0 ? Rows() - 1 : row;
}
