// A full alarm event area (256 pages of 46 events) downloaded into an empty data base, downloaded
// again when every event is stored, and downloaded into a data base that holds 500,000 alarm
// events of the same instrument.
#include <QCoreApplication>

#include "BenchMain.h"
#include "BenchFolder.h"
#include "logs/events/clsAlarmEvents.h"
#include "platform/Database.h"
#include "support/EventImageBuilder.h"

namespace {

constexpr int EventsPerPage = 46;

// A header without channel blocks leaves room for 46 events; each page a minute after the last,
// its events on every gas and the body with different event codes.
ImageBuilder fullAlarmArea()
{
    ImageBuilder image;
    IntervalPages::Log header;
    header.Channels.clear();
    header.SerialNo = "BENCH-1";
    for (int page = 0; page < EventPages::AreaPages; ++page) {
        header.Start = QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(60 * page);
        QList<EventPages::AlarmEventRecord> events;
        for (int k = 0; k < EventsPerPage; ++k)
            events << EventPages::AlarmEventRecord{quint8(k % 10 == 9 ? 0xBF : 0xB0 + k % 10), quint8(1 + k / 10),
                                                   quint16(100 + k)};
        EventPages::WriteAlarmPage(image, page, EventPages::AlarmPage(header, events));
    }
    return image;
}

struct Folder : BenchFolder
{
    Folder() : BenchFolder(fullAlarmArea()) {}
    int download() { return BenchFolder::download<clsAlarmEvents>(); }
    // Events of earlier days under the instrument's head row.
    void addStoredEvents(int count)
    {
        Database db(gMain().DataBasePath);
        const qint32 relNo = db.OpenRecordset("Select SeqNo From Log_Head Where Types=5;").Fields(0).toInt();
        qint32 seqNo = db.OpenRecordset("Select Max(SeqNo) From Alarm_Event;").Fields(0).toInt() + 1;
        DbTransaction t(db);
        const QDateTime first(QDate(2020, 1, 1), QTime(0, 0));
        constexpr int PerStatement = 100;
        for (int done = 0; done < count; done += PerStatement) {
            QStringList rows;
            QVariantList values;
            for (int k = 0; k < PerStatement; ++k, ++seqNo) {
                rows << "(?,?,?,?,?,?,?)";
                values << seqNo << relNo << (k % 6) << "CH4(100%LEL)" << "CH4" << -10001 - (k % 5)
                       << first.addSecs(qint64(done + k) * 60);
            }
            db.Execute("Insert Into Alarm_Event(SeqNo,RelNo,GasNo,GasName,GasName10,Alarm_Type,Dates) Values "
                           + rows.join(',') + ";",
                       values);
        }
        t.Commit();
    }
};

void BM_AlarmEventsFirstDownload(benchmark::State& state)
{
    FirstDownload<Folder>(state);
}
BENCHMARK(BM_AlarmEventsFirstDownload)->Unit(benchmark::kMillisecond);

void BM_AlarmEventsReadOnly(benchmark::State& state)
{
    Folder folder;
    for (auto _ : state) {
        clsAlarmEvents logs;
        benchmark::DoNotOptimize(logs.ReadBinaryLog(folder.imagePath()));
    }
}
BENCHMARK(BM_AlarmEventsReadOnly)->Unit(benchmark::kMillisecond);

void BM_AlarmEventsSecondDownload(benchmark::State& state)
{
    SecondDownload<Folder>(state);
}
BENCHMARK(BM_AlarmEventsSecondDownload)->Unit(benchmark::kMillisecond);

void BM_AlarmEventsIntoLargeDatabase(benchmark::State& state)
{
    Folder folder;
    // The head row first, then half a million older events under it; the area's own events are
    // removed so each run stores them anew.
    folder.download();
    Database(gMain().DataBasePath).Execute("Delete From Alarm_Event;");
    folder.addStoredEvents(500000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(folder.download());
        state.PauseTiming();
        Database(gMain().DataBasePath).Execute("Delete From Alarm_Event Where Dates >= ?;",
                                               {QDateTime(QDate(2024, 1, 1), QTime(0, 0))});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AlarmEventsIntoLargeDatabase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
