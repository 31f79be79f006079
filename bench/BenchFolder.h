#pragma once

// A data folder for a download benchmark: fresh globals, an empty data base, a trend root and the
// image file, all in a temporary folder.
#include <benchmark/benchmark.h>

#include <QDir>
#include <memory>
#include <QTemporaryDir>

#include "common/modMain.h"
#include "common/modSchema.h"
#include "instrument/clsInstrument.h"
#include "support/ImageBuilder.h"

struct BenchFolder
{
    explicit BenchFolder(const ImageBuilder& image)
    {
        resetMainGlobals();
        gMain().TrendDataFolder = dir.filePath("Data");
        gMain().DataBasePath = dir.filePath("QV-4820.mdb");
        gMain().StartFolder = dir.path();
        QDir().mkpath(gMain().TrendDataFolder);
        CreateDatabase(gMain().DataBasePath);
        image.save(imagePath());
    }
    QString imagePath() const { return dir.filePath("QV4820.DAT"); }

    // Reads the image into a collection and stores every record, as the loader does.
    template <typename Collection>
    int download()
    {
        return download<Collection>([](auto& record) { record.Update(); });
    }
    // The same with the kind's own store call.
    template <typename Collection, typename Store>
    int download(Store store)
    {
        Collection logs;
        logs.setModelName("QV-4820");
        logs.ReadBinaryLog(imagePath());
        for (qint32 i = 1; i <= logs.Count(); ++i) {
            auto r = logs.Item(i);
            r->setInstrument(&instrument);
            store(*r);
        }
        return logs.Count();
    }

    QTemporaryDir dir;
    clsInstrument instrument;
};

// A download into an empty data base, the folder made afresh (untimed) for each run.
template <typename Folder>
void FirstDownload(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Folder>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(folder->download());
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
}

// The same image again when every log of it is stored already.
template <typename Folder>
void SecondDownload(benchmark::State& state)
{
    Folder folder;
    folder.download();
    for (auto _ : state)
        benchmark::DoNotOptimize(folder.download());
}
