/*
 * Draws the four event pointer pictures on demand: each call paints a new 32×32 transparent pixmap
 * with antialiasing, first an optional small grid, then the badge over it. Alarm0 and AlarmG get
 * the triangle badge, Interval0 and IntervalG the round one, and the G pair adds the grid.
 */
#include "app/data/EventPointers.h"

#include <QPainter>
#include <QPainterPath>

namespace EventPointers {

namespace {

constexpr int kSize = 32;
const QColor kAlarm(0xd3, 0x2f, 0x2f);
const QColor kMode(0x15, 0x65, 0xc0);
// 17 pixels from 7.5 puts the badge's centre at 16, the pixmap's centre and the pointer's hot
// spot.
const QRectF kBadge(7.5, 7.5, 17, 17);

// A small table behind the badge: the pointer of a table cell.
void drawCells(QPainter& p)
{
    // Coordinates ending in .5 put 1-pixel lines on pixel centres, so they stay sharp under
    // antialiasing; two lines each way make a three-by-three grid.
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 4.5, 29, 23));
    for (const qreal y : {12.5, 19.5})
        p.drawLine(QPointF(1.5, y), QPointF(30.5, y));
    for (const qreal x : {11.5, 21.5})
        p.drawLine(QPointF(x, 4.5), QPointF(x, 27.5));
}

// A warning triangle with "!" for the alarm kinds, a round "M" for a mode change.
void drawBadge(QPainter& p, bool alarm)
{
    const QRectF& box = kBadge;
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(alarm ? kAlarm : kMode);
    if (alarm) {
        QPainterPath triangle;
        triangle.moveTo(box.center().x(), box.top());
        triangle.lineTo(box.right(), box.bottom());
        triangle.lineTo(box.left(), box.bottom());
        triangle.closeSubpath();
        p.drawPath(triangle);
        p.setPen(QPen(Qt::white, 2));
        // The stroke of the "!" runs from 6 below the apex to 5 above the base, and its dot sits 2
        // above the base.
        p.drawLine(QPointF(box.center().x(), box.top() + 6), QPointF(box.center().x(), box.bottom() - 5));
        p.drawPoint(QPointF(box.center().x(), box.bottom() - 2));
    } else {
        p.drawEllipse(box);
        p.setPen(QPen(Qt::white, 1.6));
        // With the badge spanning 7.5 to 24.5, the M spans 12 to 20 both ways and its middle
        // vertex sits at (16, 17).
        const qreal l = box.left() + 4.5, r = box.right() - 4.5, t = box.top() + 4.5, b = box.bottom() - 4.5;
        const QPointF m[] = {{l, b}, {l, t}, {box.center().x(), box.center().y() + 1}, {r, t}, {r, b}};
        p.drawPolyline(m, 5);
    }
}

QPixmap draw(bool alarm, bool cell)
{
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (cell)
        drawCells(p);
    drawBadge(p, alarm);
    return pm;
}

} // namespace

QPixmap Alarm0()
{
    return draw(true, false);
}

QPixmap Interval0()
{
    return draw(false, false);
}

QPixmap AlarmG()
{
    return draw(true, true);
}

QPixmap IntervalG()
{
    return draw(false, true);
}

} // namespace EventPointers
