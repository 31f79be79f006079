#include "app/window/frmMainKeyPreview.h"

#include <QApplication>
#include <QKeyEvent>

#include "app/window/frmMain.h"

frmMainKeyPreview::frmMainKeyPreview(frmMain* window)
    : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

bool frmMainKeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != m_window)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers m = key->modifiers();
    const int shift = (m & Qt::ShiftModifier ? 1 : 0) + (m & Qt::ControlModifier ? 2 : 0) + (m & Qt::AltModifier ? 4 : 0);
    // A chord the window acts on is not handed on, so it is acted on once only.
    return m_window->Form_KeyDown(key->key(), shift);
}
