/*
 * Grows a label until its caption fits, measured with the label's font. Wrapping labels are
 * measured at their current width; other labels on one line, with mnemonics. The label never
 * shrinks, and its place in `places` takes the grown size only when the label is listed there.
 */
#include "app/window/CaptionLabel.h"

#include <QLabel>

#include "platform/gui/ScreenTwips.h"

void GrowLabelToCaption(QLabel* label, ControlRects& places)
{
    const QMargins m = label->contentsMargins();
    // Margin and indent apply to both sides, so they are counted twice; a negative indent counts
    // as 0.
    const int inset = 2 * (label->margin() + qMax(0, label->indent()));
    // A label that wraps keeps its width and grows down to hold its lines.
    const int wrapWidth = label->width() - m.left() - m.right() - inset;
    const QSize text = label->wordWrap()
                           ? label->fontMetrics()
                                 .boundingRect(QRect(0, 0, qMax(1, wrapWidth), 1 << 20), Qt::TextWordWrap, label->text())
                                 .size()
                           : label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
    const QSize needs(text.width() + m.left() + m.right() + inset, text.height() + m.top() + m.bottom() + inset);
    if (needs.width() <= label->width() && needs.height() <= label->height())
        return;
    const QSize grown = label->size().expandedTo(needs);
    label->resize(grown);
    // A label without an entry in `places` is resized but leaves no record.
    const auto place = places.find(label->objectName());
    if (place == places.end())
        return;
    place->Width = qMax(place->Width, ScreenTwips::FromPixelsX(grown.width(), label));
    place->Height = qMax(place->Height, ScreenTwips::FromPixelsY(grown.height(), label));
}
