/*
 * Paints the push button through WrappedCaption with the caption centred and possibly wrapped;
 * captionRect builds the same style option and contents element to report where that caption goes.
 */
#include "platform/gui/CommandButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/gui/WrappedCaption.h"

QRect CommandButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return WrappedCaption::Place(this, option, QStyle::SE_PushButtonContents);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    WrappedCaption::Paint(painter, this, option, QStyle::CE_PushButton, QStyle::SE_PushButtonContents, kCaptionAlignment);
}
