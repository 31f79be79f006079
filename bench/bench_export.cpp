// The data view's export of an interval trend of 54,000 samples (the most a record takes) to a
// file: the text handed over line by line into a UTF-8 file with byte-order mark and CR LF, and the
// same text handed over whole. The lines are made beforehand. Goal: under 0.3 s.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "BenchMain.h"
#include "app/data/ExportFiles.h"
#include "app/data/ExportTextSource.h"

namespace {

constexpr int kLines = 54000;

class PreparedText : public ExportTextSource
{
public:
    PreparedText()
    {
        m_lines.reserve(kLines + 1);
        m_lines.append(QStringLiteral("QV-4820 Data Sample (Interval Trend)"));
        for (int i = 1; i <= kLines; ++i)
            m_lines.append(QStringLiteral("%1,2024/05/06 %2:%3:%4,%5 %LEL,20.9 %,0.0 ppm,0 ppm,,,,25.0")
                               .arg(i)
                               .arg(i / 3600 % 24, 2, 10, QLatin1Char('0'))
                               .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                               .arg(i % 60, 2, 10, QLatin1Char('0'))
                               .arg((i % 1000) / 10.0, 0, 'f', 1));
    }
    QString MakeExportText(const QString&, bool) override { return m_lines.join(QStringLiteral("\r\n")) + "\r\n"; }
    void MakeExportText(const QString&, bool, const std::function<void(const QString&)>& line) override
    {
        for (const QString& l : m_lines)
            line(l);
    }

private:
    QStringList m_lines;
};

void exportText(benchmark::State& state, bool lineByLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Sample.csv"));
    PreparedText text;
    for (auto _ : state) {
        const QString failure = WriteExportTextFile(path, text, QStringLiteral(","), false, lineByLine);
        if (!failure.isEmpty())
            state.SkipWithError(failure.toStdString().c_str());
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

void BM_ExportLineByLine(benchmark::State& state)
{
    exportText(state, true);
}
BENCHMARK(BM_ExportLineByLine)->Unit(benchmark::kMillisecond);

void BM_ExportWhole(benchmark::State& state)
{
    exportText(state, false);
}
BENCHMARK(BM_ExportWhole)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
