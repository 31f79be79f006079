#include "app/window/ExitStatus.h"
#include "app/window/ProgramEnd.h"
#include "app/window/frmOpen.h"
#include "common/SingleInstance.h"
#include "common/modMain.h"
#include "link/SerialTransport.h"
#include "platform/LocalZone.h"
#include "platform/gui/GuardedApplication.h"
#include "platform/gui/QtDialogService.h"

int main(int argc, char** argv)
{
    LocalZone::ReadOnce();
    GuardedApplication app(argc, argv);
    LoadResStrings(ResLanguageFromLocale());
    QtDialogService dialogs;
    setDialogService(&dialogs);
    // The program's "End": at once, whatever waits are running.
    setProgramEndHandler(EndProcess);

    SingleInstance instance;
    frmOpen opening(instance, app.arguments().mid(1));
    if (!opening.Form_Load())
        return ExitStatus::AlreadyRunning;
    const int rc = app.exec();
    SerialTransport::CloseEveryPort();  // a window left open would keep its port's lock file
    setDialogService(nullptr);
    return rc;
}
