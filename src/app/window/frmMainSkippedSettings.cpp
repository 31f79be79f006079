#include <QTimer>

#include "app/window/frmMain.h"
#include "common/IniFile.h"
#include "common/IniSettings.h"
#include "link/uclQvif.h"
#include "platform/DialogService.h"

void frmMain::ReportSkippedSettings(const IniSkippedLines& skipped)
{
    if (skipped.isEmpty())
        return;
    const QString message = IniSkippedLinesMessage(skipped);
    // Nobody watches an unattended station: the reason stays in this run's log, and no box holds
    // up its downloads.
    if (gIniSettings().AutoLoad) {
        uclQV1750->AddLog(message);
        return;
    }
    // Once the start-up is over and the window stands, not over the opening screen.
    QTimer::singleShot(0, this, [message] { Dialogs().MsgBox(message, Vb::vbOKOnly | Vb::vbExclamation); });
}
