#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

class TrendGraphModel;

// The trend graph's interactive arithmetic on its model: the cursor sample and its readout, the
// cursor keys, the zoom window and the scroll bar's numbers, and the search for the mark nearest
// a point. The control places its line, label and scroll bar from these.
namespace TrendGraphCursor {

// 0 when x is at or before sample 0, else the first sample whose seconds exceed x, else the last.
int FindSampleIndex(const TrendGraphModel& m, float x);

// The cursor index pulled into the shown x range, stored back into the model.
int PullIntoView(TrendGraphModel& m);

// The readout of the cursor sample: "[mm/dd hh:nn:ss]" and one line per visible series, each line
// ending in CR LF. Sets the x label format and gives a series without a format "##0.0", as the
// readout always did.
QString ReadoutText(TrendGraphModel& m, int cursor);

// Target y of the lowest point of the cursor sample over every series, kept inside the plot.
float LowestPoint(const TrendGraphModel& m, int cursor);

// A key on the canvas (37 to 40, Shift bit 1 for steps of ten) with the canvas `height` in pixels;
// true when the cursor or the readout moved.
bool MoveByKey(TrendGraphModel& m, qint16 keyCode, qint16 shift, float height);

// The scroll bar's numbers of a zoom factor, as the control keeps them.
struct ScrollNumbers
{
    int Maximum = -1;
    int LargeChange = 0;
    int WindowEnd = 0; // last sample of the first window
};

// Zoom factor z over the samples: false (nothing changed) for fewer than two samples or a factor
// below 1. Otherwise the factor, the numbers and the first window (MinX 0 to the window's end);
// a window of under two samples keeps two.
bool ApplyZoom(TrendGraphModel& m, qint16 z, ScrollNumbers& numbers);

// The window that starts at sample `value` of the scroll bar: samples value to value + n / Zoom.
void ScrollTo(TrendGraphModel& m, int value);

struct FoundEvent
{
    QDateTime Date; // the date value 0 when nothing was found
    QString Name;
};

// The mark with a text nearest to (valueX seconds, valueY target y) among the series' marks.
FoundEvent SearchEvent(const TrendGraphModel& m, float valueX, qint32 valueY);

} // namespace TrendGraphCursor
