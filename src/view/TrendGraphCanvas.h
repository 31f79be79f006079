#pragma once

#include <QImage>
#include <QWidget>

#include "view/PainterTarget.h"

// The trend graph's canvas: it keeps its drawing as an image that the widget shows and the
// containers copy, draws into that image through its twips target, and raises its input as the
// original's control events (X and Y in twips, arguments by reference).
class TrendGraphCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit TrendGraphCanvas(QWidget* parent = nullptr);

    PainterTarget& Target() { return m_target; }
    const QImage& Image() const { return m_image; }

    // The image's size in twips; a new size starts a cleared image.
    void setImageSize(float widthTwips, float heightTwips);
    void Cls();

signals:
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);
    void GotFocus();
    void LostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void newImage(QSize pixels);
    void raiseMouse(QMouseEvent* event, void (TrendGraphCanvas::*signal)(qint16&, qint16&, float&, float&),
                    Qt::MouseButtons buttons);

    QImage m_image;
    PainterTarget m_target;
    bool m_doubleClicked = false;
};
