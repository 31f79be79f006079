#pragma once

#include <QRect>

#include "app/window/frmMainLayout.h"

class QWidget;

// Twips rectangle to pixels on the widget's screen. Negative sizes become 0.
QRect toPixels(const TwipRect& rect, const QWidget* widget);

// Puts a layout pass onto the widgets under `root`, found by their object names: places,
// visibility and grid column widths. Columns a grid does not have are skipped.
void applyLayout(QWidget* root, const LayoutPass& pass);

// Places controls at the given twips rectangles (design places).
void applyPlaces(QWidget* root, const ControlRects& rects);
