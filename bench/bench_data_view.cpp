// The data view's tables: an interval trend of 54,000 samples (the most a record takes) and 2,000 events built and shown in
// the table grid; an alarm event table of 100,000 rows read from the data base and shown; a
// setting-change table of 500 stored pages compared page by page and shown. Shown means handed to the
// grid and drawn once. Goal: each under 0.5 s.
#include <benchmark/benchmark.h>

#include "BenchIntervalLog.h"
#include "BenchMain.h"
#include "app/data/BrowseColumnNeeds.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cmath>

#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "common/modSchema.h"
#include "common/gui/GridContent.h"
#include "logs/interval/clsInterval.h"
#include "logs/setting/clsSettingEvent.h"
#include "platform/Database.h"
#include "platform/VbDate.h"
#include "platform/gui/FlexGrid.h"
#include "support/SettingImageBuilder.h"
#include "view/EventTables.h"
#include "view/TrendTables.h"

namespace {

const QDateTime kStart = VbDate::Make(QDate(2024, 5, 6), QTime(0, 0, 0));

// The table grid at the data view's size, on screen.
void place(FlexGrid& grid)
{
    grid.resize(1200, 600);
    grid.show();
}

void showAndDraw(FlexGrid& grid, const GridContent& table)
{
    ShowGridContent(grid, table);
    grid.viewport()->repaint();
}

void fillInterval(clsInterval& log)
{
    FillBenchInterval(log, kStart, clsInterval::MaxDataCount - 1, 2000);
}

void BM_IntervalTable(benchmark::State& state)
{
    LoadResStrings(QStringLiteral("en"));
    clsInterval log;
    fillInterval(log);
    FlexGrid grid;
    place(grid);
    for (auto _ : state) {
        const TrendTables::IntervalTable built = TrendTables::BuildInterval(log, {});
        showAndDraw(grid, built.Table);
    }
    state.counters["rows"] = grid.Rows();
}
BENCHMARK(BM_IntervalTable)->Unit(benchmark::kMillisecond);

// What the filled table's columns need, measured once per fill so that no date or title is cut.
void BM_IntervalTableColumnNeeds(benchmark::State& state)
{
    LoadResStrings(QStringLiteral("en"));
    clsInterval log;
    fillInterval(log);
    FlexGrid grid;
    place(grid);
    ShowGridContent(grid, TrendTables::BuildInterval(log, {}).Table);
    for (auto _ : state)
        benchmark::DoNotOptimize(BrowseColumnNeeds(grid).size());
    state.counters["rows"] = grid.Rows();
}
BENCHMARK(BM_IntervalTableColumnNeeds)->Unit(benchmark::kMillisecond);

// The content alone, without the grid.
void BM_IntervalTableContent(benchmark::State& state)
{
    LoadResStrings(QStringLiteral("en"));
    clsInterval log;
    fillInterval(log);
    for (auto _ : state)
        benchmark::DoNotOptimize(TrendTables::BuildInterval(log, {}).Table.Rows());
}
BENCHMARK(BM_IntervalTableContent)->Unit(benchmark::kMillisecond);

struct EventDb
{
    EventDb()
    {
        resetMainGlobals();
        gMain().DataBasePath = dir.filePath("QV-4820.mdb");
        CreateDatabase(gMain().DataBasePath);
        Database db(gMain().DataBasePath);
        DbTransaction t(db);
        db.Execute(QStringLiteral("Insert Into Log_head (SeqNo, Model, Types, Dates) Values (1, 'QV-4820', 5, ?);"),
                   {kStart});
        db.Execute(QStringLiteral("Insert Into Log_head (SeqNo, Model, Types, Dates) Values (2, 'QV-4820', 14, ?);"),
                   {kStart});
        for (int i = 0; i < 100000; ++i)
            db.Execute(QStringLiteral("Insert Into Alarm_Event (SeqNo, RelNo, GasNo, GasName, Alarm_Type, Dates) "
                                      "Values (?, 1, ?, 'CO', ?, ?);"),
                       {i + 1, i % 6, -10001 - (i % 5), kStart.addSecs(i)});
        // 500 pages, each changing a few parameters of the one before.
        SettingPages::Block page = SettingPages::Sample();
        for (int p = 0; p < 500; ++p) {
            for (int k = 0; k < 4; ++k)
                page.byte(12 + (p * 7 + k * 101) % 420, quint8(p + k));
            db.Execute(QStringLiteral("Insert Into Setting_Event (SeqNo, RelNo, ChangeDate, Pno, Dates, SettingData) "
                                      "Values (?, 2, ?, '1', ?, ?);"),
                       {p + 1, kStart.addSecs(60LL * p), kStart, page.hex()});
        }
        t.Commit();
    }
    QTemporaryDir dir;
};

// The setting-change record's page comparison, as the data view calls it.
QStringList settingChanges(const QString& oldPage, const QString& newPage)
{
    static const clsSettingEvent setting;
    QStringList lines;
    qint16 count = 0;
    setting.getChangeData(oldPage, newPage, lines, count);
    return lines.mid(0, count);
}

void BM_AlarmEventTable(benchmark::State& state)
{
    LoadResStrings(QStringLiteral("en"));
    EventDb data;
    FlexGrid grid;
    place(grid);
    for (auto _ : state) {
        Database db(gMain().DataBasePath);
        showAndDraw(grid, EventTables::BuildGasEvents(db, QStringLiteral("QV-4820"), 1, 5));
    }
    state.counters["rows"] = grid.Rows();
}
BENCHMARK(BM_AlarmEventTable)->Unit(benchmark::kMillisecond);

void BM_SettingChangeTable(benchmark::State& state)
{
    LoadResStrings(QStringLiteral("en"));
    EventDb data;
    FlexGrid grid;
    place(grid);
    for (auto _ : state) {
        Database db(gMain().DataBasePath);
        showAndDraw(grid, EventTables::BuildSettingChanges(db, QStringLiteral("QV-4820"), 2, settingChanges));
    }
    state.counters["rows"] = grid.Rows();
}
BENCHMARK(BM_SettingChangeTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv); // the table grid is a widget
}
