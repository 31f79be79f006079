#pragma once

#include <QStringList>

class QWidget;

// The captions under `root` that the controls holding them cannot show in full: one line per
// control, "name: "caption" needs W x H, has W x H" (pixels), or, for a label, check box or option
// button, "... is covered by name" when a control beside it hides part of its caption; and one line
// per heading cell of a grid (its fixed rows), and per date of a column headed "Date/Time", that its
// column cuts. Only controls visible in `root`
// count; a label or button wraps its caption when it is made to.
QStringList CaptionsThatDoNotFit(const QWidget* root);
