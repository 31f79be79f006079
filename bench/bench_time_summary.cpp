// The time summary of one instrument with 20,000 records (power events, an interval trend with its
// events, alarm events, calibrations): the queries, the ordering and the table shown in the grid.
// Goal: under 1 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchMain.h"
#include "common/gui/GridContent.h"
#include "common/modSchema.h"
#include "due/gui/TimeSummaryTable.h"
#include "platform/Database.h"
#include "platform/gui/FlexGrid.h"

namespace {

const QDateTime Start(QDate(2026, 1, 1), QTime(0, 0));

// Builds one data base for serial QV0000001, all in one transaction: four Log_head rows, one per
// record kind, and 8,000 power, 8,000 interval, 3,000 alarm and 1,000 calibration rows, which
// makes the 20,000.
QString seeded(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("time.mdb"));
    CreateDatabase(path);
    Database db(path);
    DbTransaction t(db);
    // Every head row shares model, serial, gas names and a span from Start to 30 days later; only
    // SeqNo and Types differ.
    auto head = [&](int seq, int types) {
        db.Execute(QStringLiteral("Insert Into Log_head (SeqNo, Model, Types, SerialNo, Dates, Last, Gas1Name, "
                                  "Gas1Unit, Gas2Name, Gas2Unit) Values (?, 'QV-4820', ?, 'QV0000001', ?, ?, "
                                  "'CH4', '%LEL', 'O2', 'vol%')"),
                   {seq, types, Start, Start.addDays(30)});
    };
    head(1, 7);
    head(2, 1);
    head(3, 5);
    head(4, 3);
    // Power events one minute apart, with Power_Type alternating and starting true at i = 0.
    for (int i = 0; i < 8000; ++i)
        db.Execute(QStringLiteral("Insert Into Power_Event (SeqNo, RelNo, Dates, Power_Type) Values (?, 1, ?, ?)"),
                   {i + 1, Start.addSecs(60LL * i), i % 2 == 0});
    // The extra 30 s puts each interval event between two power events, so the summary's ordering
    // must merge the kinds; every third row gets a different Gas2Event.
    for (int i = 0; i < 8000; ++i)
        db.Execute(QStringLiteral("Insert Into Interval_Event (SeqNo, RelNo, Datetimes, Gas1Event, Gas2Event, Gas3Event, "
                                  "Gas4Event, Gas5Event) Values (?, 2, ?, ?, ?, -10000, -10000, -10000)"),
                   {i + 1, Start.addSecs(60LL * i + 30), -10001, i % 3 == 0 ? -10064 : -10000});
    // Alarm events every 97 s, so they fall out of step with the minute grid.
    for (int i = 0; i < 3000; ++i)
        db.Execute(QStringLiteral("Insert Into Alarm_Event (SeqNo, RelNo, Dates, GasName, Alarm_Type) "
                                  "Values (?, 3, ?, 'H2S', -10001)"),
                   {i + 1, Start.addSecs(97LL * i)});
    for (int i = 0; i < 1000; ++i)
        db.Execute(QStringLiteral("Insert Into cHistory (SeqNo, RelNo, Dates, Gas1Name, Gas1Unit, Gas1Before, "
                                  "Gas2Before, Gas3Before, Gas4Before, Gas5Before, Gas6Before) "
                                  "Values (?, 4, ?, 'CH4', '%LEL', 0, -10000, -10000, -10000, -10000, -10000)"),
                   {i + 1, Start.addSecs(3600LL * i)});
    // One commit after all inserts keeps the seeding to a single transaction.
    t.Commit();
    return path;
}

void BM_TimeSummary20000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = seeded(dir);
    FlexGrid grid;
    for (auto _ : state) {
        // A fresh connection each iteration, so the timing includes opening the data base as well
        // as the queries and grid fill.
        Database db(path);
        const GridContent table = TimeSummaryTable::Build(db, QStringLiteral("QV0000001"));
        ShowGridContent(grid, table);
        benchmark::DoNotOptimize(grid.Rows());
    }
    // Reports the grid's row count less one.
    state.counters["rows"] = grid.Rows() - 1;
}
BENCHMARK(BM_TimeSummary20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
