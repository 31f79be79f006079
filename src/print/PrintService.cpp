#include "print/PrintService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/SaveFileAtOnce.h"
#include "common/modMain.h"
#include "platform/DbError.h"
#include "platform/DialogService.h"
#include "platform/ErrorReport.h"
#include "platform/VbError.h"
#include "print/PrintedCertificate.h"
#include "print/PrintedGraph.h"
#include "print/ReportPages.h"
#include "print/frmPrint.h"
#include "view/PainterTarget.h"
#include "view/uclTrendGraph.h"

namespace {

constexpr qint32 CertificateKind = 15;
// A PDF file is drawn as a common office printer would print it: line widths count its pixels.
constexpr int PdfResolution = 600;
// A PDF ends with "%%EOF" and at most a line end or two after it.
constexpr qint64 kPdfTailBytes = 16;
constexpr qint64 kPageBytes = 4096;

PrinterList systemPrinters()
{
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

// Only the trends have a graph page; a log of another kind prints its tables whatever view option
// the data view was left with.
bool graphPage(const PrintRequest& request)
{
    return request.PrintType != 0 && (request.DataType == 1 || request.DataType == 2 || request.DataType == 9);
}

// Where the printed document goes: a printer queue, or a PDF file written beside its final name
// and put in place only when the document is complete.
struct Destination
{
    QString Printer;
    QString PdfPath;
    QString PartPath() const { return PdfPath + QStringLiteral(".part"); }
};

// The chosen destination; none when the operator cancelled.
std::optional<Destination> choose(const PrinterList& printers)
{
    QStringList entries = printers.Names;
    const bool pdf = entries.isEmpty();
    if (pdf)
        entries << PrintService::PdfEntry();
    // With no printer installed the one way to print, the PDF file, is chosen already.
    int preselected = pdf ? 0 : -1;
    for (int i = 0; i < entries.size(); ++i)
        if (!pdf && entries[i] == printers.Current)
            preselected = i;
    const int chosen = Dialogs().ChoosePrinter(entries, preselected);
    if (chosen < 0 || chosen >= entries.size())
        return std::nullopt;
    if (!pdf)
        return Destination{entries[chosen], {}};
    FileChoice file;
    file.Title = PrintService::PdfEntry();
    file.Filter = QStringLiteral("PDF (*.pdf)|*.pdf");
    file.FileName = QStringLiteral("QV-4820.pdf");
    file.OverwritePrompt = true;
    file.PathMustExist = true;
    const QString path = Dialogs().GetSaveFileName(file);
    if (path.isEmpty())
        return std::nullopt;
    return Destination{{}, path};
}

// Why the PDF file at `path` is not a whole document, or an empty text. The print engine does not
// report a write the disk refused; the file shows it, cut short before the end every PDF has.
QString unfinishedPdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const qint64 size = file.size();
    if (size > 0 && file.seek(std::max<qint64>(0, size - kPdfTailBytes))
        && file.read(kPdfTailBytes).trimmed().endsWith("%%EOF"))
        return {};
    // A disk without room for one more page is the usual cause; its own words are the clearest.
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < kPageBytes)
        return QString::fromLocal8Bit(std::strerror(ENOSPC));
    return QStringLiteral("The document ends after %1 bytes, before its end.").arg(size);
}

QString describe(const std::exception& e)
{
    if (dynamic_cast<const DbError*>(&e))
        return ErrorMessage(e);
    if (const auto* vb = dynamic_cast<const VbError*>(&e))
        return vb->Description().isEmpty() ? QStringLiteral("Error %1").arg(vb->Number()) : vb->Description();
    return QString::fromLocal8Bit(e.what());
}

// A data base that failed while the pages were read is put as every other data base failure is.
int failureIcon(const std::exception& e)
{
    return dynamic_cast<const DbError*>(&e) ? Vb::vbCritical : Vb::vbExclamation;
}

} // namespace

PrintService::PrintService() : Printers(systemPrinters) {}

PrintService::~PrintService() = default;

QString PrintService::PdfEntry()
{
    return QStringLiteral("PDF file");
}

void PrintService::GoPrinter(const PrintRequest& request)
{
    if (gMain().DebugMode) {
        if (!m_preview)
            m_preview = std::make_unique<frmPrint>([this](const PrintRequest& r) { Print(r); });
        m_preview->ShowRequest(request);
        return;
    }
    Print(request);
}

