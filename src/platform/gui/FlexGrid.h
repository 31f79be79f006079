#pragma once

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

private:
    void checkCol(int col) const;
};
