#pragma once

#include <QString>
#include <vector>

#include "view/TwipsTarget.h"

// A drawing target that logs every primitive with the pen state it was drawn with and answers
// text metrics set by the test: every character `CharWidth` wide (or every text `FixedWidth`),
// every text `LineHeight` high; with `MetricsSize` set, those are the metrics at that font size and
// scale with the size.
class RecordingTarget : public TwipsTarget
{
public:
    enum class Kind { Line, Box, Triangle, Text, Clear, NewPage };
    struct Op
    {
        Kind kind = Kind::Line;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        qint32 color = 0;
        int style = 0;
        float width = 0;
        std::array<QPointF, 3> corners{};
        qint32 fill = 0;
        int fillStyle = 0;
        QString text;
        bool bold = false;
        float size = 0;
    };

    float CharWidth = 100;
    float FixedWidth = 0; // when set, every text is this wide
    float LineHeight = 200;
    float MetricsSize = 0;
    float Width = 12000;
    float Height = 8000;
    bool Printer = false;
    bool Bold = true;
    float Size = 9;
    std::vector<Op> Ops;

    bool IsPrinter() const override { return Printer; }
    float ScaleWidth() const override { return Width; }
    float ScaleHeight() const override { return Height; }
    float TextWidth(const QString& text) const override
    {
        return scale() * (FixedWidth > 0 ? FixedWidth : CharWidth * static_cast<float>(text.size()));
    }
    float TextHeight(const QString&) const override { return scale() * LineHeight; }
    // The width and height of a text drawn in the size it was drawn with.
    float TextWidthAt(const Op& text) const
    {
        return sizeScale(text.size) * (FixedWidth > 0 ? FixedWidth : CharWidth * static_cast<float>(text.text.size()));
    }
    float TextHeightAt(const Op& text) const { return sizeScale(text.size) * LineHeight; }

    void Line(float x1, float y1, float x2, float y2, std::optional<qint32> color) override
    {
        Op op = state(Kind::Line);
        op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
        op.color = color.value_or(ForeColor());
        Ops.push_back(op);
    }
    void Box(float x1, float y1, float x2, float y2, std::optional<qint32> color) override
    {
        Op op = state(Kind::Box);
        op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
        op.color = color.value_or(ForeColor());
        Ops.push_back(op);
    }
    void Triangle(const std::array<QPointF, 3>& corners) override
    {
        Op op = state(Kind::Triangle);
        op.corners = corners;
        Ops.push_back(op);
    }
    bool FontBold() const override { return Bold; }
    void setFontBold(bool v) override { Bold = v; }
    float FontSize() const override { return Size; }
    void setFontSize(float v) override { Size = v; }

    std::vector<Op> of(Kind kind) const
    {
        std::vector<Op> out;
        for (const Op& op : Ops)
            if (op.kind == kind)
                out.push_back(op);
        return out;
    }
    // The first printed text with that exact text; none when it was not printed.
    const Op* firstText(const QString& text) const
    {
        for (const Op& op : Ops)
            if (op.kind == Kind::Text && op.text == text)
                return &op;
        return nullptr;
    }
    // The printed texts with that exact text, in order.
    std::vector<Op> texts(const QString& text) const
    {
        std::vector<Op> out;
        for (const Op& op : Ops)
            if (op.kind == Kind::Text && op.text == text)
                out.push_back(op);
        return out;
    }

protected:
    void drawText(float x, float y, const QString& text) override
    {
        Op op = state(Kind::Text);
        op.x1 = x, op.y1 = y, op.text = text;
        Ops.push_back(op);
    }
    void clear() override { Ops.push_back(state(Kind::Clear)); }
    void newPage() override { Ops.push_back(state(Kind::NewPage)); }

private:
    float sizeScale(float size) const { return MetricsSize > 0 ? size / MetricsSize : 1.0f; }
    float scale() const { return sizeScale(Size); }
    Op state(Kind kind) const
    {
        Op op;
        op.kind = kind;
        op.color = ForeColor();
        op.style = DrawStyle();
        op.width = DrawWidth();
        op.fill = FillColor();
        op.fillStyle = FillStyle();
        op.bold = Bold;
        op.size = Size;
        return op;
    }
};
