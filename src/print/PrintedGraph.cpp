/*
 * Fill builds a TrendGraphFiller over the graph in PrintFill mode, with a controls object that has
 * no window and the printed line widths from the settings. It then fills from the interval or
 * alarm log by kind. Draw points the graph at a rectangle of the target, refreshes it once, and
 * detaches the target again.
 */
#include "print/PrintedGraph.h"

#include <array>

#include "common/IniSettings.h"
#include "common/modMain.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/interval/clsInterval.h"
#include "platform/VbError.h"
#include "view/AlarmTrendSource.h"
#include "view/TrendFillControls.h"
#include "view/TrendGraphFiller.h"
#include "view/uclTrendGraph.h"

namespace {

// The print graph has no controls around it: the series ticks are kept as the filling sets them,
// and no marks or cursor are asked for.
class NoFillControls : public TrendFillControls
{
public:
    void setSeriesBox(int, const QString&, qint32) override {}
    // The series index must be 0 to 6; m_ticks holds seven entries and is indexed without a check.
    bool SeriesTicked(int series) const override { return m_ticks[size_t(series)]; }
    void setSeriesTick(int series, bool ticked, bool) override { m_ticks[size_t(series)] = ticked; }
    bool EventsTicked() const override { return false; }
    bool CursorTicked() const override { return false; }
    void showMarkAndCursorBoxes() override {}
    void setRangeChoice(bool) override {}
    void setRangePatch(int, std::optional<qint32>) override {}
    void setZoomFactors(const QStringList&) override {}
    void selectRange(bool) override {}

private:
    std::array<bool, 7> m_ticks{};
};

} // namespace

namespace PrintedGraph {

void Fill(uclTrendGraph& graph, const PrintRequest& request)
{
    NoFillControls controls;
    qint16 unitIR = request.UnitIR;
    const IniSettings& settings = gIniSettings();
    // PrtWidth[0] sets the trend lines' width and PrtWidth[1] sets the scale lines' width.
    graph.setDrawLineWidth(settings.PrtWidth[0]);
    graph.setScaleLineWidth(settings.PrtWidth[1]);
    TrendGraphFiller filler(graph, controls, PrintFill, unitIR, gMain().ModelSwitch, settings.GraphColor);
    if (request.DataType == 1) {
        // A missing log throws error 91, which ends the print job.
        if (!request.IntervalData)
            throw VbError(91, QStringLiteral("The log to print was not handed over."));
        filler.FillInterval(*request.IntervalData, true);
    } else if (request.DataType == 2) {
        if (!request.AlarmData)
            throw VbError(91, QStringLiteral("The log to print was not handed over."));
        filler.FillAlarm(AlarmTrendOf<clsAlarm>(*request.AlarmData), true);
    } else {
        // Any kind other than 1 or 2 gets an empty graph.
        filler.FillNone(true);
    }
}

void Draw(uclTrendGraph& graph, TwipsTarget& target, float left, float top, float width, float height)
{
    graph.setSetDrawLeft(left);
    graph.setSetDrawTop(top);
    graph.setSetDrawWidth(width);
    graph.setSetDrawHeight(height);
    // The target is attached only for this refresh and cleared afterwards, so the graph keeps no
    // pointer to a target that may not outlive the call.
    graph.setDrawObj(&target);
    graph.Refresh();
    graph.setDrawObj(nullptr);
}

} // namespace PrintedGraph
