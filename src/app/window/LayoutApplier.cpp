/*
 * Turns twips rectangles into pixel geometry on each widget's own screen and applies it to
 * children of a root found by object name; names with no match are skipped.
 */
#include "app/window/LayoutApplier.h"

#include <QWidget>

#include "platform/gui/FlexGrid.h"
#include "platform/gui/ScreenTwips.h"

QRect toPixels(const TwipRect& rect, const QWidget* widget)
{
    return QRect(ScreenTwips::ToPixelsX(rect.Left, widget), ScreenTwips::ToPixelsY(rect.Top, widget),
                 ScreenTwips::ToPixelsX(qMax(0.0, rect.Width), widget),
                 ScreenTwips::ToPixelsY(qMax(0.0, rect.Height), widget));
}

void applyLayout(QWidget* root, const LayoutPass& pass)
{
    for (const auto& p : pass.Places()) {
        auto* w = root->findChild<QWidget*>(p.Control);
        if (!w)
            continue;
        // A place without a Rect or Visible value leaves that property of the widget as it is.
        if (p.Rect)
            w->setGeometry(toPixels(*p.Rect, w));
        if (p.Visible)
            w->setVisible(*p.Visible);
    }
    for (const auto& c : pass.Columns()) {
        auto* grid = root->findChild<FlexGrid*>(c.Grid);
        // The column index is checked only against Cols().
        if (grid && c.Col < grid->Cols())
            grid->setColWidth(c.Col, c.Width);
    }
}

void applyPlaces(QWidget* root, const ControlRects& rects)
{
    for (auto it = rects.begin(); it != rects.end(); ++it)
        if (auto* w = root->findChild<QWidget*>(it.key()))
            w->setGeometry(toPixels(it.value(), w));
}
