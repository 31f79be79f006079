// Printing: a 5,000-row interval table into a PDF (goal under 5 s), the full 54,001-row table on a
// counting target (under 3 s), an event list of 30,000 power events into a PDF (under 10 s), and
// the graph page of the longest trend a record takes (53,999 samples): its filling with the thinning (under 50 ms) and its
// drawing into the PDF (under 1 s); a due list of 2,000 instruments into a PDF (under 3 s).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>

#include "BenchMain.h"
#include "common/modMain.h"
#include "common/modSchema.h"
#include "platform/Database.h"
#include "platform/gui/FlexGrid.h"
#include "print/PrintedGraph.h"
#include "print/ReportPages.h"
#include "view/PainterTarget.h"
#include "view/SyntheticInterval.h"
#include "view/uclTrendGraph.h"

namespace {

// Counts what a page routine draws; text widths by character count.
class CountingTarget : public TwipsTarget
{
public:
    // A fixed 16,000 by 11,000 page; text is 90 units wide per character and 200 high, so a
    // 10-character cell measures 900 by 200.
    float ScaleWidth() const override { return 16000; }
    float ScaleHeight() const override { return 11000; }
    float TextWidth(const QString& text) const override { return 90.0f * float(text.size()); }
    float TextHeight(const QString&) const override { return 200; }
    // Only lines, texts and new pages are counted; boxes, triangles and clearing draw nothing.
    void Line(float, float, float, float, std::optional<qint32>) override { ++Lines; }
    void Box(float, float, float, float, std::optional<qint32>) override {}
    void Triangle(const std::array<QPointF, 3>&) override {}
    bool FontBold() const override { return m_bold; }
    void setFontBold(bool v) override { m_bold = v; }
    float FontSize() const override { return m_size; }
    void setFontSize(float v) override { m_size = v; }
    // Reports itself as a printer, just as toPdf sets its PainterTarget to be one.
    bool IsPrinter() const override { return true; }
    // Public counts a run can read afterwards; the table benchmark passes Texts to DoNotOptimize.
    long Texts = 0;
    long Lines = 0;
    long Pages = 0;

protected:
    void drawText(float, float, const QString&) override { ++Texts; }
    void clear() override {}
    void newPage() override { ++Pages; }

private:
    // Font state is kept only so reads return what was set; the measured widths never depend on
    // it.
    bool m_bold = false;
    float m_size = 9;
};

// Row 0 holds ten headings Gas0 to Gas9, so the grid gets rows + 1 rows; each data row holds its
// number, a time text and eight one-decimal numbers.
void fillTable(FlexGrid& grid, int rows)
{
    grid.setCols(10);
    grid.setRows(rows + 1);
    for (int c = 0; c < 10; ++c)
        grid.setTextMatrix(0, c, QStringLiteral("Gas%1").arg(c));
    for (int r = 1; r <= rows; ++r) {
        grid.setTextMatrix(r, 0, QString::number(r));
        // No zero padding: r = 3725 gives hour 3725 / 3600 % 12 + 1 = 2, minute 62 % 60 = 2 and
        // second 5, so "5/6/2024 2:2:5 AM".
        grid.setTextMatrix(r, 1, QStringLiteral("5/6/2024 %1:%2:%3 AM").arg(r / 3600 % 12 + 1).arg(r / 60 % 60).arg(r % 60));
        // Values run from 0.0 to 49.9; r = 1 in column 2 gives (7 + 26) % 500 / 10 = 3.3.
        for (int c = 2; c < 10; ++c)
            grid.setTextMatrix(r, c, QString::number((r * 7 + c * 13) % 500 / 10.0, 'f', 1));
    }
}

// The pages of a request into a PDF in a temporary folder.
template <class Pages>
void toPdf(const PrintRequest& request, Pages pages)
{
    // The temporary folder and its PDF are removed when dir goes out of scope, so each call writes
    // a fresh file and leaves none behind.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("bench.pdf"));
    printer.setPageOrientation(QPageLayout::Landscape);
    PainterTarget target(&printer);
    target.setPrinter(true);
    // The header is printed before the caller's pages, and EndDrawing finishes the document, so
    // each call times one whole PDF, file creation included.
    ReportPages report(target, request);
    report.PrintHeader();
    pages(report, target);
    target.EndDrawing();
}

void BM_IntervalTable5000ToPdf(benchmark::State& state)
{
    FlexGrid grid;
    fillTable(grid, 5000);
    PrintRequest request;
    request.DataType = 1;
    // The request only points at the grid, which stays alive for the whole benchmark.
    request.Table = &grid;
    for (auto _ : state)
        toPdf(request, [](ReportPages& pages, TwipsTarget&) { pages.PrintBrowseTable(); });
}
BENCHMARK(BM_IntervalTable5000ToPdf)->Unit(benchmark::kMillisecond);

void BM_IntervalTable54001Counted(benchmark::State& state)
{
    FlexGrid grid;
    fillTable(grid, 54001);
    PrintRequest request;
    request.DataType = 1;
    request.Table = &grid;
    // A new CountingTarget each pass starts every count at zero; with no painter or file involved,
    // only the page routine and the counting calls are timed.
    for (auto _ : state) {
        CountingTarget target;
        ReportPages pages(target, request);
        pages.PrintBrowseTable();
        benchmark::DoNotOptimize(target.Texts);
    }
}
BENCHMARK(BM_IntervalTable54001Counted)->Unit(benchmark::kMillisecond);

void BM_EventList30000ToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    // The globals are reset before gMain's data base path is pointed at the temporary folder,
    // which lives only for this benchmark.
    resetMainGlobals();
    gMain().DataBasePath = dir.filePath("QV-4820.mdb");
    CreateDatabase(gMain().DataBasePath);
    {
        Database db(gMain().DataBasePath);
        // The head row goes in before the transaction and has SeqNo 1, which both each event's
        // RelNo and the request below use; the 30,000 events are written one a minute from the
        // start of 2024, with the power type alternating true and false, inside a single
        // transaction.
        db.Execute("INSERT INTO Log_head (SeqNo, Model, Types, SerialNo, StationID, UserID, Dates) "
                   "VALUES (1, 'QV-4820', 7, 'SN', 'ST', 'US', '2024-05-06 08:00:00')");
        DbTransaction trans(db);
        const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
        for (int i = 0; i < 30000; ++i)
            db.Execute("INSERT INTO Power_Event (RelNo, Dates, Power_Type) VALUES (1, ?, ?)",
                       {start.addSecs(60LL * i), i % 2 == 0});
        trans.Commit();
    }
    PrintRequest request;
    request.DataType = 7;
    request.SeqNo = 1;
    request.ModelName = "QV-4820";
    for (auto _ : state)
        toPdf(request, [](ReportPages& pages, TwipsTarget&) { pages.PrintEventList(); });
}
BENCHMARK(BM_EventList30000ToPdf)->Unit(benchmark::kMillisecond);

