#pragma once

#include <QtGlobal>
#include <qnamespace.h>

// Keyboard and mouse arguments of the original's control events: virtual key codes (Left 37,
// Up 38, Right 39, Down 40, ...), the Shift mask (1 Shift, 2 Ctrl, 4 Alt) and the Button mask
// (1 left, 2 right, 4 middle).
namespace VbInput {

qint16 KeyCode(int qtKey);
qint16 ShiftMask(Qt::KeyboardModifiers modifiers);
qint16 ButtonMask(Qt::MouseButtons buttons);

} // namespace VbInput
