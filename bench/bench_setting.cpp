// A full setting-change area (128 pages) decoded and stored, the same area again when every change
// of it is stored, and the changed-settings decoder on first rows, where every parameter is listed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "BenchFolder.h"
#include "BenchMain.h"
#include "logs/setting/SettingChangeDecoder.h"
#include "logs/setting/clsSettingEvents.h"
#include "support/SettingImageBuilder.h"

namespace {

// One change an hour, each to another parameter.
ImageBuilder fullArea()
{
    using namespace SettingPages;
    ImageBuilder image;
    Page page;
    page.Settings = Sample();
    for (int i = 0; i < PageCount; ++i) {
        page.When = QDateTime(QDate(2024, 1, 1), QTime(8, 0, 0)).addSecs(qint64(i) * 3600);
        page.Pno = QByteArray::number(10000 + i);
        page.Settings.byte(12 + i * 3, quint8(i));
        Write(image, i, page);
    }
    return image;
}

struct Folder : BenchFolder
{
    Folder() : BenchFolder(fullArea()) { instrument.setSerialNo("QV0001"); }
    int download() { return BenchFolder::download<clsSettingEvents>(); }
};

void BM_SettingFirstDownload(benchmark::State& state)
{
    FirstDownload<Folder>(state);
}
BENCHMARK(BM_SettingFirstDownload)->Unit(benchmark::kMillisecond);

void BM_SettingSecondDownload(benchmark::State& state)
{
    SecondDownload<Folder>(state);
}
BENCHMARK(BM_SettingSecondDownload)->Unit(benchmark::kMillisecond);

void BM_SettingDecoderFirstRows(benchmark::State& state)
{
    const QString block = SettingPages::Sample().hex();
    const QString erased(block.size(), u'F');
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            benchmark::DoNotOptimize(SettingChangeDecoder::ChangedLines(erased, block));
}
BENCHMARK(BM_SettingDecoderFirstRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
