#include "app/data/BrowseColumnNeeds.h"

#include <QFontMetrics>
#include <QSet>

#include "platform/gui/FlexGrid.h"

namespace {

// The digit the grid's font draws widest (in most fonts they share one width).
QChar widestDigit(const QFontMetrics& metrics)
{
    QChar widest = u'0';
    for (char16_t d = u'1'; d <= u'9'; ++d)
        if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(widest))
            widest = QChar(d);
    return widest;
}

} // namespace

std::vector<int> BrowseColumnNeeds(const FlexGrid& table)
{
    // Texts that differ only in their digits are measured once, with every digit the widest: a
    // column of a trend holds many thousand dates or readings but few such shapes.
    const QFontMetrics metrics = table.fontMetrics();
    const QChar digit = widestDigit(metrics);
    const FlexGridCells& cells = table.Cells();
    std::vector<int> needs(size_t(qMax(0, table.Cols())), 0);
    for (int c = 0; c < cells.Cols; ++c) {
        QSet<QString> shapes;
        QString widest;
        int widestPixels = -1;
        for (int r = 0; r < cells.Rows; ++r) {
            QString shape = cells.Text(r, c);
            if (shape.trimmed().isEmpty())
                continue;
            for (QChar& ch : shape)
                if (ch.isDigit())
                    ch = digit;
            if (shapes.contains(shape))
                continue;
            const int pixels = metrics.horizontalAdvance(shape);
            if (pixels > widestPixels) {
                widestPixels = pixels;
                widest = shape;
            }
            shapes.insert(shape);
        }
        if (!widest.isEmpty())
            needs[size_t(c)] = table.TextWidthInCell(widest);
    }
    return needs;
}

BrowseColumns BrowseColumnsOf(const FlexGrid& table, const std::vector<int>& needs)
{
    BrowseColumns columns(size_t(qMax(0, table.Cols())));
    for (int c = 0; c < table.Cols(); ++c) {
        BrowseColumn& column = columns[size_t(c)];
        column.Width = table.ColWidth(c);
        column.Hidden = table.ColHidden(c);
        column.Needs = size_t(c) < needs.size() ? needs[size_t(c)] : 0;
    }
    return columns;
}
