#include "view/PainterTarget.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPolygonF>

#include "platform/Twips.h"
#include "platform/gui/QtDialogService.h"

namespace {

Qt::PenStyle qtPenStyle(int drawStyle)
{
    switch (drawStyle) {
    case TwipsTarget::Dash: return Qt::DashLine;
    case TwipsTarget::Dot: return Qt::DotLine;
    case TwipsTarget::DashDot: return Qt::DashDotLine;
    case TwipsTarget::DashDotDot: return Qt::DashDotDotLine;
    case TwipsTarget::Invisible: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

} // namespace

PainterTarget::PainterTarget(QPaintDevice* device) : m_device(device) {}

PainterTarget::~PainterTarget()
{
    EndDrawing();
}

void PainterTarget::setDevice(QPaintDevice* device)
{
    EndDrawing();
    m_device = device;
}

double PainterTarget::TwipsPerPixelX() const
{
    return m_device && m_device->logicalDpiX() > 0 ? Twips::PerPixel(m_device->logicalDpiX()) : Twips::PerPixel();
}

double PainterTarget::TwipsPerPixelY() const
{
    return m_device && m_device->logicalDpiY() > 0 ? Twips::PerPixel(m_device->logicalDpiY()) : Twips::PerPixel();
}

float PainterTarget::ScaleWidth() const
{
    return m_device ? static_cast<float>(m_device->width() * TwipsPerPixelX()) : 0.0f;
}

float PainterTarget::ScaleHeight() const
{
    return m_device ? static_cast<float>(m_device->height() * TwipsPerPixelY()) : 0.0f;
}

float PainterTarget::TextWidth(const QString& text) const
{
    const QFontMetricsF metrics = m_device ? QFontMetricsF(m_font, m_device) : QFontMetricsF(m_font);
    return static_cast<float>(metrics.horizontalAdvance(text) * TwipsPerPixelX());
}

float PainterTarget::TextHeight(const QString&) const
{
    const QFontMetricsF metrics = m_device ? QFontMetricsF(m_font, m_device) : QFontMetricsF(m_font);
    return static_cast<float>(metrics.height() * TwipsPerPixelY());
}

QPainter& PainterTarget::painter()
{
    if (!m_painter.isActive() && m_device && m_device->width() > 0 && m_device->height() > 0) {
        m_painter.begin(m_device);
        m_penSet = false;
    }
    return m_painter;
}

void PainterTarget::EndDrawing()
{
    if (m_painter.isActive())
        m_painter.end();
    m_penSet = false;
}

QPointF PainterTarget::toDevice(float x, float y) const
{
    return {x / TwipsPerPixelX(), y / TwipsPerPixelY()};
}

void PainterTarget::usePen(qint32 color)
{
    const QColor qc = QtDialogService::ToQColor(static_cast<quint32>(color));
    const Qt::PenStyle style = qtPenStyle(DrawStyle());
    const qreal width = DrawWidth() <= 1 ? 0.0 : DrawWidth(); // 0: the one-pixel cosmetic pen
    if (m_penSet && m_pen.color() == qc && m_pen.style() == style && m_pen.widthF() == width)
        return;
    m_pen = QPen(qc, width, style, Qt::FlatCap, Qt::MiterJoin);
    m_painter.setPen(m_pen);
    m_penSet = true;
}

void PainterTarget::Line(float x1, float y1, float x2, float y2, std::optional<qint32> color)
{
    QPainter& p = painter();
    if (!p.isActive())
        return;
    usePen(color.value_or(ForeColor()));
    const QPointF a = toDevice(x1, y1);
    const QPointF b = toDevice(x2, y2);
    if (a == b)
        p.drawPoint(a);
    else
        p.drawLine(a, b);
}

void PainterTarget::Box(float x1, float y1, float x2, float y2, std::optional<qint32> color)
{
    QPainter& p = painter();
    if (!p.isActive())
        return;
    usePen(color.value_or(ForeColor()));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized());
}

void PainterTarget::Triangle(const std::array<QPointF, 3>& corners)
{
    QPainter& p = painter();
    if (!p.isActive())
        return;
    usePen(ForeColor());
    if (FillStyle() == FillTransparent)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(QtDialogService::ToQColor(static_cast<quint32>(FillColor())));
    QPolygonF polygon;
    for (const QPointF& c : corners)
        polygon << toDevice(static_cast<float>(c.x()), static_cast<float>(c.y()));
    p.drawPolygon(polygon);
    p.setBrush(Qt::NoBrush);
}

void PainterTarget::drawText(float x, float y, const QString& text)
{
    QPainter& p = painter();
    if (!p.isActive())
        return;
    usePen(ForeColor());
    p.setFont(m_font);
    const QFontMetricsF metrics(m_font, m_device);
    p.drawText(toDevice(x, y) + QPointF(0, metrics.ascent()), text);
}

void PainterTarget::clear()
{
    QPainter& p = painter();
    if (!p.isActive())
        return;
    const QPainter::CompositionMode mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(0, 0, m_device->width(), m_device->height()),
               QtDialogService::ToQColor(static_cast<quint32>(BackColor())));
    p.setCompositionMode(mode);
}
