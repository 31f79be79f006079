// The due lists of the Last Calibration page filled as the page fills them (read of the latest-history
// table, the list built, the grid shown): the date layout of 10,000 instruments and the record layout of
// 5,000 (35,000 grid rows), refilled again and again. Goal: under 0.5 s a fill, memory flat across
// refills (the counter rss_growth_MiB compares the resident size after the last fill with the first).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <fstream>
#include <string>

#include "BenchMain.h"
#include "common/gui/GridContent.h"
#include "common/modSchema.h"
#include "due/LatestHistoryRows.h"
#include "due/gui/DueListTables.h"
#include "platform/Database.h"
#include "platform/gui/FlexGrid.h"

namespace {

const QDateTime Now(QDate(2026, 6, 15), QTime(12, 0));

// Resident memory in MiB, from the kernel's account of this process.
double residentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// A data base of `instruments` rows in cLatestHist: seven channels, the sixth disabled, the last
// calibrations spread over a year so that some are due; all channels of an instrument calibrated
// together but the third, calibrated on a day of its own.
QString seeded(const QTemporaryDir& dir, int instruments)
{
    const QString path = dir.filePath(QStringLiteral("latest%1.mdb").arg(instruments));
    CreateDatabase(path);
    Database db(path);
    QStringList columns{"SeqNo", "SerialNo", "UserID", "StationID", "WriteDates", "CalLimit"};
    for (int k = 1; k <= 7; ++k)
        for (const char* suffix : {"Name", "Enable", "HiCalDate", "HiBefore", "HiAfter", "Point", "Unit", "LifeWarning"})
            columns << QStringLiteral("Gas%1%2").arg(k).arg(QLatin1String(suffix));
    const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(u',');
    const QString sql = QStringLiteral("Insert Into cLatestHist (%1) Values (%2)").arg(columns.join(u','), marks);
    const char* const names[7] = {"CH4", "O2", "H2S", "CO", "CO2", "----------", "SO2"};
    DbTransaction t(db);
    for (int i = 0; i < instruments; ++i) {
        QVariantList v{i + 1, QStringLiteral("QV%1").arg(i, 7, 10, QLatin1Char('0')), "USER", "STATION",
                       Now.addSecs(-qint64(i) * 900), 180};
        for (int k = 0; k < 7; ++k)
            v << QString::fromLatin1(names[k]) << (k != 5) << Now.addDays(-((i * 7 + (k == 2 ? 31 : 0)) % 365)) << "H00480"
              << "H00500" << 1 << "%LEL" << (i % 50 == 0 ? 1 : 0);
        db.Execute(sql, v);
    }
    t.Commit();
    return path;
}

void fill(benchmark::State& state, int instruments, int layout)
{
    QTemporaryDir dir;
    const QString path = seeded(dir, instruments);
    FlexGrid grid;
    double first = 0;
    for (auto _ : state) {
        Database db(path);
        const auto rows = ReadLatestHistory(db, DueListKind::Calibration);
        ShowGridContent(grid, DueListTables::Build(rows, DueListKind::Calibration, layout, Now));
        if (first == 0)
            first = residentMiB();
    }
    state.counters["grid_rows"] = grid.Rows();
    state.counters["rss_growth_MiB"] = residentMiB() - first;
}

void BM_DueListDates10000(benchmark::State& state) { fill(state, 10000, 1); }
BENCHMARK(BM_DueListDates10000)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_DueListRecords5000(benchmark::State& state) { fill(state, 5000, 2); }
BENCHMARK(BM_DueListRecords5000)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
