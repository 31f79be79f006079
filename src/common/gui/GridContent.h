#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QVector>

#include "platform/gui/FlexGridModel.h"

class FlexGrid;

// A table built apart from any grid and then shown in one step: cell texts, back colours, marked
// cells, column alignment and hiding, the row to scroll to, and the time each row stands for. The
// data view's table and the trend detail window build their tables this way.
class GridContent
{
public:
    static constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;
    static constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;

    GridContent(int rows = 0, int cols = 0) { setCols(cols); setRows(rows); }

    int Rows() const { return m_cells.Rows; }
    // Rows beyond the new count are dropped with their colours and marks.
    void setRows(int rows);
    int Cols() const { return m_cells.Cols; }
    // Changing the column count empties the table.
    void setCols(int cols);

    // A cell outside the table throws VbError 9.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // 0x00BBGGRR; 0 is no colour of its own.
    qint32 CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, qint32 color);
    // A marked cell is shown left-aligned.
    bool CellMarked(int row, int col) const;
    void setCellMarked(int row, int col, bool marked);
    // Cells that carry a colour of their own, row by row.
    QVector<QPair<int, int>> ColouredCells() const;
    QVector<QPair<int, int>> MarkedCells() const;

    bool ColHidden(int col) const;
    void setColHidden(int col, bool hidden);
    Qt::Alignment ColAlignment(int col) const;
    // -1 sets every column.
    void setColAlignment(int col, Qt::Alignment alignment);
    // The title row is centred across every column when set.
    bool TitleCentred = false;

    // The row the shown grid brings to the middle of its view (-1: the view starts at the top).
    int ScrollRow = -1;

    // The time a row stands for (invalid for a row without one).
    QDateTime RowTime(int row) const;
    void setRowTime(int row, const QDateTime& time);

    // Texts and colours in the form a grid takes them.
    const FlexGridCells& Cells() const { return m_cells; }

private:
    void checkCell(int row, int col) const;
    void checkCol(int col) const;
    static QVector<QPair<int, int>> cellsOf(QVector<qint64> keys);

    FlexGridCells m_cells;
    QSet<qint64> m_marks;
    QVector<bool> m_hidden;
    QVector<Qt::Alignment> m_alignment;
    QVector<QDateTime> m_times;
};

// Shows `content` in `grid` at once: the grid is emptied and takes the content's size, texts,
// colours, alignment (marked cells left-aligned) and hidden columns, then scrolls so that the
// content's scroll row sits in the middle of the view (half rows going to the even row).
void ShowGridContent(FlexGrid& grid, const GridContent& content);
// Scrolls `row` to the middle of the grid's view as it is sized now.
void ScrollRowToMiddle(FlexGrid& grid, int row);
