// Filling the data view's graph from an opened interval trend: 50,000 samples that change on all
// eight channels, 2,000 event rows, with the one drawing the filling ends with, on a 1280 x 800
// canvas. Goal: under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>

#include "BenchIntervalLog.h"
#include "BenchMain.h"
#include "common/ResourceTexts.h"
#include "logs/interval/clsInterval.h"
#include "platform/VbDate.h"
#include "view/RecordingFillControls.h"
#include "view/TrendGraphFiller.h"
#include "view/uclTrendGraph.h"

namespace {

void fillLog(clsInterval& log)
{
    FillBenchInterval(log, VbDate::Make(QDate(2024, 5, 6), QTime(0, 0, 0)), 50000, 2000);
}

void BM_DrawBrowseGraph(benchmark::State& state)
{
    LoadResStrings(QStringLiteral("en"));
    clsInterval log;
    fillLog(log);
    uclTrendGraph graph;
    graph.resize(1280, 800);
    RecordingFillControls controls;
    qint16 unitIR = RangeLel;
    const std::array<qint32, 7> colors = {0xFF0000, 0x0080FF, 0x0000FF, 0x00FF00, 0xFF00FF, 0x00F7F7, 0};
    TrendGraphFiller filler(graph, controls, DataViewFill, unitIR, false, colors);
    for (auto _ : state) {
        filler.FillInterval(log, false);
        benchmark::DoNotOptimize(graph.Picture().constBits());
    }
    state.counters["samples"] = graph.SampleCount();
}
BENCHMARK(BM_DrawBrowseGraph)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv); // widgets draw
}
