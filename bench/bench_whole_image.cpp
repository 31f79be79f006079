// A whole memory image, every log area full, decoded and stored by the eight loaders in the
// download's order into a new data base file on disk, as a station does after a download.
//
// Counter: rows, the rows the image adds to the data base. Real time: the commits wait for the disk.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchMain.h"
#include "app/download/LogCollections.h"
#include "common/modMain.h"
#include "common/modSchema.h"
#include "instrument/clsInstrument.h"
#include "platform/Database.h"
#include "support/AlarmImageBuilder.h"
#include "support/EventImageBuilder.h"
#include "support/HistoryImageBuilder.h"
#include "support/IntervalImageBuilder.h"
#include "support/PowerImageBuilder.h"
#include "support/SettingImageBuilder.h"
#include "support/SnapshotImageBuilder.h"

namespace {

const QDateTime Start(QDate(2024, 1, 1), QTime(6, 0, 0));

IntervalPages::Summary summary(quint8 code)
{
    IntervalPages::Summary s;
    s.Code = code;
    s.Max = 249;
    s.Avr = 220;
    s.Min = 200;
    return s;
}

// The interval ring's 512 pages, a log of four gases and the temperature every 20 pages.
void intervalRing(ImageBuilder& image)
{
    using namespace IntervalPages;
    constexpr qint32 Area = 0xA0000;
    constexpr int Pages = 512;
    constexpr int PagesPerLog = 20;
    for (int first = 0, logNo = 1; first < Pages; first += PagesPerLog, ++logNo) {
        Log log;
        log.LogNo = quint16(logNo);
        log.Start = Start.addDays(logNo);
        SetFourChannels(log);
        const int records = (std::min(PagesPerLog, Pages - first) - 1) * 63 + 20;
        QList<QByteArray> data;
        for (int i = 0; data.size() < records; ++i) {
            for (quint8 c = 0; c < 4 && data.size() < records; ++c)
                data << SampleRun(quint16(200 + (i * 7 + c * 13) % 50), c, quint8(1 + i % 3));
            data << SampleRun(quint16(230 + i % 5), 10, 1);
            if (i % 40 == 0)
                data << Event(5, 0, 3);
        }
        RingWriter ring(image, Area + first * 256);
        WriteLog(ring, log, data, log.Start.addSecs(7200),
                 {summary(0x22), summary(0x23), summary(0x24), summary(0x25)});
    }
}

// 272 six-gas snapshots of every mode.
void snapshotArea(ImageBuilder& image)
{
    for (int b = 0; b < SnapshotBlocks::Count; ++b) {
        SnapshotBlocks::Snapshot s = SnapshotBlocks::Sample(6);
        s.Header.Start = Start.addSecs(b * 90);
        s.Header.Mode = quint8(b % 6);
        SnapshotBlocks::Write(image, b, s);
    }
}

// Nine alarm trend logs of six gases, the ring wrapped, the sector after the newest erased.
void alarmRing(ImageBuilder& image)
{
    using namespace AlarmSectors;
    constexpr int Erased = 4;
    for (int i = 1; i < Count; ++i)
        WriteSector(image, Sector((Erased + i) % Count), MakeLog(Start.addSecs(qint64(i) * 5400), 6, 5, quint16(i)));
}

// Every page of both event areas: 46 alarm events a page, one trouble event a page.
void eventAreas(ImageBuilder& image)
{
    IntervalPages::Log header;
    header.Channels.clear();
    header.SerialNo = "BENCH-1";
    for (int page = 0; page < EventPages::AreaPages; ++page) {
        header.Start = Start.addSecs(60 * page);
        const int perPage = EventPages::AlarmEventsPerPage(header);
        QList<EventPages::AlarmEventRecord> events;
        for (int k = 0; k < perPage; ++k)
            events << EventPages::AlarmEventRecord{quint8(k % 10 == 9 ? 0xBF : 0xB0 + k % 10), quint8(1 + k / 10),
                                                   quint16(100 + k)};
        EventPages::WriteAlarmPage(image, page, EventPages::AlarmPage(header, events));
        EventPages::WriteTroublePage(image, page, EventPages::TroublePage(header, quint8(1 + page % 4), 0x01));
    }
}

// 256 history blocks of four gases: calibrations, every third a bump test.
void historyArea(ImageBuilder& image)
{
    using namespace HistoryBlocks;
    for (int i = 0; i < BlockCount; ++i) {
        const bool bump = i % 3 == 2;
        Block b = Calibration(QByteArray("QV") + QByteArray::number(1000 + i % 20), Start.addSecs(qint64(i) * 3600), bump);
        b.Log.LogNo = quint16(i + 1);
        IntervalPages::SetFourChannels(b.Log, b.Log.Channels.front(), bump ? 0x42 : 0x02);
        b.Results.clear();
        for (quint8 g = 0; g < 4; ++g)
            b.Results << Result{quint8((bump ? 0xB0 : 0xA0) + g), quint16(480 + g), 500, 0, 0, 0};
        Write(image, i, b);
    }
}

// The power area full of on/off pairs, one a day.
void powerArea(ImageBuilder& image)
{
    QList<QDateTime> ons;
    for (int d = 0; d < PowerPages::Count / 2; ++d)
        ons << Start.addDays(d);
    PowerPages::WriteRun(image, PowerPages::OnOffPairs(ons, 480));
}

// 128 setting pages, one change an hour, each to another parameter.
void settingArea(ImageBuilder& image)
{
    using namespace SettingPages;
    Page page;
    page.Settings = Sample();
    for (int i = 0; i < PageCount; ++i) {
        page.When = Start.addSecs(qint64(i) * 3600);
        page.Pno = QByteArray::number(10000 + i);
        page.Settings.byte(12 + i * 3, quint8(i));
        Write(image, i, page);
    }
}

ImageBuilder wholeImage()
{
    ImageBuilder image;
    intervalRing(image);
    snapshotArea(image);
    alarmRing(image);
    eventAreas(image);
    historyArea(image);
    powerArea(image);
    settingArea(image);
    return image;
}

// The rows of every table of the data base.
qint64 rowCount(const QString& path)
{
    Database db(path);
    qint64 rows = 0;
    Recordset tables = db.OpenRecordset(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    for (; !tables.Eof(); tables.MoveNext()) {
        const QString table = tables.Fields(0).toString();
        rows += db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).Fields(0).toLongLong();
    }
    return rows;
}

// A new data folder: an empty data base file, the trend root and the image, on disk.
struct Station
{
    explicit Station(const QByteArray& image)
    {
        resetMainGlobals();
        gMain().TrendDataFolder = dir.filePath(QStringLiteral("Data"));
        gMain().DataBasePath = dir.filePath(QStringLiteral("QV-4820.mdb"));
        gMain().StartFolder = dir.path();
        QDir().mkpath(gMain().TrendDataFolder);
        CreateDatabase(gMain().DataBasePath);
        QFile f(imagePath());
        if (f.open(QIODevice::WriteOnly))
            f.write(image);
        instrument.setRomNumber(4821);
        instrument.setSerialNo(QStringLiteral("QV0001"));
    }
    QString imagePath() const { return dir.filePath(QStringLiteral("QV4820.DAT")); }

    // The loaders' store as a download runs them: read the area, store each log, commit.
    void storeAll()
    {
        using Make = std::unique_ptr<LogCollection> (*)();
        for (Make make : {&LogCollections::IntervalTrends, &LogCollections::SnapShots, &LogCollections::AlarmTrends,
                          &LogCollections::AlarmEvents, &LogCollections::TroubleEvents,
                          &LogCollections::CalibrationHistory, &LogCollections::PowerEvents,
                          &LogCollections::SettingEvents}) {
            std::unique_ptr<LogCollection> logs = make();
            logs->setModelName(QStringLiteral("QV-4820"));
            if (!logs->ReadBinaryLog(imagePath()))
                continue;
            for (qint32 i = 1; i <= logs->Count(); ++i)
                logs->Store(i, instrument);
            logs->FinishStores();
        }
    }

    QTemporaryDir dir;
    clsInstrument instrument;
};

void BM_WholeImageStore(benchmark::State& state)
{
    const QByteArray image = wholeImage().data();
    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto station = std::make_unique<Station>(image);
        state.ResumeTiming();
        station->storeAll();
        state.PauseTiming();
        rows = rowCount(gMain().DataBasePath);
        station.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_WholeImageStore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
