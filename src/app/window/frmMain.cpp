#include "app/window/frmMain.h"

#include "app/data/BrowseExportText.h"
#include "app/data/CertificateCommand.h"
#include "app/data/frmIntermittence.h"
#include "app/download/RunFailures.h"
#include "common/modMain.h"
#include "platform/ErrorReport.h"
#include "platform/gui/GuardedApplication.h"
#include "print/PrintService.h"

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent),
      m_printService(std::make_unique<PrintService>()),
      ExportText(*new BrowseExportText(*this)),
      Printer(*m_printService),
      TrendWindow(*new frmIntermittence(*this)),
      Certificates(*new CertificateCommand(*this))
{
    setWindowTitle(GetResString(5001));
    createPages();
    createLinkControl();
    connectDownloadControls();
    createLogBrowser();
    connectPageButtons();
    connectDataViewOptions();
    connectDataViewCommands();
    connectDataViewPointers();
    // Look-ups of this window's controls by name search its children in the order they were made,
    // and the trend detail window holds controls of the same names: it goes after the pages.
    auto& trend = static_cast<frmIntermittence&>(TrendWindow.get());
    const Qt::WindowFlags trendFlags = trend.windowFlags();
    trend.setParent(nullptr);
    trend.setParent(this, trendFlags);
    Form_Initialize();
    RunFailures::Reset();
    setDataBaseErrorMessage([](const QString& reason) { return GetResString(20519, reason); });
    GuardedApplication::setReporter(this, [this](const QString& reason) { RunFailures::ReportEscaped(*this, reason); });
}
