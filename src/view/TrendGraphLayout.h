#pragma once

class TrendGraphModel;
class TwipsTarget;

// The layout step before every drawing of the trend graph: x label format, label columns, titles,
// plot rectangle, x range and factor, then each series' y range, grid step and factor. Ranges found
// automatically are written back and stay until a container sets their ends to 0 again.
namespace TrendGraphLayout {

// Where the drawing goes: the control's own canvas (already sized by the control), or another
// target at SetDrawLeft/Top with SetDrawWidth/Height, where a size of 0 takes the control's inner size.
struct Frame
{
    bool OnCanvas = true;
    float InnerWidth = 0;
    float InnerHeight = 0;
};

void CalcScale(TrendGraphModel& model, const TwipsTarget& target, const Frame& frame);
void AutoScaleY(TrendGraphModel& model);

// Half to even, as the layout rounds.
float Round(float value);

} // namespace TrendGraphLayout
