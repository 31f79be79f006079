/*
 * Checks GrowLabelToCaption on labels whose twip places sit in a ControlRects map. A caption wider
 * than the label widens it from its top-left corner and updates the map entry, so converting the
 * entry back to pixels gives the grown size. A caption that fits leaves both the label and the
 * entry alone.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "app/window/CaptionLabel.h"
#include "app/window/LayoutApplier.h"
#include "platform/gui/ScreenTwips.h"

// A caption label grows to its caption; the layout's places keep the grown size.

namespace {

TEST(CaptionLabel, GrowsRightToACaptionWiderThanItAndKeepsItsCorner)
{
    QWidget page;
    auto* label = new QLabel(&page);
    label->setObjectName("lblStatus(2)");
    ControlRects places;
    places["lblStatus(2)"] = {240, 180, 810, 225};
    // The label starts exactly at its twip place, so `before` is what a layout pass would give it.
    label->setGeometry(toPixels(places["lblStatus(2)"], label));
    const QRect before = label->geometry();

    label->setText("Serial No.(20 Characters)");
    GrowLabelToCaption(label, places);
    const int needs = label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_EQ(label->pos(), before.topLeft());
    EXPECT_GE(label->width(), needs);
    // The height only grows when one line of the font is taller than the label.
    EXPECT_EQ(label->height(), qMax(before.height(), label->fontMetrics().height()));
    const TwipRect& place = places["lblStatus(2)"];
    EXPECT_EQ(place.Left, 240);
    EXPECT_EQ(place.Top, 180);
    EXPECT_EQ(toPixels(place, label).size(), label->size());  // the next layout pass keeps it
}

TEST(CaptionLabel, ACaptionThatFitsChangesNothing)
{
    QLabel label;
    label.setObjectName("lblInst(8)");
    label.resize(300, 30);
    label.setText("SUM");
    ControlRects places;
    places["lblInst(8)"] = {0, 2460, 1905, 225};
    GrowLabelToCaption(&label, places);
    // A 300-pixel-wide label already holds "SUM", so neither the size nor the twip entry changes.
    EXPECT_EQ(label.size(), QSize(300, 30));
    EXPECT_EQ(places["lblInst(8)"], (TwipRect{0, 2460, 1905, 225}));
}

}  // namespace
