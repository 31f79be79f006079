#pragma once

#include <QtGlobal>
#include <array>
#include <functional>

class AlarmTrendSource;
class IGasListInfo;
class TrendFillControls;
class clsInterval;
class uclTrendGraph;

// The steps that differ between the windows that fill a trend graph from a stored log.
struct TrendFillPreset
{
    int ThinnedChannels = 8;     // channels the keep test of an interval trend compares
    bool H2Series = true;        // channel 7 "H2_CO-H2" shown as "-H2" in place of channel 2 under the model switch
    int MarkedChannels = 6;      // channels whose interval events get marks
    qint32 AlarmRangeSample = 361; // the sample of an alarm trend that decides %LEL or vol%
    bool TicksFromChannels = false; // series shown by the channels' enable flags also when the range stays
    bool AlarmMarkShown = false;    // the "Alarm" mark shown whatever the marks box says
    bool IntervalTemperature = true; // an interval trend gets the temperature series
    qint32 IntervalRangeSample = -1; // the sample of an interval trend that decides the range; -1 none
};

// The data view's graph.
inline constexpr TrendFillPreset DataViewFill{};
// The printed graph: every enabled channel, the "Alarm" mark of an alarm trend, no other marks.
inline constexpr TrendFillPreset PrintFill{.TicksFromChannels = true, .AlarmMarkShown = true};
// The trend detail window's graph: gas channels only, the first sample decides an interval
// trend's range.
inline constexpr TrendFillPreset DetailFill{.ThinnedChannels = 6, .H2Series = false, .MarkedChannels = 6,
                                             .AlarmRangeSample = 361, .IntervalTemperature = false,
                                             .IntervalRangeSample = 0};

// Range codes of the two-unit channels.
inline constexpr qint16 RangeLel = -10131;
inline constexpr qint16 RangeVol = -10133;

// Loads an opened trend log into a graph: a series per gas channel and the temperature, sample
// times and values, marks, titles, the series boxes, the range choice and the zoom list, then one
// drawing. `keepRange` keeps the range code and the series ticks the operator chose.
class TrendGraphFiller
{
public:
    TrendGraphFiller(uclTrendGraph& graph, TrendFillControls& controls, const TrendFillPreset& preset,
                     qint16& unitIR, bool modelSwitch, const std::array<qint32, 7>& colors);

    void FillInterval(clsInterval& log, bool keepRange);
    void FillAlarm(const AlarmTrendSource& log, bool keepRange);
    // A log of another kind: an empty graph.
    void FillNone(bool keepRange);

private:
    void start(bool keepRange);
    void chooseRange(const IGasListInfo& log, const std::function<float(int)>& probe);
    void finish();

    uclTrendGraph& m_graph;
    TrendFillControls& m_controls;
    TrendFillPreset m_preset;
    qint16& m_unitIR;
    bool m_modelSwitch;
    std::array<qint32, 7> m_colors;
};

// The samples of an interval trend that have a value or an over-range code on the enabled gas
// channel (of the first `channels`) with the most of them; 0 when none of them is enabled.
qint32 CountGraphSamples(const clsInterval& log, int channels = 6);
