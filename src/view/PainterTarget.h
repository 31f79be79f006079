#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <QPainter>
#include <QLine>
#include <QPen>
#include <vector>

#include "view/TwipsTarget.h"

class QPaintDevice;

// A twips drawing target over QPainter on any paint device: the graph's canvas image, a QImage, a
// printer or a PDF writer. Twips map to device pixels by the device's logical resolution, so a font
// of n points is 20 x n twips high on every device. The painter opens at the first primitive and
// stays open until EndDrawing (or until the device changes); lines are held back and drawn in runs
// of one pen, so what they show is complete after EndDrawing.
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

    double TwipsPerPixelX() const { return m_twipsPerPixelX; }
    double TwipsPerPixelY() const { return m_twipsPerPixelY; }

    float ScaleWidth() const override;
    float ScaleHeight() const override;
    float TextWidth(const QString& text) const override;
    float TextHeight(const QString& text) const override;

    void Line(float x1, float y1, float x2, float y2, std::optional<qint32> color = std::nullopt) override;
    void Box(float x1, float y1, float x2, float y2, std::optional<qint32> color = std::nullopt) override;
    void Triangle(const std::array<QPointF, 3>& corners) override;

    const QFont& Font() const { return m_font; }
    void setFont(const QFont& font);
    bool FontBold() const override { return m_font.bold(); }
    void setFontBold(bool v) override;
    float FontSize() const override { return static_cast<float>(m_font.pointSizeF()); }
    void setFontSize(float v) override;

    void EndDrawing() override;

protected:
    void drawText(float x, float y, const QString& text) override;
    void clear() override;
    // A paged device (a printer) goes on to its next page; the lines held back go to the old one.
    void newPage() override;
    // The painter on the device, opened on first use; a page canvas that starts a new page flushes
    // the lines held back first.
    QPainter& painter();
    void flushLines();

private:
    const QFontMetricsF& metrics() const;
    struct LaidOutText
    {
        QStaticText text;
        qreal width;
        bool prepared;
    };
    LaidOutText& laidOut(const QString& text) const;
    void fontChanged();
    void usePen(qint32 color);
    void readResolution();
    QPointF toDevice(float x, float y) const;

    QPaintDevice* m_device;
    bool m_printer = false;
    QFont m_font;
    // The font's metrics on the device, and whether the open painter has the font, until either changes.
    mutable std::optional<QFontMetricsF> m_metrics;
    bool m_painterHasFont = false;
    mutable QHash<QString, LaidOutText> m_texts;
    QPainter m_painter;
    double m_twipsPerPixelX = 15;
    double m_twipsPerPixelY = 15;
    // The pen last handed to the painter, so a run of lines in one colour sets it once.
    struct PenKey
    {
        qint32 color;
        int style;
        float width;
        bool operator==(const PenKey&) const = default;
    };
    PenKey m_penKey{};
    bool m_penSet = false;
    std::vector<QLine> m_lines;
    std::vector<QPoint> m_points;
    // Where the last line ended, and whether it is a solid vertical line that a next one may widen.
    QPoint m_lineEnd;
    bool m_columnRun = false;
    int m_columnTop = 0;
    int m_columnBottom = 0;
};
