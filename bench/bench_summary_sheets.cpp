// Speed of the log browser's summary sheets on a large data base: clicking through stored interval
// trend and snapshot logs, and the sheet of a long calibration history. Each iteration is the
// sheet fill alone (the data base reads and the grid), on one open connection.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchMain.h"
#include "app/data/SummaryLogSheets.h"
#include "common/modSchema.h"
#include "platform/Database.h"
#include "platform/gui/FlexGrid.h"

namespace {

constexpr int kLogs = 50000;
constexpr int kSnapShotRows = 1000000;
constexpr int kHistoryRows = 1000000;
constexpr int kLongHistoryRows = 10000;

// `kLogs` head rows, alternately interval trend logs (odd SeqNo) and normal snapshots (even), each
// with six named channels; a million SnapShot rows spread over the snapshots; a million cHistory rows,
// `kLongHistoryRows` of them under the history log kLogs + 1.
QString filledDatabase(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("QV-4820.mdb"));
    CreateDatabase(path);
    Database db(path);
    db.BeginTrans();
    QString gases, values;
    for (int n = 1; n <= 6; ++n) {
        gases += QStringLiteral(", Gas%1Name, Gas%1Unit, Gas%1Full, Gas%1Point, Gas%1Enable, Gas%1Max, Gas%1MaxDate")
                     .arg(n);
        values += QStringLiteral(", 'G%1', 'ppm', 100, 1, 1, 12.5, '2021-01-01 10:00:00'").arg(n);
    }
    const QString series = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) ");
    db.Execute(QStringLiteral("INSERT INTO Log_head (SeqNo, Names, SerialNo, Model, Dates, Last, Types%1) %2"
                              "SELECT i, 'LOG' || i, 'SN1', 'QV-4820', '2021-01-01 00:00:00', '2021-01-01 08:00:00', "
                              "CASE i % 2 WHEN 1 THEN 1 ELSE 11 END%3 FROM n")
                   .arg(gases, series, values),
               {kLogs});
    db.Execute(QStringLiteral("INSERT INTO Log_head (SeqNo, Names, Model, Dates, Types) VALUES (?, 'HIST', 'QV-4820', "
                              "'2021-01-01 00:00:00', 3)"),
               {kLogs + 1});
    db.Execute(QStringLiteral("INSERT INTO SnapShot (SeqNo, RelNo, Dates, LoFlag, Gas1Name, Gas1Unit, Gas1Full, "
                              "Gas1Point, Gas1val) %1"
                              "SELECT i, 2 * (i % (? / 2)) + 2, datetime('2021-01-01', '+' || i || ' seconds'), 0, "
                              "'CO', 'ppm', 500, 0, 25 FROM n")
                   .arg(series),
               {kSnapShotRows, kLogs});
    db.Execute(QStringLiteral("INSERT INTO cHistory (SeqNo, RelNo, Dates, Gas1Name, Gas1Unit, Gas1Full, Gas1Point, "
                              "Gas1Before, Gas1After, Gas1LoFlag) %1"
                              "SELECT i, CASE WHEN i <= ? THEN ? ELSE i END, "
                              "datetime('2021-01-01', '+' || i || ' minutes'), 'CO', 'ppm', 500, 0, 49, 50, 0 FROM n")
                   .arg(series),
               {kHistoryRows, kLongHistoryRows, kLogs + 1});
    db.CommitTrans();
    return path;
}

struct Fixture
{
    QTemporaryDir dir;
    QString path = filledDatabase(dir);
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// One click's sheet for each of 1,000 stored logs in turn, interval trend and snapshot alike.
void BM_ClickThroughIntervalAndSnapshotLogs(benchmark::State& state)
{
    Database db(fixture().path);
    FlexGrid grid;
    int i = 0;
    for (auto _ : state) {
        const int seq = 1 + (i * 49) % kLogs;
        ++i;
        if (seq % 2 == 1)
            ShowIntervalLog(grid, QStringLiteral("%1 G").arg(seq), QStringLiteral("QV-4820"), db);
        else
            ShowSnapShotLog(grid, QStringLiteral("%1 c").arg(seq), QStringLiteral("QV-4820"), db);
        benchmark::DoNotOptimize(grid.TextMatrix(8, 1));
    }
    state.counters["rows"] = grid.Rows();
}
BENCHMARK(BM_ClickThroughIntervalAndSnapshotLogs)->Iterations(1000)->Unit(benchmark::kMillisecond);

// A history of 10,000 records in a table of a million rows: the count must not walk the rows.
void BM_LongCalibrationHistory(benchmark::State& state)
{
    Database db(fixture().path);
    FlexGrid grid;
    for (auto _ : state) {
        ShowHistoryLog(grid, QStringLiteral("%1 H").arg(kLogs + 1), QStringLiteral("QV-4820"), db);
        benchmark::DoNotOptimize(grid.TextMatrix(15, 2));
    }
    state.counters["rows"] = grid.Rows();
}
BENCHMARK(BM_LongCalibrationHistory)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv); // widgets draw
}
