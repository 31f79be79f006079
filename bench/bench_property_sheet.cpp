// Speed of the property sheet of a large event log: what one click reads from the data base.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "common/modSchema.h"
#include "logs/browse/EventListSheet.h"
#include "platform/Database.h"

namespace {

// Creates a QCoreApplication only when none exists; argc and argv are static because the
// application keeps referring to them, and the application lives until the process ends.
void needApp()
{
    static int argc = 1;
    static char name[] = "bench_property_sheet";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

// 200 alarm event logs; log 100 holds `events` rows, every other log 500, in time order mixed.
void fill(Database& db, int events)
{
    // Both inserts share one transaction, and each recursive CTE counts i from 1. Alarm_Event gets
    // events * 2 rows: even i go to RelNo 100, and odd i to (i % 199) + 1, so i = 3 goes to log 4.
    // The offset i * 7919 % 1,000,000 seconds scatters times over about 11.6 days, so SeqNo order
    // and time order differ; i = 2, for example, falls 15,838 s after the start.
    db.BeginTrans();
    db.Execute(QStringLiteral("INSERT INTO Log_head (SeqNo, Names, Model, Dates, Types, FolderID) "
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                              "SELECT i, 'EV' || i, 'QV-4820', '2021-01-01 00:00:00', 5, '01/21' FROM n"));
    db.Execute(QStringLiteral("INSERT INTO Alarm_Event (SeqNo, RelNo, GasNo, GasName, Alarm_Type, Dates) "
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                              "SELECT i, CASE WHEN i % 2 = 0 THEN 100 ELSE (i % 199) + 1 END, i % 6, 'HC', -10034, "
                              "strftime('%Y-%m-%d %H:%M:%S', '2021-01-01', '+' || (i * 7919 % 1000000) || ' seconds') "
                              "FROM n"),
               {events * 2});
    db.CommitTrans();
}

void BM_AlarmEventSheet50000(benchmark::State& state)
{
    needApp();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QV-4820.mdb"));
    CreateDatabase(path);
    {
        Database db(path);
        fill(db, 50000);
    }
    // Each pass opens the data base anew and reads log 100's sheet, so the time to open a
    // connection is counted along with the read; the rows counter shows how many rows one click
    // produces.
    for (auto _ : state) {
        Database db(path);
        const SheetRows sheet = EventListSheet::Read(db, QStringLiteral("V"), QStringLiteral("QV-4820"), 100);
        benchmark::DoNotOptimize(sheet.Rows.size());
        state.counters["rows"] = static_cast<double>(sheet.Rows.size());
    }
}
BENCHMARK(BM_AlarmEventSheet50000)->Unit(benchmark::kMillisecond);

} // namespace
