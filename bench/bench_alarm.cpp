// A full alarm trend ring (nine logs and the erased sector) decoded, written and stored into an
// empty data base, and the same ring again when every log of it is stored already.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "BenchMain.h"
#include "BenchFolder.h"
#include "logs/alarm/clsAlarms.h"
#include "support/AlarmImageBuilder.h"

using namespace AlarmSectors;

namespace {

// Nine logs of six gases each, the ring wrapped past its top, the sector after the newest erased.
ImageBuilder fullRing()
{
    ImageBuilder image;
    const QDateTime first(QDate(2023, 6, 1), QTime(6, 0, 0));
    constexpr int Erased = 4;
    for (int i = 1; i < Count; ++i) {
        const int sector = (Erased + i) % Count;
        WriteSector(image, Sector(sector), MakeLog(first.addSecs(qint64(i) * 5400), 6, 5, quint16(i)));
    }
    return image;
}

struct Folder : BenchFolder
{
    Folder() : BenchFolder(fullRing()) {}
    int download() { return BenchFolder::download<clsAlarms>(); }
};

void BM_AlarmFirstDownload(benchmark::State& state)
{
    FirstDownload<Folder>(state);
}
BENCHMARK(BM_AlarmFirstDownload)->Unit(benchmark::kMillisecond);

void BM_AlarmSecondDownload(benchmark::State& state)
{
    SecondDownload<Folder>(state);
}
BENCHMARK(BM_AlarmSecondDownload)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
