#pragma once

#include <QRect>
#include <QStyle>

class QAbstractButton;
class QStyleOptionButton;
class QStylePainter;

// What the program's buttons share: the caption wraps onto more lines at word boundaries when one
// line is wider than its place, as a long caption shows in a narrow button of the windows' design.
// What does not fit into the place's height is cut at its edges.
namespace WrappedCaption {

// Where `button` draws its caption (`contents` is the style's element for its text), and how.
QRect Place(const QAbstractButton* button, const QStyleOptionButton& option, QStyle::SubElement contents);
int Flags(Qt::Alignment alignment);

// Draws `control` (bevel or indicator) without its text, then the caption wrapped into Place().
void Paint(QStylePainter& painter, const QAbstractButton* button, QStyleOptionButton option,
           QStyle::ControlElement control, QStyle::SubElement contents, Qt::Alignment alignment);

// The place and flags of a button that wraps its caption; false for any other control.
bool Of(const QWidget* control, QRect& place, int& flags);

}  // namespace WrappedCaption
