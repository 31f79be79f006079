/*
 * Draws twips-based graph primitives on a QPaintDevice through one QPainter that stays open across
 * calls. Coordinates are divided by twips per pixel, which comes from the device's logical DPI,
 * with a fallback when there is no device or no DPI. Lines and dots are buffered and sent in
 * batches by flushLines: when the pen changes, before boxes, triangles, text, clears and page
 * breaks, and at EndDrawing. A font change drops the cached metrics and laid-out texts, so widths
 * and static texts are rebuilt for the new font.
 */
#include "view/PainterTarget.h"

#include <QFontMetricsF>
#include <algorithm>
#include <QPaintDevice>
#include <QPagedPaintDevice>
#include <QPolygonF>

#include "platform/Twips.h"
#include "platform/gui/QtDialogService.h"

namespace {

// Any style not listed, Solid included, draws a solid line.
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

PainterTarget::PainterTarget(QPaintDevice* device) : m_device(device)
{
    readResolution();
}

PainterTarget::~PainterTarget()
{
    EndDrawing();
}

void PainterTarget::setDevice(QPaintDevice* device)
{
    // Ending first sends the buffered lines to the old device. The resolution and the font caches
    // are rebuilt afterwards, because metrics and text layout depend on the device.
    EndDrawing();
    m_device = device;
    readResolution();
    fontChanged();
}

void PainterTarget::readResolution()
{
    // A missing device, or one that reports zero or negative DPI on either axis, uses
    // Twips::PerPixel() with no argument for both axes.
    const bool measured = m_device && m_device->logicalDpiX() > 0 && m_device->logicalDpiY() > 0;
    m_twipsPerPixelX = measured ? Twips::PerPixel(m_device->logicalDpiX()) : Twips::PerPixel();
    m_twipsPerPixelY = measured ? Twips::PerPixel(m_device->logicalDpiY()) : Twips::PerPixel();
}

float PainterTarget::ScaleWidth() const
{
    // Device pixels times twips per pixel, or 0 with no device.
    return m_device ? static_cast<float>(m_device->width() * TwipsPerPixelX()) : 0.0f;
}

float PainterTarget::ScaleHeight() const
{
    return m_device ? static_cast<float>(m_device->height() * TwipsPerPixelY()) : 0.0f;
}

// An empty device (a canvas not sized yet) measures as the screen does.
const QFontMetricsF& PainterTarget::metrics() const
{
    // Created lazily and dropped by fontChanged, so the first call after a font or device change
    // measures again.
    if (!m_metrics) {
        if (m_device && m_device->width() > 0 && m_device->height() > 0)
            m_metrics.emplace(m_font, m_device);
        else
            m_metrics.emplace(m_font);
    }
    return *m_metrics;
}

void PainterTarget::fontChanged()
{
    m_metrics.reset();
    m_texts.clear();
    m_painterHasFont = false;
}

void PainterTarget::setFont(const QFont& font)
{
    m_font = font;
    fontChanged();
}

void PainterTarget::setFontBold(bool v)
{
    m_font.setBold(v);
    fontChanged();
}

void PainterTarget::setFontSize(float v)
{
    m_font.setPointSizeF(v);
    fontChanged();
}

// Graphs print the same few texts many times (marks, labels): their layout is kept per text until
// the font or the device changes.
PainterTarget::LaidOutText& PainterTarget::laidOut(const QString& text) const
{
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        // The cache is emptied all at once when it reaches 512 texts. This bounds its size when
        // many different texts are drawn; entries are rebuilt on their next use.
        if (m_texts.size() >= 512)
            m_texts.clear();
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.setPerformanceHint(QStaticText::AggressiveCaching);
        // The width is measured once, in device pixels. The prepared flag stays false until
        // drawText prepares the text with the painter's transform.
        found = m_texts.insert(text, {staticText, metrics().horizontalAdvance(text), false});
    }
    return found.value();
}

float PainterTarget::TextWidth(const QString& text) const
{
    return static_cast<float>(laidOut(text).width * TwipsPerPixelX());
}

float PainterTarget::TextHeight(const QString&) const
{
    // The font's line height is used, so every text gets the same height.
    return static_cast<float>(metrics().height() * TwipsPerPixelY());
}

QPainter& PainterTarget::painter()
{
    // The painter opens only on a device with a non-zero size, and callers draw nothing while it
    // is inactive. On reopening, the resolution is read again and the pen and font are marked
    // unset, because a fresh painter starts with its defaults.
    if (!m_painter.isActive() && m_device && m_device->width() > 0 && m_device->height() > 0) {
        readResolution();
        m_painter.begin(m_device);
        m_penSet = false;
        m_painterHasFont = false;
    }
    return m_painter;
}

void PainterTarget::EndDrawing()
{
    // Buffered lines are drawn before end(), while the painter can still reach this device.
    flushLines();
    if (m_painter.isActive())
        m_painter.end();
    // The next painter that opens must have its pen set again.
    m_penSet = false;
}

QPointF PainterTarget::toDevice(float x, float y) const
{
    // For example, 1440 twips at 15 twips per pixel gives 96 pixels.
    return {x / m_twipsPerPixelX, y / m_twipsPerPixelY};
}

