#include "app/window/frmMain.h"

#include "app/download/RunFailures.h"

#include "common/modMain.h"
#include "platform/ErrorReport.h"
#include "platform/gui/GuardedApplication.h"

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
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
    Form_Initialize();
    RunFailures::Reset();
    setDataBaseErrorMessage([](const QString& reason) { return GetResString(20519, reason); });
    GuardedApplication::setReporter(this, [this](const QString& reason) { RunFailures::ReportEscaped(*this, reason); });
}
