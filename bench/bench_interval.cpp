// A full interval ring downloaded into an empty data base, and downloaded again when every log of
// it is stored already.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "BenchMain.h"
#include "BenchFolder.h"
#include "logs/interval/clsIntervals.h"
#include "support/IntervalImageBuilder.h"

using namespace IntervalPages;

namespace {

constexpr qint32 Area = 0xA0000;
constexpr int Pages = 512;
constexpr int PagesPerLog = 20;

// 512 pages, a log every 20 pages, each with four gases and the temperature sampled every 10 s,
// values that move as real readings do, an event now and then, and a trailer.
ImageBuilder fullRing()
{
    ImageBuilder image;
    const QDateTime start(QDate(2023, 6, 1), QTime(6, 0, 0));
    for (int first = 0, logNo = 1; first < Pages; first += PagesPerLog, ++logNo) {
        Log log;
        log.LogNo = quint16(logNo);
        log.Start = start.addSecs(qint64(logNo) * 86400);
        SetFourChannels(log);
        const int pages = std::min(PagesPerLog, Pages - first);
        // About 63 records a page; keep room for the headers and the trailer.
        const int records = (pages - 1) * 63 + 20;
        QList<QByteArray> data;
        for (int i = 0; data.size() < records; ++i) {
            for (quint8 c = 0; c < 4 && data.size() < records; ++c)
                data << SampleRun(quint16(200 + (i * 7 + c * 13) % 50), c, quint8(1 + i % 3));
            data << SampleRun(quint16(230 + i % 5), 10, 1);
            if (i % 40 == 0)
                data << Event(5, 0, 3);
        }
        RingWriter ring(image, Area + first * 256);
        WriteLog(ring, log, data, log.Start.addSecs(7200),
                 {Summary{0x22, 220, 249, 200}, Summary{0x23, 220, 249, 200}, Summary{0x24, 220, 249, 200},
                  Summary{0x25, 220, 249, 200}});
    }
    return image;
}

struct Folder : BenchFolder
{
    Folder() : BenchFolder(fullRing()) {}
    int download() { return BenchFolder::download<clsIntervals>(); }
};

void BM_IntervalFirstDownload(benchmark::State& state)
{
    FirstDownload<Folder>(state);
}
BENCHMARK(BM_IntervalFirstDownload)->Unit(benchmark::kMillisecond);

void BM_IntervalSecondDownload(benchmark::State& state)
{
    SecondDownload<Folder>(state);
}
BENCHMARK(BM_IntervalSecondDownload)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
