#pragma once

#include <QVariantList>

class FlexGrid;

// Writes `values` into consecutive cells of one row from `firstCol` on, dropping what falls past
// the last column; with `fill` the last value written (the empty text when none was) is repeated to
// the end of the row. Each value becomes its text as VariantText writes it. Only cell texts change.
// A row or first column outside the grid throws VbError 9, a last column past 32767 VbError 6; the
// cells before the failing one stay written.
void SetGridRow(FlexGrid& grid, qint32 row, qint16 firstCol, bool fill, const QVariantList& values);
