#include <QApplication>

#include "app/frmMain.h"
#include "common/modMain.h"
#include "platform/gui/QtDialogService.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LoadResStrings(ResLanguageFromLocale());
    QtDialogService dialogs;
    setDialogService(&dialogs);
    frmMain window;
    window.show();
    const int rc = app.exec();
    setDialogService(nullptr);
    return rc;
}
