// Speed of the alarm trend search from an event of an interval trend, among many stored logs.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchMain.h"
#include "common/modSchema.h"
#include "logs/TrendSearch.h"
#include "platform/Database.h"
#include "platform/Recordset.h"

namespace {

const QDateTime kFirst(QDate(2021, 1, 1), QTime(0, 0, 0));

// `logs` Log_head rows of 20 instruments, one every 10 minutes, every other one an alarm trend.
QString filledDatabase(const QTemporaryDir& dir, int logs)
{
    const QString path = dir.filePath(QStringLiteral("QV-4820.mdb"));
    CreateDatabase(path);
    Database db(path);
    db.BeginTrans();
    db.Execute(QStringLiteral("INSERT INTO Log_head (SeqNo, Names, SerialNo, Model, Dates, Types) "
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                              "SELECT i, 'LOG' || i, 'SN' || (i % 20), 'QV-4820', "
                              "strftime('%Y-%m-%d %H:%M:%S', '2021-01-01 00:00:00', (i * 600) || ' seconds'), "
                              "CASE i % 2 WHEN 0 THEN 2 ELSE 1 END FROM n"),
               {logs});
    db.CommitTrans();
    return path;
}

// One click: the data base opened and the search run, as the data view does it.
void BM_TrendSearch50000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = filledDatabase(dir, 50000);
    // Log 25000 (SN0, an alarm trend) lies 20 s after this event of log 24980 (SN0).
    const QDateTime event = kFirst.addSecs(25000 * 600 - 20);
    qint32 found = -1;
    for (auto _ : state) {
        Database db(path);
        found = TrendSearch::FindAlarmTrend(db, 24980, QStringLiteral("SN0"), event, QStringLiteral("QV-4820"), -30, 45);
        benchmark::DoNotOptimize(found);
    }
    if (found != 25000)
        state.SkipWithError("the search found the wrong log");
}
BENCHMARK(BM_TrendSearch50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
