// The changed-settings decoder on first rows, where every parameter is listed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "logs/setting/SettingChangeDecoder.h"
#include "support/SettingImageBuilder.h"

namespace {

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
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
