/*
 * Paints the check box through WrappedCaption, so a long caption can take more lines inside the
 * contents area, and lets the whole widget rectangle take the click.
 */
#include "platform/gui/CheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/gui/WrappedCaption.h"

QRect CheckBox::captionRect() const
{
    QStyleOptionButton option;
    // initStyleOption fills the text, state and check state from the widget, so Place gets the
    // same option the style would draw with.
    initStyleOption(&option);
    return WrappedCaption::Place(this, option, QStyle::SE_CheckBoxContents);
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    WrappedCaption::Paint(painter, this, option, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents, kCaptionAlignment);
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