void PrintReportPages(TwipsTarget& target, const PrintRequest& request, uclTrendGraph& graph)
{
    ReportPages pages(target, request);
    pages.PrintHeader();
    const qint32 kind = request.DataType;
    if (graphPage(request)) {
        if (kind == 1 || kind == 2)
            pages.PrintSummary();
        const float w = target.ScaleWidth();
        const float y = target.CurrentY();
        PrintedGraph::Draw(graph, target, 0.02f * w, y + 100, 0.95f * w, target.ScaleHeight() - (y + 400));
        return;
    }
    switch (kind) {
    case 1: case 2: case 3: case 10: case 11: case 13: case 14: case 16:
        pages.PrintSummary();
        pages.PrintBrowseTable();
        break;
    case 9:
        pages.PrintSummary();
        break;
    case 4: case 12:
        pages.PrintDueList();
        break;
    case 15:
        // The certificate prints its own pages through this service.
        break;
    default:
        pages.PrintEventList();
        break;
    }
}

void PrintService::Print(const PrintRequest& request)
{
    uclTrendGraph graph;
    graph.setVisible(false);
    const qint32 kind = request.DataType;
    try {
        if (graphPage(request))
            PrintedGraph::Fill(graph, request);
    } catch (const std::exception& e) {
        Dialogs().MsgBox(describe(e), failureIcon(e));
        return;
    }

    run(kind, [&](PainterTarget& target) { PrintReportPages(target, request, graph); });
}

bool PrintService::PrintCertificate(const CertificatePage& page)
{
    PrintRequest header;
    header.DataType = CertificateKind;
    return run(CertificateKind, [&](PainterTarget& target) {
        ReportPages(target, header).PrintHeader();
        target.setFont(CertificatePageFont());
        PrintedCertificate::Draw(target, page);
    });
}

QFont CertificatePageFont()
{
    const QFont caption = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    QFont face = QApplication::font();
    if (!caption.family().isEmpty())
        face.setFamily(caption.family());
    return face;
}

bool PrintService::run(qint32 kind, const std::function<void(PainterTarget&)>& draw)
{
    const std::optional<Destination> to = choose(Printers());
    if (!to)
        return true;

    const QString unwritable =
        QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(to->PdfPath));
    if (!to->PdfPath.isEmpty()) {
        QFile probe(to->PartPath());
        if (!probe.open(QIODevice::WriteOnly)) {
            Dialogs().MsgBox(unwritable, Vb::vbExclamation);
            return false;
        }
    }

    // The printer's own resolution: a line of width n is n of its pixels wide, as on any printer.
    QPrinter printer(QPrinter::HighResolution);
    if (to->PdfPath.isEmpty()) {
        printer.setPrinterName(to->Printer);
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(PdfResolution);
        printer.setOutputFileName(to->PartPath());
    }
    printer.setDocName(QStringLiteral("QV-4820 Data Logger"));
    // A printer that refuses the orientation prints in its own.
    printer.setPageOrientation(PortraitKind(kind) ? QPageLayout::Portrait : QPageLayout::Landscape);

    QString failure;
    int icon = Vb::vbExclamation;
    {
        PainterTarget target(&printer);
        target.setPrinter(true);
        target.setFont(QApplication::font());
        try {
            draw(target);
            target.EndDrawing();
            if (printer.printerState() == QPrinter::Error)
                throw VbError(482, QStringLiteral("The printer reported an error."));
        } catch (const std::exception& e) {
            failure = describe(e);
            icon = failureIcon(e);
            printer.abort();
            target.EndDrawing();
        }
    }
    if (!to->PdfPath.isEmpty()) {
        // The old file is replaced in one step, and only by a whole document.
        if (failure.isEmpty()) {
            QString notWritten = unfinishedPdf(to->PartPath());
            if (notWritten.isEmpty())
                notWritten = PutFileInPlace(to->PartPath(), to->PdfPath);
            if (!notWritten.isEmpty())
                failure = unwritable + QLatin1Char('\n') + notWritten;
        }
        if (!failure.isEmpty())
            QFile::remove(to->PartPath());
    }
    if (failure.isEmpty())
        return true;
    Dialogs().MsgBox(failure, icon);
    return false;
}
