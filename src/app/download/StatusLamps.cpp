/*
 * Stores a lamp's fill and border in its palette's Window and WindowText roles, and LampOf reads
 * the same two roles back, so a lamp can be compared with the Status colour pairs.
 */
#include "app/download/StatusLamps.h"

#include <QFrame>
#include <QPalette>

#include "platform/gui/QtDialogService.h"

void SetLamp(QFrame* lamp, const LampColors& colors)
{
    QPalette p = lamp->palette();
    p.setColor(QPalette::Window, QtDialogService::ToQColor(static_cast<quint32>(colors.Fill)));
    p.setColor(QPalette::WindowText, QtDialogService::ToQColor(static_cast<quint32>(colors.Border)));
    lamp->setPalette(p);
    // Without auto fill the Window colour would not be painted behind the frame.
    lamp->setAutoFillBackground(true);
    lamp->setFrameShadow(QFrame::Plain);  // a plain frame is drawn in the text colour: the border
}

LampColors LampOf(const QFrame* lamp)
{
    const QPalette& p = lamp->palette();
    return {static_cast<qint32>(QtDialogService::FromQColor(p.color(QPalette::Window))),
            static_cast<qint32>(QtDialogService::FromQColor(p.color(QPalette::WindowText)))};
}
