#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/gui/FlexGrid.h"

// The fixed rows stay at the top and the fixed columns at the left while the other cells scroll under
// them. The table view knows a single scroll offset per direction, so the fixed bands are drawn by
// further passes of its own painting with the offset of the frozen direction set back to nought, and
// points over the bands are shifted by that offset to find their cells. No widget per band is needed:
// widths, heights, hidden rows and columns, merges, colours and selection are the view's own.

namespace {

// The scroll offsets of the frozen directions are nought while it lives. The headers are hidden, so
// moving their offsets repaints nothing.
class FrozenOffsets
{
public:
    FrozenOffsets(QHeaderView* across, QHeaderView* down, bool frozenCols, bool frozenRows)
        : m_across(frozenCols ? across : nullptr), m_down(frozenRows ? down : nullptr),
          m_acrossOffset(across->offset()), m_downOffset(down->offset())
    {
        if (m_across)
            m_across->setOffset(0);
        if (m_down)
            m_down->setOffset(0);
    }
    ~FrozenOffsets()
    {
        if (m_across)
            m_across->setOffset(m_acrossOffset);
        if (m_down)
            m_down->setOffset(m_downOffset);
    }
    FrozenOffsets(const FrozenOffsets&) = delete;
    FrozenOffsets& operator=(const FrozenOffsets&) = delete;

private:
    QHeaderView* m_across;
    QHeaderView* m_down;
    int m_acrossOffset;
    int m_downOffset;
};

} // namespace

int FlexGrid::fixedBandHeight() const
{
    int height = 0;
    for (int row = 0; row < qMin(m_fixedRows, Rows()); ++row)
        height += rowHeight(row);
    return height;
}

int FlexGrid::fixedBandWidth() const
{
    int width = 0;
    for (int col = 0; col < qMin(m_fixedCols, Cols()); ++col)
        width += columnWidth(col);
    return width;
}

QRegion FlexGrid::fixedBands() const
{
    const QRect shown = viewport()->rect();
    QRegion bands;
    if (const int height = fixedBandHeight(); height > 0)
        bands |= QRect(0, 0, shown.width(), height);
    if (const int width = fixedBandWidth(); width > 0)
        bands |= QRect(0, 0, width, shown.height());
    return bands & shown;
}

QPoint FlexGrid::scrolledPoint(QPoint point) const
{
    if (point.y() < fixedBandHeight())
        point.ry() -= verticalOffset();
    if (point.x() < fixedBandWidth())
        point.rx() -= horizontalOffset();
    return point;
}

int FlexGrid::shownRowAt(int y) const
{
    return rowAt(y < fixedBandHeight() ? y - verticalOffset() : y);
}

int FlexGrid::shownColumnAt(int x) const
{
    return columnAt(x < fixedBandWidth() ? x - horizontalOffset() : x);
}

QRect FlexGrid::visualRect(const QModelIndex& index) const
{
    QRect rect = QTableView::visualRect(index);
    if (rect.isNull())
        return rect;
    // Merges never join fixed and scrolling columns, so a merged cell moves as its first cell does.
    if (index.row() < m_fixedRows)
        rect.translate(0, verticalOffset());
    if (index.column() < m_fixedCols)
        rect.translate(horizontalOffset(), 0);
    return rect;
}

QModelIndex FlexGrid::indexAt(const QPoint& point) const
{
    return QTableView::indexAt(scrolledPoint(point));
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const bool fixedRow = index.row() < m_fixedRows;
    const bool fixedCol = index.column() < m_fixedCols;
    const int down = verticalScrollBar()->value();
    const int across = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (fixedRow)
        verticalScrollBar()->setValue(down);
    if (fixedCol)
        horizontalScrollBar()->setValue(across);
    const QRect scrolled = QTableView::visualRect(index);
    if (scrolled.isNull())
        return;
    if (!fixedRow && scrolled.top() < fixedBandHeight())
        scrollBelowFixed(Qt::Vertical, index.row());
    if (!fixedCol && scrolled.left() < fixedBandWidth())
        scrollBelowFixed(Qt::Horizontal, index.column());
}

void FlexGrid::scrollBelowFixed(Qt::Orientation orientation, int section)
{
    const bool down = orientation == Qt::Vertical;
    QHeaderView* header = down ? verticalHeader() : horizontalHeader();
    QScrollBar* bar = down ? verticalScrollBar() : horizontalScrollBar();
    const int wanted = qMax(0, header->sectionPosition(section) - (down ? fixedBandHeight() : fixedBandWidth()));
    if ((down ? verticalScrollMode() : horizontalScrollMode()) == ScrollPerPixel) {
        bar->setValue(wanted);
        return;
    }
    // Scrolling by rows or columns counts the shown ones only.
    const int first = qMax(0, header->visualIndexAt(wanted - header->offset()));
    int shown = first;
    if (header->sectionsHidden())
        for (int visual = 0; visual < first; ++visual)
            shown -= header->isSectionHidden(header->logicalIndex(visual)) ? 1 : 0;
    bar->setValue(shown);
}

void FlexGrid::paintEvent(QPaintEvent* event)
{
    const int height = fixedBandHeight();
    const int width = fixedBandWidth();
    // Not scrolled, the fixed cells are in place already.
    if ((height == 0 || verticalOffset() == 0) && (width == 0 || horizontalOffset() == 0)) {
        QTableView::paintEvent(event);
        return;
    }
    executeDelayedItemsLayout();
    const QRect shown = viewport()->rect();
    const QRegion corner = QRect(0, 0, width, height) & shown;
    const QRegion top = (QRegion(QRect(0, 0, shown.width(), height)) & shown) - corner;
    const QRegion left = (QRegion(QRect(0, 0, width, shown.height())) & shown) - corner;
    const QRegion dirty = event->region();
    // Cells drawn whole may reach into a band; each band is drawn after what may reach into it.
    paintPass(dirty - top - left - corner, false, false);
    paintPass(dirty & top, true, false);
    paintPass(dirty & left, false, true);
    paintPass(dirty & corner, true, true);
}

void FlexGrid::paintPass(const QRegion& region, bool frozenRows, bool frozenCols)
{
    if (region.isEmpty())
        return;
    if (frozenRows || frozenCols) {
        QPainter painter(viewport());
        const QBrush background = viewport()->palette().brush(viewport()->backgroundRole());
        for (const QRect& rect : region)
            painter.fillRect(rect, background);
    }
    const FrozenOffsets frozen(horizontalHeader(), verticalHeader(), frozenCols, frozenRows);
    QPaintEvent pass(region);
    QTableView::paintEvent(&pass);
}

void FlexGrid::scrollContentsBy(int dx, int dy)
{
    const QPoint before(horizontalOffset(), verticalOffset());
    QTableView::scrollContentsBy(dx, dy);
    // The view moved the bands' pixels along with the cells: the bands, and the cells that took the
    // moved pixels, are drawn again.
    const QPoint moved = before - QPoint(horizontalOffset(), verticalOffset());
    const QRegion bands = fixedBands();
    if (!bands.isEmpty() && !moved.isNull())
        viewport()->update(bands | bands.translated(moved));
}

QRegion FlexGrid::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region = QTableView::visualRegionForSelection(selection);
    if (!selection.isEmpty())
        region |= fixedBands();
    return region;
}
