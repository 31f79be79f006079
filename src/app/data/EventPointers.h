#pragma once

#include <QPixmap>

// The pointer pictures shown over an event the trend search can start from: an alarm kind (warning,
// alarm, over range, down, panic) or a mode change, over a graph mark ("0") or a table cell ("G").
// Drawn for this program; the pointer's hot spot is the picture's centre.
namespace EventPointers {

QPixmap Alarm0();
QPixmap Interval0();
QPixmap AlarmG();
QPixmap IntervalG();

} // namespace EventPointers
