#pragma once

#include <QFrame>

// The trend graph's cursor line: one vertical line in the palette's text colour, solid (style 1)
// while the canvas has the focus and dotted (style 3) when it has not.
class CursorLine : public QFrame
{
public:
    explicit CursorLine(QWidget* parent = nullptr);

    int LineStyle() const { return m_style; }
    void setLineStyle(int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_style = 1;
};
