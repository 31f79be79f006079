#pragma once

#include <QSet>
#include <QTableWidget>

// The grid every table and property sheet of the program uses: a table whose cells, fixed
// ones included, are addressed by row and column from 0, with widths in twips.
class FlexGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);

    // Width of a column in twips. A column outside the grid throws VbError 9.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    bool ColHidden(int col) const;
    void setColHidden(int col, bool hidden);

    // Cells; a cell outside the grid throws VbError 9.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Background colour of one cell as a colour number (0x00BBGGRR); 0 is the grid's own.
    qint32 CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, qint32 color);
    Qt::Alignment CellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    // Empties every cell: texts, colours and alignments.
    void Clear();

    // In a merged row, neighbouring cells with the same text are shown as one cell.
    bool MergeRow(int row) const { return m_mergeRows.contains(row); }
    void setMergeRow(int row, bool merged);
    // No merged row.
    void clearMergeRows();

private:
    void checkCol(int col) const;
    void checkCell(int row, int col) const;
    QTableWidgetItem* cell(int row, int col);
    void refreshMerges();

    QSet<int> m_mergeRows;
};
