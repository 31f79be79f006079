/*
 * Draws a header and a 9-column table of 120 data rows into a landscape PDF, reads the text back
 * with pdftotext and checks the title, the first and last cells, and that the heading appears
 * again on a later page.
 */
#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/gui/FlexGrid.h"
#include "print/ReportPages.h"
#include "support/LocaleScope.h"
#include "view/PainterTarget.h"

// The pages drawn into a real PDF: their texts read back by pdftotext.

namespace {

QString pdfText(const QString& path)
{
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    // If pdftotext is missing or does not finish within 30 seconds, the text read is empty and the
    // checks below fail.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PdfPages, ATablePrintsItsHeadingAndRowsOnEveryPage)
{
    // A fixed locale keeps the drawn text the same on every machine.
    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    QTemporaryDir dir;
    FlexGrid grid;
    grid.setCols(9);
    grid.setRows(121);
    for (int c = 0; c < 9; ++c)
        grid.setTextMatrix(0, c, QStringLiteral("Head%1").arg(c));
    for (int r = 1; r < 121; ++r)
        for (int c = 0; c < 9; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("v%1x%2").arg(r).arg(c));
    PrintRequest request;
    request.DataType = 2;
    request.Table = &grid;
    // Drawn twice in one process, each time into its own file, so the second report must print all
    // that the first did.
    for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const QString path = dir.filePath(QStringLiteral("table%1.pdf").arg(run));
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageOrientation(QPageLayout::Landscape);
        PainterTarget target(&printer);
        target.setPrinter(true);
        ReportPages pages(target, request);
        pages.PrintHeader();
        pages.PrintBrowseTable();
        target.EndDrawing();
    }
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains("QV-4820 Data Logger")) << text.toStdString();
    EXPECT_TRUE(text.contains("Head0")) << text.toStdString();
    EXPECT_TRUE(text.contains("v1x0"));
    EXPECT_TRUE(text.contains("v120x8"));
    EXPECT_GE(text.count("Head8"), 2) << "the heading repeats after a break";
    }
}

} // namespace
