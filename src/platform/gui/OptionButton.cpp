/*
 * Paints a radio button whose caption is placed and drawn by WrappedCaption, and lets a press
 * anywhere on the widget count as a click.
 */
#include "platform/gui/OptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/gui/WrappedCaption.h"

QRect OptionButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return WrappedCaption::Place(this, option, QStyle::SE_RadioButtonContents);
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    WrappedCaption::Paint(painter, this, option, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents, kCaptionAlignment);
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    // The wrapped caption lies inside the widget, so pressing on any of its lines toggles the
    // button.
    return rect().contains(pos);
}
