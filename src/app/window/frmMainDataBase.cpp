#include "app/window/ExitStatus.h"
#include "app/window/frmMain.h"
#include "common/DatabaseOpening.h"
#include "common/IniFile.h"
#include "common/IniSettings.h"
#include "common/modMain.h"
#include "common/modSchema.h"
#include "link/uclQvif.h"
#include "platform/DialogService.h"

bool frmMain::OpenDataBase()
{
    MainGlobals& g = gMain();
    // A folder the settings file could not hold is refused before anything is made in it.
    if (!IniCanKeepText(g.DataFolderArg))
        return startupFailure(ExitStatus::DataFolderUnusable, IniUnkeepableTextMessage(g.DataFolderArg), Vb::vbCritical);
    const DataBaseOpening opening = OpenAndUpgradeDatabase(g.DataFolderArg, gIniSettings().DataLocation, CreateDatabase);
    if (opening.result != DataBaseOpening::Result::Opened) {
        // Running on would only make every later store fail without a word.
        const QString message = opening.reason.isEmpty() ? GetResString(301, opening.failedPath)
                                                         : GetResString(20512, opening.failedPath, opening.reason);
        return startupFailure(ExitStatus::DataFolderUnusable, message, Vb::vbCritical);
    }
    const QString lockPath = DatabaseLock::PathFor(g.DataBasePath);
    switch (DataBaseLock.Take(lockPath, DatabaseLock::ComputerName(), DatabaseLock::UserName())) {
    case DatabaseLock::Result::Taken:
        return true;
    case DatabaseLock::Result::Held:
        return startupFailure(ExitStatus::DataBaseInUse,
                              GetResString(300, DataBaseLock.HolderComputer(), DataBaseLock.HolderUser()), 0);
    case DatabaseLock::Result::Unwritable:
        break;
    }
    return startupFailure(ExitStatus::DataFolderUnusable, GetResString(301, lockPath), Vb::vbCritical);
}

bool frmMain::SettingTextAccepted(const QString& text)
{
    if (IniCanKeepText(text))
        return true;
    Dialogs().MsgBox(IniUnkeepableTextMessage(text), Vb::vbOKOnly | Vb::vbExclamation);
    return false;
}

bool frmMain::startupFailure(int status, const QString& message, int icon)
{
    m_startupExitStatus = status;
    // Nothing may begin while the start ends: the converter watch would open the port and start a
    // download under the box.
    tmrInter.stop();
    if (uclQV1750 && uclQV1750->PortOpen())
        uclQV1750->setPortOpen(false);
    // An unattended station keeps the reason on disk and ends without waiting for a click.
    if (gIniSettings().AutoLoad) {
        if (uclQV1750)
            uclQV1750->AddLog(message);
        return false;
    }
    Dialogs().MsgBox(message, Vb::vbOKOnly | icon);
    return false;
}
