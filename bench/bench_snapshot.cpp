// The snapshot area of an image (272 six-channel snapshots) stored into a data base that already
// holds 100,000 logs, stored again when every snapshot is there, and the read-back of a snapshot
// whose measuring period holds 273 snapshots among 100,000.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "BenchMain.h"
#include "BenchFolder.h"
#include "logs/snapshot/clsSnapShots.h"
#include "platform/Database.h"
#include "support/SnapshotImageBuilder.h"

namespace {

constexpr int StoredLogs = 100000;
const QDateTime Start(QDate(2023, 6, 1), QTime(6, 0, 0));

// 100,000 snapshot logs of other instruments, each with its SnapShot row.
void fillDatabase(const QString& path, const QString& serial, int periodRows)
{
    Database db(path);
    DbTransaction t(db);
    const QString head = QStringLiteral(
        "Insert Into Log_Head(SeqNo,Names,Dates,Last,UserID,StationID,SerialNo,Types,Dcount,LunchBreak,Model) "
        "Values (?,?,?,?,?,?,?,?,?,?,?);");
    const QString snap = QStringLiteral(
        "Insert Into SnapShot(SeqNo,RelNo,UserID,StationID,SerialNo,Dates,LoFlag,Gas1val,Gas1sts,Gas7val,Gas7sts) "
        "Values (?,?,?,?,?,?,?,?,?,?,?);");
    for (int i = 1; i <= StoredLogs; ++i) {
        const bool ours = i <= periodRows;
        const QString s = ours ? serial : QStringLiteral("SN%1").arg(i % 500, 4, 10, QLatin1Char('0'));
        const QDateTime at = Start.addSecs(ours ? i * 60 : qint64(i) * 7);
        db.Execute(head, {i, QStringLiteral("ss%1").arg(i), at, at, "USER", "STATION", s, 11, 1, 0, "QV-4820"});
        db.Execute(snap, {i, i, "USER", "STATION", s, at, 0, 10.5, 0, 25.0, 0});
    }
    // The interval trend log whose period holds the snapshots of `serial`.
    db.Execute(head, {StoredLogs + 1, "iv", Start, Start.addDays(1), "USER", "STATION", serial, 1, 1, 0, "QV-4820"});
    t.Commit();
}

// The snapshot area full: 272 six-channel snapshots of every mode.
ImageBuilder snapshotArea()
{
    ImageBuilder image;
    for (int b = 0; b < SnapshotBlocks::Count; ++b) {
        SnapshotBlocks::Snapshot s = SnapshotBlocks::Sample(6);
        s.Header.Start = Start.addDays(30).addSecs(b * 90);
        s.Header.Mode = quint8(b % 6);
        SnapshotBlocks::Write(image, b, s);
    }
    return image;
}

struct Folder : BenchFolder
{
    explicit Folder(int periodRows = 0) : BenchFolder(snapshotArea())
    {
        fillDatabase(gMain().DataBasePath, "READBACK", periodRows);
        instrument.setRomNumber(4821);
    }
    int download() { return BenchFolder::download<clsSnapShots>(); }
};

void BM_SnapshotFirstDownload(benchmark::State& state)
{
    FirstDownload<Folder>(state);
}
BENCHMARK(BM_SnapshotFirstDownload)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SnapshotSecondDownload(benchmark::State& state)
{
    SecondDownload<Folder>(state);
}
BENCHMARK(BM_SnapshotSecondDownload)->Unit(benchmark::kMillisecond);

void BM_SnapshotReadBack(benchmark::State& state)
{
    Folder folder(273);
    clsSnapShot record;
    for (auto _ : state) {
        record.ClearDatas();
        record.setSeqNo(100);
        record.setModelName("QV-4820");
        record.ReLoad();
        benchmark::DoNotOptimize(record.SnapCount());
    }
    if (record.SnapCount() != 273)
        state.SkipWithError("the period did not hold 273 snapshots");
}
BENCHMARK(BM_SnapshotReadBack)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
