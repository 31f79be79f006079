#pragma once

#include <QPushButton>

// A command button whose caption wraps onto more lines when one line is wider than its place (WrappedCaption).
class CommandButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    static constexpr Qt::Alignment kCaptionAlignment = Qt::AlignCenter;
    // Where the caption is drawn.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
