#pragma once

#include <QFont>
#include <QPainter>
#include <QPen>

#include "view/TwipsTarget.h"

class QPaintDevice;

// A twips drawing target over QPainter on any paint device: the graph's canvas image, a QImage, a
// printer or a PDF writer. Twips map to device pixels by the device's logical resolution, so a font
// of n points is 20 x n twips high on every device. The painter opens at the first primitive and
// stays open until EndDrawing (or until the device changes).
class PainterTarget : public TwipsTarget
{
public:
    explicit PainterTarget(QPaintDevice* device = nullptr);
    ~PainterTarget() override;

    PainterTarget(const PainterTarget&) = delete;
    PainterTarget& operator=(const PainterTarget&) = delete;

    QPaintDevice* Device() const { return m_device; }
    // The device is not owned; any open drawing on the previous one is ended first.
    void setDevice(QPaintDevice* device);

    bool IsPrinter() const override { return m_printer; }
    void setPrinter(bool printer) { m_printer = printer; }

    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;

    float ScaleWidth() const override;
    float ScaleHeight() const override;
    float TextWidth(const QString& text) const override;
    float TextHeight(const QString& text) const override;

    void Line(float x1, float y1, float x2, float y2, std::optional<qint32> color = std::nullopt) override;
    void Box(float x1, float y1, float x2, float y2, std::optional<qint32> color = std::nullopt) override;
    void Triangle(const std::array<QPointF, 3>& corners) override;

    const QFont& Font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    bool FontBold() const override { return m_font.bold(); }
    void setFontBold(bool v) override { m_font.setBold(v); }
    float FontSize() const override { return static_cast<float>(m_font.pointSizeF()); }
    void setFontSize(float v) override { m_font.setPointSizeF(v); }

    void EndDrawing() override;

protected:
    void drawText(float x, float y, const QString& text) override;
    void clear() override;

private:
    QPainter& painter();
    void usePen(qint32 color);
    QPointF toDevice(float x, float y) const;

    QPaintDevice* m_device;
    bool m_printer = false;
    QFont m_font;
    QPainter m_painter;
    // The pen last handed to the painter, so a run of lines in one colour sets it once.
    QPen m_pen;
    bool m_penSet = false;
};
