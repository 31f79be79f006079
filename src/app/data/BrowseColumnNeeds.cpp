#include "app/data/BrowseColumnNeeds.h"

#include <QFontMetrics>
#include <QSet>

#include <algorithm>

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
    // column of a trend holds many thousand dates or readings but few such shapes. The shape is
    // made in one buffer, so a text already seen costs no allocation.
    const QFontMetrics metrics = table.fontMetrics();
    const QChar digit = widestDigit(metrics);
    const FlexGridCells& cells = table.Cells();
    std::vector<int> needs(size_t(qMax(0, table.Cols())), 0);
    if (cells.Texts.isEmpty())
        return needs;
    QString shape;
    for (int c = 0; c < cells.Cols; ++c) {
        QSet<QString> shapes;
        QString widest;
        int widestPixels = -1;
        for (int r = 0; r < cells.Rows; ++r) {
            const QString& text = cells.Texts[cells.Index(r, c)];
            if (std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.isSpace(); }))
                continue;
            shape.resize(text.size());
            for (qsizetype i = 0; i < text.size(); ++i)
                shape[i] = text[i].isDigit() ? digit : text[i];
            if (shapes.contains(shape))
                continue;
            const int pixels = metrics.horizontalAdvance(shape);
            if (pixels > widestPixels) {
                widestPixels = pixels;
                widest = shape;
                widest.detach();
            }
            shapes.insert(QString(shape.constData(), shape.size()));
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
