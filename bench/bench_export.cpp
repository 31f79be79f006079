// The export of an interval trend of 53,999 samples (the most a record takes), 7 channels and 2,000
// events, made by the real export text from the record: to a file line by line (UTF-8 with
// byte-order mark, CR LF) and as one clipboard text. Goal: each under 2 s; the file export's memory
// stays flat (peak_rss_growth_mb: what the run added to the process's peak resident size).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

#include "BenchMain.h"
#include "app/data/ExportFiles.h"
#include "app/data/ExportTextSource.h"
#include "common/ResourceTexts.h"
#include "export/LogExportText.h"
#include "logs/browse/BrowseDatasType.h"
#include "logs/interval/clsInterval.h"
#include "platform/VbDate.h"

namespace {

const QDateTime kStart = VbDate::Make(QDate(2024, 5, 6), QTime(0, 0, 0));

void fillInterval(clsInterval& log)
{
    constexpr int Samples = clsInterval::MaxDataCount - 1;
    constexpr int Events = 2000;
    log.setGasBaseInfo(0, QStringLiteral("bench"));
    for (qint16 c = 0; c < 7; ++c) {
        log.setGasListInfo(c, 0, QStringLiteral("G%1").arg(c));
        log.setGasListInfo(c, 1, 100);
        log.setGasListInfo(c, 3, 1);
        log.setGasListInfo(c, 4, QStringLiteral("ppm"));
        log.setGasListInfo(c, 19, 1000);
        log.setGasListInfo(c, 22, QStringLiteral("ppm"));
        log.setGasListInfo(c, 10, true);
    }
    log.setDataCount(Samples);
    for (int i = 0; i < Samples; ++i) {
        log.setDateTimes(i, kStart.addSecs(10LL * i));
        for (qint16 c = 0; c < 7; ++c)
            log.setGasValue(c, i, static_cast<float>(std::round(500 + 400 * std::sin(i / 700.0 + c)) / 10));
    }
    for (int j = 0; j < Events; ++j)
        log.AddEvents(static_cast<qint16>(j % 6), kStart.addSecs(250LL * j + 5), -10002 - (j % 5), kStart, QString());
}

// The opened log as the window's export source sees it.
class OpenedLog : public ExportTextSource
{
public:
    OpenedLog()
    {
        m_opened.Types = 1;
        fillInterval(m_opened.Interval());
    }
    QString MakeExportText(const QString& separator, bool unitColumns) override
    {
        return MakeLogExportText(request(separator, unitColumns));
    }
    void MakeExportText(const QString& separator, bool unitColumns,
                        const std::function<void(const QString&)>& line) override
    {
        MakeLogExportLines(request(separator, unitColumns), line);
    }

private:
    LogExportRequest request(const QString& separator, bool unitColumns)
    {
        return {&m_opened, separator, unitColumns, {}};
    }
    BrowseDatasType m_opened;
};

OpenedLog& openedLog()
{
    static OpenedLog log;
    return log;
}

double statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// Resets the peak resident size to the present one (Linux), so the next peak is the run's own.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void BM_ExportFileLineByLine(benchmark::State& state)
{
    LoadResStrings(QStringLiteral("en"));
    OpenedLog& log = openedLog();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Sample.csv"));
    resetPeak();
    const double before = statusKb("VmRSS:");
    for (auto _ : state) {
        const QString failure = WriteExportTextFile(path, log, QStringLiteral(","), true, true);
        if (!failure.isEmpty())
            state.SkipWithError(failure.toStdString().c_str());
    }
    state.counters["peak_rss_growth_mb"] = (statusKb("VmHWM:") - before) / 1024;
    state.counters["file_mb"] = static_cast<double>(QFileInfo(path).size()) / (1024 * 1024);
}
BENCHMARK(BM_ExportFileLineByLine)->Unit(benchmark::kMillisecond);

void BM_ExportClipboardText(benchmark::State& state)
{
    LoadResStrings(QStringLiteral("en"));
    OpenedLog& log = openedLog();
    qsizetype size = 0;
    for (auto _ : state) {
        const QString text = log.MakeExportText(QStringLiteral("\t"), false);
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["chars"] = static_cast<double>(size);
}
BENCHMARK(BM_ExportClipboardText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
