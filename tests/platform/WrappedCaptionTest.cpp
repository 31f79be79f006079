/*
 * Draws buttons off screen at a narrow and a wide size and counts the bands of dark pixels in the
 * caption place WrappedCaption reports, expecting two lines when narrow and one when wide. A click
 * on a wrapped check box's second line must still toggle it, and a plain push button must not be
 * reported.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QMouseEvent>
#include <QImage>

#include "platform/gui/CheckBox.h"
#include "platform/gui/CommandButton.h"
#include "platform/gui/OptionButton.h"
#include "platform/gui/WrappedCaption.h"

// Buttons draw a caption that is wider than their place on more lines.

namespace {

// The bands of rows in the caption's place that hold dark (text) pixels: one per drawn line.
int textLines(QAbstractButton& button, const QRect& place)
{
    // Lets the button be laid out and grabbed without a window appearing on screen.
    button.setAttribute(Qt::WA_DontShowOnScreen);
    button.show();
    const QImage image = button.grab().toImage();
    // The grabbed image can have more pixels than the widget when the device pixel ratio is above
    // 1, so widget coordinates are scaled into it.
    const qreal scale = image.width() / qreal(button.width());
    int bands = 0;
    bool inBand = false;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        bool ink = false;
        for (int x = place.left(); x <= place.right() && !ink; ++x)
            ink = qGray(image.pixel(int(x * scale), int(y * scale))) < 96;
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

template <typename Button>
void expectWraps(const QSize& narrow, const QSize& wide, const QString& caption)
{
    Button button(caption);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(9);
    button.setFont(font);
    QRect place;
    int flags = 0;

    button.resize(narrow);
    ASSERT_TRUE(WrappedCaption::Of(&button, place, flags));
    EXPECT_TRUE(flags & Qt::TextWordWrap);
    // The place must be narrower than the caption on one line, or two bands would not show that it
    // wrapped.
    EXPECT_LT(place.width(), button.fontMetrics().horizontalAdvance(caption));
    EXPECT_EQ(textLines(button, place), 2) << caption.toStdString();

    button.resize(wide);
    ASSERT_TRUE(WrappedCaption::Of(&button, place, flags));
    EXPECT_EQ(textLines(button, place), 1) << caption.toStdString();
}

TEST(WrappedCaption, CommandButtonShowsALongCaptionOnTwoLines)
{
    // A page button of the design size.
    expectWraps<CommandButton>({93, 81}, {300, 81}, QStringLiteral("Instrument Information"));
}

TEST(WrappedCaption, CheckBoxAndOptionButtonWrapBesideTheirMark)
{
    expectWraps<CheckBox>({81, 31}, {300, 31}, QStringLiteral("Export Raw Data"));
    expectWraps<OptionButton>({81, 31}, {300, 31}, QStringLiteral("Need Calibration"));
}

TEST(WrappedCaption, ACaptionsSecondLineTakesTheClick)
{
    CheckBox box(QStringLiteral("Export Raw Data"));
    box.resize(81, 31);
    QRect place;
    int flags = 0;
    WrappedCaption::Of(&box, place, flags);
    // Four pixels in from the left and three up from the bottom of the caption place lies on its
    // second drawn line.
    const QPointF secondLine(place.left() + 4, place.bottom() - 3);
    QMouseEvent press(QEvent::MouseButtonPress, secondLine, box.mapToGlobal(secondLine), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, secondLine, box.mapToGlobal(secondLine), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    QApplication::sendEvent(&box, &release);
    EXPECT_TRUE(box.isChecked());
}

TEST(WrappedCaption, OtherControlsAreNotWrappingButtons)
{
    QPushButton plain;
    QRect place;
    int flags = 0;
    EXPECT_FALSE(WrappedCaption::Of(&plain, place, flags));
}

}  // namespace
