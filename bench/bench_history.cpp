// A full history area (256 calibrations and bump tests of 20 instruments) downloaded into a data
// base that already holds 20,000 stored calibrations and bump tests of them, and the same area
// downloaded again when every entry of it is stored.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include "BenchMain.h"
#include "BenchFolder.h"
#include "logs/history/clsHistorys.h"
#include "platform/Database.h"
#include "support/HistoryImageBuilder.h"

using namespace HistoryBlocks;

namespace {

constexpr int Instruments = 20;
constexpr int StoredRows = 20000;
const QDateTime FirstStored(QDate(2015, 1, 1), QTime(8, 0, 0));
const QDateTime FirstBlock(QDate(2024, 1, 1), QTime(8, 0, 0));

QByteArray serial(int instrument)
{
    return QByteArray("QV") + QByteArray::number(1000 + instrument);
}

// Four gases; a calibration of all four, or every third block a bump test.
ImageBuilder fullArea()
{
    ImageBuilder image;
    for (int i = 0; i < BlockCount; ++i) {
        const bool bump = i % 3 == 2;
        Block b = Calibration(serial(i % Instruments), FirstBlock.addSecs(qint64(i) * 3600), bump);
        b.Log.LogNo = quint16(i + 1);
        b.Log.UserID = QStringLiteral("USER");
        b.Log.StationID = QStringLiteral("STATION");
        IntervalPages::SetFourChannels(b.Log, b.Log.Channels.front(), bump ? 0x42 : 0x02);
        b.Results.clear();
        for (quint8 g = 0; g < 4; ++g)
            b.Results << Result{quint8((bump ? 0xB0 : 0xA0) + g), quint16(480 + g), 500, 0, 0, 0};
        Write(image, i, b);
    }
    return image;
}

// A data base whose 20 instruments have a stored history of each kind, 20,000 entries in all.
QString storedDatabase(const QString& folder)
{
    const QString path = folder + QStringLiteral("/stored.mdb");
    CreateDatabase(path);
    Database db(path);
    DbTransaction t(db);
    for (int k = 0; k < Instruments * 2; ++k)
        db.Execute(QStringLiteral("Insert Into Log_Head(SeqNo,Names,UserID,StationID,SerialNo,Types,Model,Dates) "
                                  "Values (?,?,?,?,?,?,?,?);"),
                   {k + 1, k < Instruments ? "Calibration Histories" : "Bump Test", "USER", "STATION",
                    QString::fromLatin1(serial(k % Instruments)), k < Instruments ? 3 : 10, "QV-4820",
                    FirstStored});
    for (int i = 0; i < StoredRows; ++i) {
        const bool bump = i % 2 == 1;
        const int relNo = i % Instruments + 1 + (bump ? Instruments : 0);
        db.Execute(QStringLiteral("Insert Into %1(SeqNo,RelNo,SerialNo,Dates,Gas1Name,Gas1Before,Gas1After) "
                                  "Values (?,?,?,?,'CH4',48.0,50.0);")
                       .arg(bump ? QStringLiteral("Bump") : QStringLiteral("cHistory")),
                   {i / 2 + 1, relNo, QString::fromLatin1(serial(relNo % Instruments)),
                    FirstStored.addSecs(qint64(i) * 600)});
    }
    t.Commit();
    return path;
}

// The folder of a download whose data base holds the stored history already.
struct Folder : BenchFolder
{
    Folder() : BenchFolder(fullArea())
    {
        QFile::remove(gMain().DataBasePath);
        QFile::copy(storedTemplate(), gMain().DataBasePath);
    }
    static const QString& storedTemplate()
    {
        static QTemporaryDir templateDir;
        static const QString path = storedDatabase(templateDir.path());
        return path;
    }
    // As the loader stores the history: HistoryUpdate for each record.
    int download()
    {
        return BenchFolder::download<clsHistorys>([](auto& record) { record.HistoryUpdate(); });
    }
};

void BM_HistoryFirstDownload(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Folder>();
        state.ResumeTiming();
        if (folder->download() != BlockCount)
            state.SkipWithError("not every block was read");
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryFirstDownload)->Unit(benchmark::kMillisecond);

void BM_HistorySecondDownload(benchmark::State& state)
{
    Folder folder;
    folder.download();
    for (auto _ : state)
        benchmark::DoNotOptimize(folder.download());
}
BENCHMARK(BM_HistorySecondDownload)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
