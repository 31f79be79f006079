#pragma once

#include <QList>
#include <QStringList>

// The cell texts of a property sheet: its number of columns and its rows, row 0 the header. Each
// row lists its cells from column 0; cells after the listed ones stay empty.
struct SheetRows
{
    int Cols = 2;
    QList<QStringList> Rows;
};
