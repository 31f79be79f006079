#pragma once

#include <QtGlobal>
#include <qnamespace.h>

// Keyboard and mouse arguments of the original's control events: virtual key codes (Left 37,
// Up 38, Right 39, Down 40, ...), the Shift mask (1 Shift, 2 Ctrl, 4 Alt) and the Button mask
// (1 left, 2 right, 4 middle); and the mouse pointer codes of a control.
class QPixmap;
class QWidget;

namespace VbInput {

// The pointer code of a control: 0 its default, 11 wait, 99 the custom picture.
constexpr qint16 DefaultPointer = 0;
constexpr qint16 WaitPointer = 11;
constexpr qint16 CustomPointer = 99;

qint16 KeyCode(int qtKey);
qint16 ShiftMask(Qt::KeyboardModifiers modifiers);
qint16 ButtonMask(Qt::MouseButtons buttons);

// Gives `widget` the pointer of a pointer code; 99 shows `icon` (an arrow while it is empty).
void ApplyMousePointer(QWidget& widget, qint16 pointer, const QPixmap& icon);

} // namespace VbInput