void PainterTarget::usePen(qint32 color)
{
    // The pen depends on colour, style and width. If none of these changed, the painter keeps its
    // pen and the buffered lines stay in one run.
    const PenKey key{color, DrawStyle(), DrawWidth()};
    if (m_penSet && key == m_penKey)
        return;
    // The buffered lines belong to the old pen, so they are drawn before the pen changes.
    flushLines();
    // A width of 0 or 1 twips becomes Qt's cosmetic pen.
    const qreal width = key.width <= 1 ? 0.0 : key.width; // 0: the one-pixel cosmetic pen
    m_painter.setPen(QPen(QtDialogService::ToQColor(static_cast<quint32>(color)), width, qtPenStyle(key.style),
                          Qt::FlatCap, Qt::MiterJoin));
    m_penKey = key;
    m_penSet = true;
}

// Runs of lines in one pen go to the painter together. Lines land on whole device pixels, as the
// original's did, so a line or dot that repeats the previous one's pixels is left out: in one pen
// it would change nothing. A solid line that goes on up or down the pixel column where the last
// one ended widens that one instead: a dense series crosses each column with many short lines.
void PainterTarget::flushLines()
{
    if (m_painter.isActive()) {
        if (!m_lines.empty())
            m_painter.drawLines(m_lines.data(), static_cast<int>(m_lines.size()));
        if (!m_points.empty())
            m_painter.drawPoints(m_points.data(), static_cast<int>(m_points.size()));
    }
    // The buffers are emptied even when no painter is active, so lines held by a closed painter
    // are dropped rather than drawn later. The column run also ends here.
    m_lines.clear();
    m_points.clear();
    m_columnRun = false;
}

void PainterTarget::Line(float x1, float y1, float x2, float y2, std::optional<qint32> color)
{
    QPainter& p = painter();
    if (!p.isActive())
        return;
    usePen(color.value_or(ForeColor()));
    const QPoint a = toDevice(x1, y1).toPoint();
    const QPoint b = toDevice(x2, y2).toPoint();
    // A line continues a column only if it starts on the pixel where the previous line ended and
    // that previous line started or extended a run.
    const bool continues = m_columnRun && a == m_lineEnd;
    m_lineEnd = b;
    // A line of zero pixel length becomes a dot, and a dot that repeats the last one is skipped.
    if (a == b) {
        if (m_points.empty() || m_points.back() != a)
            m_points.push_back(a);
        return;
    }
    if (a.x() == b.x() && continues) {
        // The widened line takes both its end pixels: the series reaches both.
        m_columnTop = std::min(m_columnTop, b.y());
        m_columnBottom = std::max(m_columnBottom, b.y());
        // For example, a line (10,5)-(10,8) gives top 5 and bottom 8. A next line (10,8)-(10,3)
        // lowers the top to 3, and the stored line becomes (10,3)-(10,9).
        m_lines.back().setLine(a.x(), m_columnTop, a.x(), m_columnBottom + 1);
        return;
    }
    // A line identical to the last buffered one is skipped.
    if (m_lines.empty() || m_lines.back() != QLine(a, b))
        m_lines.emplace_back(a, b);
    // Only a solid vertical line starts a column run; slanted lines and other styles are always
    // kept as separate lines.
    m_columnRun = a.x() == b.x() && DrawStyle() == Solid;
    m_columnTop = std::min(a.y(), b.y());
    m_columnBottom = std::max(a.y(), b.y());
}

void PainterTarget::Box(float x1, float y1, float x2, float y2, std::optional<qint32> color)
{
    QPainter& p = painter();
    if (!p.isActive())
        return;
    usePen(color.value_or(ForeColor()));
    // Buffered lines are drawn first, so the rectangle comes after them in drawing order.
    flushLines();
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized());
}

void PainterTarget::Triangle(const std::array<QPointF, 3>& corners)
{
    QPainter& p = painter();
    if (!p.isActive())
        return;
    usePen(ForeColor());
    flushLines();
    if (FillStyle() == FillTransparent)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(QtDialogService::ToQColor(static_cast<quint32>(FillColor())));
    QPolygonF polygon;
    for (const QPointF& c : corners)
        polygon << toDevice(static_cast<float>(c.x()), static_cast<float>(c.y()));
    p.drawPolygon(polygon);
    // The brush is cleared so that no later shape inherits this fill.
    p.setBrush(Qt::NoBrush);
}

void PainterTarget::drawText(float x, float y, const QString& text)
{
    QPainter& p = painter();
    if (!p.isActive())
        return;
    usePen(ForeColor());
    flushLines();
    // The font is handed to the painter once, until fontChanged runs or the painter reopens.
    if (!m_painterHasFont) {
        p.setFont(m_font);
        m_painterHasFont = true;
    }
    LaidOutText& laid = laidOut(text);
    // Preparing the text with the painter's transform and the font lets QStaticText reuse the
    // layout on every later draw of the same text.
    if (!laid.prepared) {
        laid.text.prepare(p.transform(), m_font);
        laid.prepared = true;
    }
    p.drawStaticText(toDevice(x, y), laid.text);
}

void PainterTarget::clear()
{
    QPainter& p = painter();
    if (!p.isActive())
        return;
    flushLines();
    const QPainter::CompositionMode mode = p.compositionMode();
    // Source composition writes the back colour over every pixel, transparent ones included,
    // instead of blending it. The previous mode is restored afterwards.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(0, 0, m_device->width(), m_device->height()),
               QtDialogService::ToQColor(static_cast<quint32>(BackColor())));
    p.setCompositionMode(mode);
}

void PainterTarget::newPage()
{
    auto* paged = dynamic_cast<QPagedPaintDevice*>(m_device);
    // A device that is not paged ignores the call.
    if (!paged)
        return;
    // painter() opens the painter if needed, so the buffered lines reach the current page before
    // the break.
    painter();
    flushLines();
    paged->newPage();
}
