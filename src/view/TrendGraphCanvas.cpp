/*
 * Holds the trend graph's drawing as an RGB32 image sized in twips, drawn through m_target and
 * copied onto the widget when painted. Keyboard, mouse and focus events are re-raised as the
 * canvas signals, with mouse positions turned from pixels into twips. newImage ends any drawing in
 * progress, replaces the image at the screen's resolution, fills it with the target's back colour
 * and points the target at it. setImageSize calls newImage only when the pixel size changes.
 */
#include "view/TrendGraphCanvas.h"

#include <QKeyEvent>
#include <algorithm>
#include <utility>
#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/QtDialogService.h"
#include "platform/gui/ScreenTwips.h"
#include "platform/gui/VbInput.h"

namespace {

// Turns the screen's dots per inch into the dots per meter an image stores.
constexpr double InchesPerMeter = 39.37007874;

} // namespace

TrendGraphCanvas::TrendGraphCanvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    m_target.setFont(font());
    // A zero-size image gives the target a device from the start.
    newImage(QSize(0, 0));
}

// The image takes the screen's resolution, so its twips are the screen's and a font's points
// measure as they do on the screen.
void TrendGraphCanvas::newImage(QSize pixels)
{
    // The target paints into m_image, so its drawing is ended before the image is replaced.
    m_target.EndDrawing();
    m_image = QImage(pixels, QImage::Format_RGB32);
    // At 96 dpi: 96 × 39.37007874 = 3779.53, stored as 3780.
    m_image.setDotsPerMeterX(qRound(ScreenTwips::LogicalDpiX(this) * InchesPerMeter));
    m_image.setDotsPerMeterY(qRound(ScreenTwips::LogicalDpiY(this) * InchesPerMeter));
    m_image.fill(QtDialogService::ToQColor(static_cast<quint32>(m_target.BackColor())));
    m_target.setDevice(&m_image);
}

void TrendGraphCanvas::setImageSize(float widthTwips, float heightTwips)
{
    const QSize pixels(std::max(0, ScreenTwips::ToPixelsX(widthTwips, this)),
                       std::max(0, ScreenTwips::ToPixelsY(heightTwips, this)));
    // An unchanged size keeps the image and what is drawn in it.
    if (pixels != m_image.size())
        newImage(pixels);
}

void TrendGraphCanvas::Cls()
{
    m_target.Cls();
    m_target.EndDrawing();
    update();
}

void TrendGraphCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The widget paints opaquely and the image may be smaller than it, so the rest is filled with
    // the back colour first.
    p.fillRect(rect(), QtDialogService::ToQColor(static_cast<quint32>(m_target.BackColor())));
    p.drawImage(0, 0, m_image);
}

void TrendGraphCanvas::keyPressEvent(QKeyEvent* event)
{
    qint16 code = VbInput::KeyCode(event->key());
    qint16 shift = VbInput::ShiftMask(event->modifiers());
    emit KeyDown(code, shift);
    // KeyDown fires for every press; KeyPress fires only when the key yields text whose first
    // character is not zero.
    if (!event->text().isEmpty() && event->text().at(0).unicode() != 0) {
        qint16 ascii = static_cast<qint16>(event->text().at(0).unicode());
        emit KeyPress(ascii);
    }
}

void TrendGraphCanvas::keyReleaseEvent(QKeyEvent* event)
{
    qint16 code = VbInput::KeyCode(event->key());
    qint16 shift = VbInput::ShiftMask(event->modifiers());
    emit KeyUp(code, shift);
}

void TrendGraphCanvas::raiseMouse(QMouseEvent* event,
                                  void (TrendGraphCanvas::*signal)(qint16&, qint16&, float&, float&),
                                  Qt::MouseButtons buttons)
{
    qint16 button = VbInput::ButtonMask(buttons);
    qint16 shift = VbInput::ShiftMask(event->modifiers());
    float x = static_cast<float>(ScreenTwips::FromPixelsX(event->position().x(), this));
    float y = static_cast<float>(ScreenTwips::FromPixelsY(event->position().y(), this));
    emit(this->*signal)(button, shift, x, y);
}

void TrendGraphCanvas::mousePressEvent(QMouseEvent* event)
{
    // Focus moves to the canvas before MouseDown is raised.
    setFocus(Qt::MouseFocusReason);
    raiseMouse(event, &TrendGraphCanvas::MouseDown, event->button());
}

void TrendGraphCanvas::mouseMoveEvent(QMouseEvent* event)
{
    // A move reports every held button; press and release report only the button that changed.
    raiseMouse(event, &TrendGraphCanvas::MouseMove, event->buttons());
}

void TrendGraphCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    raiseMouse(event, &TrendGraphCanvas::MouseUp, event->button());
    // Only the left button clicks, and the release that ends a double click raises no second Click.
    if (!std::exchange(m_doubleClicked, false) && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        emit Click();
}

void TrendGraphCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends press, release, double click, release: the first release has already raised Click,
    // and this flag stops the second.
    m_doubleClicked = true;
    emit DblClick();
}

void TrendGraphCanvas::focusInEvent(QFocusEvent* event)
{
    // The base handler runs before the signal.
    QWidget::focusInEvent(event);
    emit GotFocus();
}

void TrendGraphCanvas::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    emit LostFocus();
}
