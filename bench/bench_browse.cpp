// Speed of the log browser on a large data base: the tree rebuild, a folder delete and the
// property sheet of a large event log.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "common/modMain.h"
#include "common/modSchema.h"
#include "logs/browse/EventListSheet.h"
#include "logs/browse/LogDeleter.h"
#include "logs/browse/LogTreeModel.h"
#include "platform/Database.h"

namespace {

void needApp()
{
    static int argc = 1;
    static char name[] = "bench_browse";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

// `logs` Log_head rows spread over 20 serial numbers, 5 stations, 5 users and 24 months, all kinds
// that have folders; `eventsPerLog` Interval_Event rows for each of the first `eventLogs` logs.
void fill(Database& db, int logs, int eventLogs = 0, int eventsPerLog = 0)
{
    db.BeginTrans();
    db.Execute(QStringLiteral(
                   "INSERT INTO Log_head (SeqNo, Names, SerialNo, StationID, UserID, FolderID, Model, Dates, Types, "
                   "Sampling) "
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                   "SELECT i, 'LOG' || i, 'SN' || (i % 20), 'ST' || ((i / 20) % 5), 'U' || ((i / 100) % 5), "
                   "printf('%02d/%02d', (i / 500) % 12 + 1, 20 + ((i / 500) / 12) % 2), 'QV-4820', "
                   "'2021-01-01 00:00:00', "
                   "CASE i % 6 WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 3 WHEN 3 THEN 5 WHEN 4 THEN 6 ELSE 11 END, "
                   "0 FROM n"),
               {logs});
    if (eventLogs > 0)
        db.Execute(QStringLiteral("INSERT INTO Interval_Event (SeqNo, RelNo, Datetimes) "
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                  "SELECT i, (i - 1) / ? + 1, '2021-01-01 00:00:00' FROM n"),
                   {eventLogs * eventsPerLog, eventsPerLog});
    db.CommitTrans();
}

// A new data base file in `dir`, filled by `fillWith`.
template <typename Fill>
QString filledDatabase(const QTemporaryDir& dir, Fill fillWith)
{
    const QString path = dir.filePath(QStringLiteral("QV-4820.mdb"));
    CreateDatabase(path);
    Database db(path);
    fillWith(db);
    return path;
}

// The tree of a data base of state.range(0) logs, from the model list to the last node.
void BM_TreeRebuild(benchmark::State& state)
{
    needApp();
    QTemporaryDir dir;
    const int logs = int(state.range(0));
    const QString path = filledDatabase(dir, [logs](Database& db) { fill(db, logs); });
    for (auto _ : state) {
        const QStringList models = ListModels(path, QStringLiteral("QV-4820"));
        Database db(path);
        LogTreeModel tree;
        tree.Build(db, models, {{true, true, true}, true});
        benchmark::DoNotOptimize(tree.Count());
        state.counters["nodes"] = tree.Count();
    }
}
BENCHMARK(BM_TreeRebuild)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_FolderDelete5000WithAMillionEvents(benchmark::State& state)
{
    needApp();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QV-4820.mdb"));
        CreateDatabase(path);
        Database db(path);
        fill(db, 6000, 5000, 200);
        // The first 5,000 logs go into one month folder; the rest stay elsewhere.
        db.Execute(QStringLiteral("UPDATE Log_head SET FolderID = '01/21' WHERE SeqNo <= 5000"));
        db.Execute(QStringLiteral("UPDATE Log_head SET FolderID = '02/21' WHERE SeqNo > 5000"));
        NodeCondition where;
        where.addIdentity(QStringLiteral("FolderID"), QStringLiteral("01/21"), QStringLiteral("*"));
        LogDeleter deleter(db, dir.filePath(QStringLiteral("Data")));
        state.ResumeTiming();
        benchmark::DoNotOptimize(deleter.DeleteFolderLogs(QStringLiteral("QV-4820"), where));
    }
}
BENCHMARK(BM_FolderDelete5000WithAMillionEvents)->Unit(benchmark::kMillisecond)->Iterations(2);

// 200 alarm event logs: log 100 holds 50,000 rows, the others 50,000 together, times mixed.
void fillEvents(Database& db)
{
    db.BeginTrans();
    db.Execute(QStringLiteral("INSERT INTO Log_head (SeqNo, Names, Model, Dates, Types, FolderID) "
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                              "SELECT i, 'EV' || i, 'QV-4820', '2021-01-01 00:00:00', 5, '01/21' FROM n"));
    db.Execute(QStringLiteral("INSERT INTO Alarm_Event (SeqNo, RelNo, GasNo, GasName, Alarm_Type, Dates) "
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                              "SELECT i, CASE WHEN i % 2 = 0 THEN 100 ELSE 101 + i % 100 END, i % 6, 'HC', "
                              "-10034, strftime('%Y-%m-%d %H:%M:%S', '2021-01-01', '+' || (i * 7919 % 1000000) || "
                              "' seconds') FROM n"));
    db.CommitTrans();
}

// What one click on the log reads: its head row, the count and the newest rows.
void BM_AlarmEventSheet50000(benchmark::State& state)
{
    needApp();
    QTemporaryDir dir;
    const QString path = filledDatabase(dir, fillEvents);
    for (auto _ : state) {
        Database db(path);
        const SheetRows sheet = EventListSheet::Read(db, QStringLiteral("V"), QStringLiteral("QV-4820"), 100);
        benchmark::DoNotOptimize(sheet.Rows.size());
        state.counters["rows"] = static_cast<double>(sheet.Rows.size());
    }
}
BENCHMARK(BM_AlarmEventSheet50000)->Unit(benchmark::kMillisecond);

} // namespace
