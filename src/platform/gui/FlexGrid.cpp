#include "platform/gui/FlexGrid.h"

#include <QHeaderView>

#include <cmath>

#include "platform/VbError.h"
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
