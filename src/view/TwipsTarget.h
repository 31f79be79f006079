#pragma once

#include <QPointF>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

// A drawing surface in twips with the operations of the original's picture box and printer object:
// lines, box outlines, one filled triangle, text printed with its top-left corner at CurrentX and
// CurrentY, text metrics and the scale size. The pen, fill and font state lives here; an
// implementation draws the primitives (PainterTarget over QPainter, a recording target in tests).
// Colours are the original's colour numbers, 0x00BBGGRR.
class TwipsTarget
{
public:
    // DrawStyle values.
    enum PenStyle : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Invisible = 5, InsideSolid = 6 };
    // FillStyle values: solid, transparent (the others are hatches, drawn as solid here).
    enum FillKind : int { FillSolid = 0, FillTransparent = 1 };

    virtual ~TwipsTarget() = default;

    // The printer page (the drawing takes a white background and device-sized marks there).
    virtual bool IsPrinter() const { return false; }

    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;
    virtual float TextWidth(const QString& text) const = 0;
    virtual float TextHeight(const QString& text) const = 0;

    // A line in `color`, or in the ForeColor without one, with DrawWidth and DrawStyle.
    virtual void Line(float x1, float y1, float x2, float y2, std::optional<qint32> color = std::nullopt) = 0;
    // A rectangle outline between two corners.
    virtual void Box(float x1, float y1, float x2, float y2, std::optional<qint32> color = std::nullopt) = 0;
    // A triangle outlined in the ForeColor, filled with the FillColor unless FillStyle is transparent.
    virtual void Triangle(const std::array<QPointF, 3>& corners) = 0;
    // The text at CurrentX, CurrentY in the ForeColor; then, as the original's Print, CurrentX goes
    // back to 0 and CurrentY down by the text's height.
    void Print(const QString& text);
    // The text at CurrentX, CurrentY without a line end ("Print text;"): CurrentX moves to the
    // text's end, CurrentY stays.
    void PrintOn(const QString& text);
    // Clears to the BackColor and puts the text position at 0, 0.
    virtual void Cls();
    // The original's Line method: a line in the ForeColor that leaves the text position at its end.
    void DrawLine(float x1, float y1, float x2, float y2);
    // Ends the page and starts the next one (printers only; elsewhere nothing happens); the text
    // position goes to the new page's top left corner.
    void NewPage();

    float CurrentX() const { return m_currentX; }
    void setCurrentX(float v) { m_currentX = v; }
    float CurrentY() const { return m_currentY; }
    void setCurrentY(float v) { m_currentY = v; }

    qint32 BackColor() const { return m_backColor; }
    void setBackColor(qint32 v) { m_backColor = v; }
    qint32 ForeColor() const { return m_foreColor; }
    void setForeColor(qint32 v) { m_foreColor = v; }
    qint32 FillColor() const { return m_fillColor; }
    void setFillColor(qint32 v) { m_fillColor = v; }
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int v) { m_fillStyle = v; }
    // Pen width in device pixels.
    float DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(float v) { m_drawWidth = v; }
    int DrawStyle() const { return m_drawStyle; }
    void setDrawStyle(int v) { m_drawStyle = v; }

    virtual bool FontBold() const = 0;
    virtual void setFontBold(bool v) = 0;
    // Points.
    virtual float FontSize() const = 0;
    virtual void setFontSize(float v) = 0;

    // Ends a drawing pass: whatever the implementation holds open for drawing is let go.
    virtual void EndDrawing() {}

protected:
    virtual void drawText(float x, float y, const QString& text) = 0;
    virtual void clear() = 0;
    // The printer's next page.
    virtual void newPage() {}

private:
    float m_currentX = 0;
    float m_currentY = 0;
    qint32 m_backColor = 0xFFFFFF;
    qint32 m_foreColor = 0;
    qint32 m_fillColor = 0;
    int m_fillStyle = FillTransparent;
    float m_drawWidth = 1;
    int m_drawStyle = Solid;
};