void BM_GraphFill54001(benchmark::State& state)
{
    clsInterval log;
    // The value steps by 3 every 40 samples and wraps after seven steps: sample 0 is 0, sample 40
    // is 3 and sample 280 is 0 again.
    fillSynthetic(log, clsInterval::MaxDataCount - 1, [](int i) { return float((i / 40) % 7 * 3); });
    PrintRequest request;
    request.DataType = 1;
    request.PrintType = -1;
    request.IntervalData = &log;
    uclTrendGraph graph;
    // Only Fill is timed, on the same graph each pass; the points counter reports the graph's
    // sample count after the last fill.
    for (auto _ : state)
        PrintedGraph::Fill(graph, request);
    state.counters["points"] = graph.SampleCount();
}
BENCHMARK(BM_GraphFill54001)->Unit(benchmark::kMillisecond);

void BM_GraphPageToPdf(benchmark::State& state)
{
    clsInterval log;
    // A smooth sine between 10 and 90, so the drawing works on a curve rather than on steps.
    fillSynthetic(log, clsInterval::MaxDataCount - 1, [](int i) { return float(50 + 40 * std::sin(i / 300.0)); });
    PrintRequest request;
    request.DataType = 1;
    request.PrintType = -1;
    request.IntervalData = &log;
    uclTrendGraph graph;
    // The graph is filled once; each pass only draws it into a new PDF.
    PrintedGraph::Fill(graph, request);
    for (auto _ : state)
        toPdf(request, [&](ReportPages&, TwipsTarget& target) {
            // The graph starts at a 2% left margin and takes 95% of the page width; it begins 100
            // units below the current position and leaves 400 units at the bottom.
            const float w = target.ScaleWidth();
            PrintedGraph::Draw(graph, target, 0.02f * w, target.CurrentY() + 100, 0.95f * w,
                               target.ScaleHeight() - target.CurrentY() - 400);
        });
}
BENCHMARK(BM_GraphPageToPdf)->Unit(benchmark::kMillisecond);

// A due list of 2,000 instruments in its date layout into a PDF (goal under 3 s).
void BM_DueList2000ToPdf(benchmark::State& state)
{
    FlexGrid grid;
    // Twelve columns: a number, a seven-digit serial (row 42 gets QV0000042), user, station, seven
    // dates and a time.
    grid.setCols(12);
    grid.setRows(2001);
    for (int c = 0; c < 12; ++c)
        grid.setTextMatrix(0, c, QStringLiteral("Title%1").arg(c));
    for (int r = 1; r <= 2000; ++r) {
        grid.setTextMatrix(r, 0, QString::number(r));
        grid.setTextMatrix(r, 1, QStringLiteral("QV%1").arg(r, 7, 10, QLatin1Char('0')));
        grid.setTextMatrix(r, 2, QStringLiteral("USER"));
        grid.setTextMatrix(r, 3, QStringLiteral("STATION"));
        // Columns 4 to 10 hold 6/4/2026 to 6/10/2026, the same in every row.
        for (int c = 4; c < 11; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("6/%1/2026").arg(c));
        grid.setTextMatrix(r, 11, QStringLiteral("6/15/2026 12:00:00 PM"));
    }
    PrintRequest request;
    request.DataType = 4;
    request.Table = &grid;
    for (auto _ : state)
        toPdf(request, [](ReportPages& pages, TwipsTarget&) { pages.PrintDueList(); });
}
BENCHMARK(BM_DueList2000ToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv); // widgets draw
}
