/*
 * Draws button captions wrapped at word boundaries inside the rectangle the style gives for the
 * button's text. It also reports that rectangle and the text flags for the three button classes
 * that wrap their captions. Paint measures the place from the option while it still holds the
 * text, then blanks the text so the style draws only the bevel or indicator, and paints the
 * caption over it.
 */
#include "platform/gui/WrappedCaption.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/gui/CheckBox.h"
#include "platform/gui/CommandButton.h"
#include "platform/gui/OptionButton.h"

namespace WrappedCaption {

QRect Place(const QAbstractButton* button, const QStyleOptionButton& option, QStyle::SubElement contents)
{
    return button->style()->subElementRect(contents, &option, button);
}

int Flags(Qt::Alignment alignment)
{
    // Word wrap and mnemonics are always added, so an & in a caption underlines the following
    // letter instead of showing.
    return int(alignment) | Qt::TextWordWrap | Qt::TextShowMnemonic;
}

void Paint(QStylePainter& painter, const QAbstractButton* button, QStyleOptionButton option,
           QStyle::ControlElement control, QStyle::SubElement contents, Qt::Alignment alignment)
{
    const QString caption = option.text;
    const QRect place = Place(button, option, contents);
    // Clearing the text keeps drawControl from drawing an unwrapped copy of the caption under the
    // wrapped one.
    option.text.clear();
    painter.drawControl(control, option);
    // A disabled button's caption takes the palette's disabled text colour.
    painter.drawItemText(place, Flags(alignment), option.palette, button->isEnabled(), caption,
                         QPalette::ButtonText);
}

bool Of(const QWidget* control, QRect& place, int& flags)
{
    // The casts are tried in turn; a control of none of the three types leaves place and flags
    // untouched.
    if (auto* b = qobject_cast<const CommandButton*>(control)) {
        place = b->captionRect();
        flags = Flags(CommandButton::kCaptionAlignment);
    } else if (auto* c = qobject_cast<const CheckBox*>(control)) {
        place = c->captionRect();
        flags = Flags(CheckBox::kCaptionAlignment);
    } else if (auto* o = qobject_cast<const OptionButton*>(control)) {
        place = o->captionRect();
        flags = Flags(OptionButton::kCaptionAlignment);
    } else {
        return false;
    }
    return true;
}

}  // namespace WrappedCaption
