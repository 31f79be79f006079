#pragma once

#include <QFont>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "print/CertificatePage.h"
#include "print/ReportPrinter.h"

class PainterTarget;
class TwipsTarget;
class frmPrint;
class uclTrendGraph;

// The installed printers as the printer choice offers them.
struct PrinterList
{
    QStringList Names;  // in the system's order
    QString Current;    // the default printer's name; empty when there is none
};

// The print service behind every print command: asks for a printer (or, with none installed, a PDF
// file), sets the kind's orientation, prints the header and the pages of the kind or the graph page,
// and ends the document. A failure aborts the job, leaves no partial file and is shown once.
// With "-DEBUG" a print shows the preview window instead; its Print button runs the same print.
class PrintService : public ReportPrinter
{
public:
    PrintService();
    ~PrintService() override;

    void GoPrinter(const PrintRequest& request) override;
    // The calibration certificate page: the same printer choice, portrait, the title without a
    // date, then the page in the system's window caption face.
    bool PrintCertificate(const CertificatePage& page) override;
    // The print run of a request, without the preview.
    void Print(const PrintRequest& request);

    // The installed printers; the system's list unless a test sets its own.
    std::function<PrinterList()> Printers;
    // The name of the entry offered when no printer is installed.
    static QString PdfEntry();

    // The preview window of the last print under "-DEBUG" (none before).
    frmPrint* Preview() const { return m_preview.get(); }

private:
    // Chooses the destination and draws one document on it; a failure is shown once and gives false.
    bool run(qint32 kind, const std::function<void(PainterTarget&)>& draw);

    std::unique_ptr<frmPrint> m_preview;
};

// The face of the certificate page: the system's window caption face, else the program's.
QFont CertificatePageFont();

// The header and the pages of the request on the target (a printer page or the preview's face);
// the graph page draws `graph`, filled beforehand.
void PrintReportPages(TwipsTarget& target, const PrintRequest& request, uclTrendGraph& graph);
