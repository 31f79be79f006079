#pragma once

#include <QtGlobal>

class TrendGraphModel;
class TwipsTarget;

// The drawing steps of the trend graph after its layout: frame, titles, time labels and grids, the y
// label columns, the sample lines and the event marks, all through a twips drawing target.
namespace TrendGraphDrawing {

// The screen's twips per pixel: ticks, offsets and mark corners count in screen pixels, also on
// the printer.
struct Screen
{
    float PixelX = 15;
    float PixelY = 15;
};

// Component by component (c1 - c2) x t + c2, rounded: t 0.8 is 80 % c1 and 20 % c2.
qint32 MixColor(qint32 c1, qint32 c2, float t);

void DrawScale(const TrendGraphModel& model, TwipsTarget& target, const Screen& screen);
void DrawSamples(const TrendGraphModel& model, TwipsTarget& target);
// Writes each drawn row's MarkerY, which the event search reads.
void DrawEvents(TrendGraphModel& model, TwipsTarget& target, const Screen& screen);
// A filled triangle with its tip at (x, y), 1.66 x size wide and 2.2 x size high, its corners on
// whole screen pixels (whole twips on the printer).
void DrawMarker(TwipsTarget& target, float x, float y, bool up, float size, qint32 color, float lineWidth,
                const Screen& screen);

} // namespace TrendGraphDrawing
