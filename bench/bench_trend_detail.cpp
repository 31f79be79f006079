// The trend detail window on a full interval trend (53,999 samples, the most a record takes, and
// 2,049 events): its table built with colours and shown with the summary above it (goal under
// 0.5 s), its graph filled with thinning (goal under 0.1 s), and its export text written to an
// 8-bit file line by line (goal under 2 s, memory flat).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cmath>

#include "BenchIntervalLog.h"
#include "BenchMain.h"
#include "common/AnsiTextFile.h"
#include "common/ResourceTexts.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/interval/clsInterval.h"
#include "platform/VbDate.h"
#include "platform/gui/FlexGrid.h"
#include "view/IntervalTrendTable.h"
#include "view/TrendDetailExportText.h"
#include "view/TrendFillControls.h"
#include "view/TrendGraphFiller.h"
#include "view/TrendSummaries.h"
#include "view/uclTrendGraph.h"

namespace {

// The first sample's time for the shared trend.
const QDateTime kStart = VbDate::Make(QDate(2024, 5, 6), QTime(0, 0, 0));

void fillInterval(clsInterval& log)
{
    // One sample less than clsInterval::MaxDataCount, with 2,049 events.
    FillBenchInterval(log, kStart, clsInterval::MaxDataCount - 1, 2049);
}

// The trend is filled on the first call only, through the static initialiser, and is then shared
// by all three benchmarks; each calls this before its loop, so the fill is never timed.
clsInterval& trend()
{
    static clsInterval log;
    static const bool filled = (fillInterval(log), true);
    (void)filled;
    return log;
}

// Controls with no window: every series and the events are ticked, the cursor is not, and every
// setter does nothing, so the filler draws all series.
class NoControls : public TrendFillControls
{
public:
    void setSeriesBox(int, const QString&, qint32) override {}
    bool SeriesTicked(int) const override { return true; }
    void setSeriesTick(int, bool, bool) override {}
    bool EventsTicked() const override { return true; }
    bool CursorTicked() const override { return false; }
    void showMarkAndCursorBoxes() override {}
    void setRangeChoice(bool) override {}
    void setRangePatch(int, std::optional<qint32>) override {}
    void setZoomFactors(const QStringList&) override {}
    void selectRange(bool) override {}
};

void BM_DetailIntervalTable(benchmark::State& state)
{
    LoadResStrings(QStringLiteral("en"));
    clsInterval& log = trend();
    FlexGrid summary;
    FlexGrid table;
    // The table is sized and shown so that the repaint below really paints rows.
    table.resize(1200, 600);
    table.show();
    for (auto _ : state) {
        // The summary is filled first and passed on to the table fill, in the same order each
        // iteration.
        ShowIntervalSummary(summary, table, log, 1, SummaryPreset::Detail);
        ShowIntervalTrendTable(summary, table, log, TrendTables::DetailIntervalOptions(false, false));
        // repaint paints at once instead of queueing, so drawing the visible rows is inside the
        // timing.
        table.viewport()->repaint();
    }
    state.counters["rows"] = table.Rows();
}
BENCHMARK(BM_DetailIntervalTable)->Unit(benchmark::kMillisecond);

void BM_DetailGraphFill(benchmark::State& state)
{
    LoadResStrings(QStringLiteral("en"));
    clsInterval& log = trend();
    uclTrendGraph graph;
    graph.resize(1200, 500);
    NoControls controls;
    qint16 unitIR = RangeLel;
    const std::array<qint32, 7> colors{};
    for (auto _ : state)
        TrendGraphFiller(graph, controls, DetailFill, unitIR, false, colors).FillInterval(log, false);
    state.counters["points"] = graph.SampleCount();
}
BENCHMARK(BM_DetailGraphFill)->Unit(benchmark::kMillisecond);

void BM_DetailExportFile(benchmark::State& state)
{
    LoadResStrings(QStringLiteral("en"));
    clsInterval& log = trend();
    const clsAlarm alarm;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    for (auto _ : state) {
        // The same file is rewritten each iteration; a non-empty return is the failure text, which
        // stops the benchmark with that error.
        const QString failure = WriteAnsiTextFile(path, [&](const AnsiLineSink& sink) {
            TrendDetailExportText::Make(1, log, alarm, {}, sink);
            // An empty line ends the text.
            sink(QString());
        });
        if (!failure.isEmpty())
            state.SkipWithError(failure.toStdString().c_str());
    }
    // The file size after the last iteration.
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_DetailExportFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
