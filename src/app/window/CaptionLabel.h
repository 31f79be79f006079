#pragma once

#include "app/window/frmMainLayout.h"

class QLabel;

// A caption label sizes itself to its caption, as the window's caption labels were designed to:
// when the caption is wider or taller than the label, the label grows to the right and down until
// the caption fits on one line; Left and Top stay. Its place in `places`, which later layout passes
// keep, takes the grown size.
void GrowLabelToCaption(QLabel* label, ControlRects& places);
