#pragma once

#include <QCheckBox>

// A check box whose caption wraps onto more lines when one line is wider than its place (WrappedCaption).
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

    static constexpr Qt::Alignment kCaptionAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Where the caption is drawn.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The whole box takes the click, also on a wrapped caption's further lines.
    bool hitButton(const QPoint& pos) const override;
};
