/*
 * Fills one grid row from a list of values, clipping at the grid's last column.
 */
#include "common/gui/SetGridRow.h"

#include "common/VariantText.h"
#include "platform/VbError.h"
#include "platform/gui/FlexGrid.h"

void SetGridRow(FlexGrid& grid, qint32 row, qint16 firstCol, bool fill, const QVariantList& values)
{
    // Column numbers are 16-bit.
    const qint64 wanted = qint64(firstCol) + values.size() - 1;
    // The sum is taken in 64 bits so it cannot wrap. First column 32767 with two values gives
    // 32768 and overflows; an empty list gives firstCol - 1 and writes nothing.
    if (wanted > 32767)
        throw VbError(VbError::Overflow);
    int last = static_cast<int>(wanted);
    if (last >= grid.Cols())
        last = grid.Cols() - 1;
    QString lastText;
    int col = firstCol;
    for (; col <= last; ++col) {
        lastText = VariantText(values[col - firstCol]);
        grid.setTextMatrix(row, col, lastText);
    }
    if (!fill)
        return;
    // An empty row fills with the empty text.
    for (; col < grid.Cols(); ++col)
        grid.setTextMatrix(row, col, lastText);
}
