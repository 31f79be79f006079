#include "platform/gui/FlexGrid.h"

#include <QHeaderView>

#include <cmath>

#include "platform/VbError.h"
#include "platform/gui/QtDialogService.h"
#include "platform/gui/ScreenTwips.h"

FlexGrid::FlexGrid(QWidget* parent)
    : QTableWidget(parent)
{
    // Headings are cells of the fixed rows and columns, so Qt's own headers stay hidden.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
}

void FlexGrid::setRows(int rows)
{
    setRowCount(qMax(0, rows));
}

void FlexGrid::setCols(int cols)
{
    setColumnCount(qMax(0, cols));
}

void FlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= columnCount())
        throw VbError(VbError::SubscriptOutOfRange);
}

int FlexGrid::ColWidth(int col) const
{
    checkCol(col);
    return static_cast<int>(std::lround(ScreenTwips::FromPixelsX(columnWidth(col), this)));
}

void FlexGrid::setColWidth(int col, int twips)
{
    checkCol(col);
    setColumnWidth(col, ScreenTwips::ToPixelsX(qMax(0, twips), this));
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
    refreshMerges();
}

void FlexGrid::checkCell(int row, int col) const
{
    if (row < 0 || row >= rowCount())
        throw VbError(VbError::SubscriptOutOfRange);
    checkCol(col);
}

QTableWidgetItem* FlexGrid::cell(int row, int col)
{
    checkCell(row, col);
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, col, it);
    }
    return it;
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    checkCell(row, col);
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    cell(row, col)->setText(text);
    if (m_mergeRows.contains(row))
        refreshMerges();
}

qint32 FlexGrid::CellBackColor(int row, int col) const
{
    checkCell(row, col);
    const QTableWidgetItem* it = item(row, col);
    if (!it || it->background().style() == Qt::NoBrush)
        return 0;
    return static_cast<qint32>(QtDialogService::FromQColor(it->background().color()));
}

void FlexGrid::setCellBackColor(int row, int col, qint32 color)
{
    QTableWidgetItem* it = cell(row, col);
    it->setBackground(color == 0 ? QBrush() : QBrush(QtDialogService::ToQColor(static_cast<quint32>(color))));
}

Qt::Alignment FlexGrid::CellAlignment(int row, int col) const
{
    checkCell(row, col);
    const QTableWidgetItem* it = item(row, col);
    return it ? Qt::Alignment(it->textAlignment()) : Qt::Alignment();
}

void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    cell(row, col)->setTextAlignment(alignment);
}

void FlexGrid::Clear()
{
    clearContents();
    refreshMerges();
}

void FlexGrid::setMergeRow(int row, bool merged)
{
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
    clearSpans();
    for (int row : std::as_const(m_mergeRows)) {
        if (row < 0 || row >= rowCount())
            continue;
        int col = 0;
        while (col < columnCount()) {
            const QString text = TextMatrix(row, col);
            int end = col + 1;
            while (end < columnCount() && TextMatrix(row, end) == text)
                ++end;
            int start = col;
            while (start < end && isColumnHidden(start))
                ++start;
            if (end - start > 1)
                setSpan(row, start, 1, end - start);
            col = end;
        }
    }
}
