// The power area of an image (256 pages) stored into a data base that already holds 100,000
// Power_Event rows of the same instrument, stored again when every event is there, and the
// read-back of a leak check log among 50,000 power events and 100,000 Leak rows.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "BenchMain.h"
#include "BenchFolder.h"
#include "logs/leak/clsLeak.h"
#include "logs/power/clsPowerEvents.h"
#include "platform/Database.h"
#include "support/PowerImageBuilder.h"

namespace {

const QDateTime Start(QDate(2020, 1, 6), QTime(8, 0, 0));
const QString Serial = QStringLiteral("SN-0042");

ImageBuilder powerArea()
{
    ImageBuilder image;
    QList<QDateTime> ons;
    for (int d = 0; d < PowerPages::Count / 2; ++d)
        ons << Start.addDays(2000 + d);
    PowerPages::WriteRun(image, PowerPages::OnOffPairs(ons, 480));
    return image;
}

// The instrument's Power Events head row (SeqNo 1) with `events` on/off events, one pair a day
// from Start; with `leakRows`, Leak rows of that instrument and others spread over those days and
// a leak check log (SeqNo 2) in the middle of one day.
void fillDatabase(const QString& path, int events, int leakRows)
{
    Database db(path);
    DbTransaction t(db);
    db.Execute("Insert Into Log_Head(SeqNo,Names,Dates,UserID,StationID,SerialNo,Types,Model) "
               "Values (1,'Power Events',?,'Alice','North',?,7,'QV-4820');",
               {Start, Serial});
    const QString power = QStringLiteral("Insert Into Power_Event(SeqNo,RelNo,LogCnt,Dates,Power_Type) "
                                         "Values (?,1,?,?,?);");
    for (int i = 0; i < events; ++i) {
        const QDateTime at = Start.addDays(i / 2).addSecs(i % 2 ? 8 * 3600 : 0);
        db.Execute(power, {i + 1, i % 65536, at, i % 2 == 0});
    }
    const int days = std::max(1, events / 2);
    const QString leak = QStringLiteral("Insert Into Leak(SeqNo,RelNo,SerialNo,Dates,Mode,LoFlag,Gas1val,Gas1sts) "
                                        "Values (?,2,?,?,?,0,12.5,0);");
    for (int i = 0; i < leakRows; ++i) {
        // A tenth are ours, a few per day; the others belong to other instruments.
        const QString serial = i % 10 == 0 ? Serial : QStringLiteral("SN%1").arg(i % 700, 4, 10, QLatin1Char('0'));
        const QDateTime at = Start.addDays(i % days).addSecs(3600 + (i / days) * 60);
        db.Execute(leak, {i + 1, serial, at, i % 2 ? "BASE" : "PEAK"});
    }
    if (leakRows > 0)
        db.Execute("Insert Into Log_Head(SeqNo,Names,Dates,SerialNo,Types,Model) Values (2,'lk',?,?,13,'QV-4820');",
                   {Start.addDays(days / 2).addSecs(4 * 3600), Serial});
    t.Commit();
}

struct Folder : BenchFolder
{
    Folder() : BenchFolder(powerArea())
    {
        fillDatabase(gMain().DataBasePath, 100000, 0);
        instrument.setRomNumber(4821);
        instrument.setUserID("Alice");
        instrument.setStationID("North");
        instrument.setSerialNo(Serial);
    }
    // As the loader stores: the collection keeps one transaction for its records.
    int download() { return BenchFolder::download<clsPowerEvents>(); }
};

void BM_PowerFirstDownload(benchmark::State& state)
{
    FirstDownload<Folder>(state);
}
BENCHMARK(BM_PowerFirstDownload)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PowerSecondDownload(benchmark::State& state)
{
    SecondDownload<Folder>(state);
}
BENCHMARK(BM_PowerSecondDownload)->Unit(benchmark::kMillisecond);

struct LeakFolder : BenchFolder
{
    LeakFolder() : BenchFolder(ImageBuilder()) { fillDatabase(gMain().DataBasePath, 50000, 100000); }
};

void BM_LeakReadBack(benchmark::State& state)
{
    LeakFolder folder;
    clsLeak record;
    for (auto _ : state) {
        record.ClearDatas();
        record.setSeqNo(2);
        record.setModelName("QV-4820");
        record.ReLoad();
        benchmark::DoNotOptimize(record.LeakCount());
    }
    if (record.LeakCount() < 1)
        state.SkipWithError("the period held no reading");
}
BENCHMARK(BM_LeakReadBack)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
