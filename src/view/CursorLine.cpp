/*
 * A cursor line widget that draws one centred vertical line and ignores the mouse.
 */
#include "view/CursorLine.h"

#include <QPainter>

CursorLine::CursorLine(QWidget* parent) : QFrame(parent)
{
    // Mouse events pass through to the canvas under the line.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CursorLine::setLineStyle(int style)
{
    // Setting the same style again skips the repaint.
    if (style == m_style)
        return;
    m_style = style;
    update();
}

void CursorLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setWidth(1);
    pen.setStyle(m_style == 3 ? Qt::DotLine : Qt::SolidLine);
    p.setPen(pen);
    const int x = width() / 2;
    p.drawLine(x, 0, x, height() - 1);
}
