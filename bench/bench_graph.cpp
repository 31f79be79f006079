// Redrawing the trend graph: seven series of 16,361 samples (about 115,000 segments) with 2,048
// marks on one series, layout included, into a 1920 x 1080 image. Goal: under 30 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cmath>

#include "BenchMain.h"
#include "platform/VbDate.h"
#include "view/PainterTarget.h"
#include "view/uclTrendGraph.h"

namespace {

// Seven series named Gas0 to Gas6, each with its own colour, get a value in every sample slot; the
// time axis advances 10 s per slot, and only series 0 carries marks, one every 80 s, each flagged
// "A".
void fillGraph(uclTrendGraph& g)
{
    const QDateTime start = VbDate::Make(QDate(2024, 5, 6), QTime(0, 0, 0));
    const qint32 colors[] = {0x0000FF, 0x008000, 0xFF0000, 0x808000, 0x800080, 0x008080, 0x000000};
    for (int i = 0; i < 7; ++i)
        g.AddSample(QStringLiteral("Gas%1").arg(i), colors[i], QStringLiteral("ppm"), QStringLiteral("#0.0"), 100,
                    QString(), 0);
    const int samples = TrendGraphModel::SampleSlots;
    for (int j = 0; j < samples; ++j) {
        g.setvalueX(static_cast<qint16>(j), start.addSecs(10LL * j));
        // Each value is 50 + 40 * sin(j / 300 + i), so it stays between 10 and 90 and the series
        // differ only by a phase of i radians; slot 0 of series 0 gets 50.
        for (int i = 0; i < 7; ++i)
            g.setvalueY(static_cast<qint16>(i), static_cast<qint16>(j),
                        static_cast<float>(50 + 40 * std::sin(j / 300.0 + i)));
    }
    g.setEventVisible(0, true);
    for (int e = 0; e < TrendGraphModel::LastEvent; ++e) {
        g.setEventX(0, static_cast<qint16>(e), start.addSecs(80LL * e));
        g.setEventFlag(0, static_cast<qint16>(e), QStringLiteral("A"));
    }
    g.setEventCount(0, TrendGraphModel::EventSlots - 1);
    g.setSampleCount(static_cast<qint16>(samples));
}

void redraw(benchmark::State& state, bool samplesShown)
{
    uclTrendGraph graph;
    fillGraph(graph);
    // Visibility is set for all seven series, so the caller's flag chooses between the full graph
    // and the one without sample lines.
    for (qint16 i = 0; i < 7; ++i)
        graph.setSampleVisible(i, samplesShown);
    QImage image(1920, 1080, QImage::Format_RGB32);
    // 3780 dots per metre is about 96 dots per inch.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    PainterTarget target(&image);
    graph.setDrawObj(&target);
    // The draw size is 15 times the image in each direction (28,800 by 16,200), and 15 is 1440 /
    // 96 at the resolution set above.
    graph.setSetDrawWidth(1920 * 15);
    graph.setSetDrawHeight(1080 * 15);
    // Building and filling the graph happen once, before the loop, so only clearing, redrawing and
    // the flush to the image are timed; filling with white each pass starts every redraw from a
    // blank image.
    for (auto _ : state) {
        image.fill(Qt::white);
        graph.Refresh();
        target.EndDrawing();
        // Reading the pixel buffer keeps the drawn image in use so the work is not optimised away.
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_RedrawFullGraph(benchmark::State& state)
{
    redraw(state, true);
}
BENCHMARK(BM_RedrawFullGraph)->Unit(benchmark::kMillisecond);

// The same without the sample lines: scale, labels and marks.
void BM_RedrawScaleAndMarks(benchmark::State& state)
{
    redraw(state, false);
}
BENCHMARK(BM_RedrawScaleAndMarks)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv); // widgets draw
}
