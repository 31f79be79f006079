#include "app/window/frmMain.h"

#include "common/modMain.h"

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
}
