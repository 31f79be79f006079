/*
 * Translates Qt key codes, modifier flags and mouse buttons into the program's numeric event
 * arguments, and sets a widget's cursor from a pointer code. KeyCode passes letters and digits
 * through unchanged because Qt numbers them by their ASCII values. It shifts the function keys to
 * start at 112, looks the remaining keys up in a table, and gives 0 for any other key.
 */
#include "platform/gui/VbInput.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include <utility>

namespace VbInput {

qint16 KeyCode(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<qint16>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<qint16>(112 + (qtKey - Qt::Key_F1));
    // Backtab and the keypad Enter share the codes of Tab and Return; the Shift state travels
    // separately in ShiftMask.
    static constexpr std::pair<int, qint16> keys[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},  {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},   {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},     {Qt::Key_Up, 38},     {Qt::Key_Right, 39},   {Qt::Key_Down, 40},
        {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
    };
    for (const auto& [qt, vb] : keys)
        if (qt == qtKey)
            return vb;
    return 0;
}

qint16 ShiftMask(Qt::KeyboardModifiers modifiers)
{
    // Each modifier adds its own bit, so Shift+Alt gives 1 + 4 = 5; Meta and other modifiers are
    // ignored.
    return static_cast<qint16>((modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0)
                               + (modifiers & Qt::AltModifier ? 4 : 0));
}

qint16 ButtonMask(Qt::MouseButtons buttons)
{
    // The same scheme applies to buttons: left and middle held together give 1 + 4 = 5, and any
    // other button counts for nothing.
    return static_cast<qint16>((buttons & Qt::LeftButton ? 1 : 0) + (buttons & Qt::RightButton ? 2 : 0)
                               + (buttons & Qt::MiddleButton ? 4 : 0));
}

namespace {

Qt::CursorShape cursorShape(qint16 pointer)
{
    // Codes 5 and 15 both give the size-all cursor; any code without a case, including 99, gets
    // the plain arrow.
    switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

void ApplyMousePointer(QWidget& widget, qint16 pointer, const QPixmap& icon)
{
    // Code 99 with an empty picture falls through to cursorShape and shows the arrow; code 0
    // removes the widget's own cursor so that the parent's cursor shows.
    if (pointer == CustomPointer && !icon.isNull())
        widget.setCursor(QCursor(icon));
    else if (pointer == DefaultPointer)
        widget.unsetCursor();
    else
        widget.setCursor(cursorShape(pointer));
}

} // namespace VbInput
