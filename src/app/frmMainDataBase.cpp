/*
 * Opens the data base, upgrading it if needed, and then takes the lock file beside it. Every
 * failure path shows a message box and returns false, so the caller must not go on.
 */
#include "app/frmMain.h"
#include "common/DatabaseOpening.h"
#include "common/IniSettings.h"
#include "common/modMain.h"
#include "common/modSchema.h"
#include "platform/DialogService.h"

bool frmMain::OpenDataBase()
{
    MainGlobals& g = gMain();
    const DataBaseOpening opening = OpenAndUpgradeDatabase(g.DataFolderArg, gIniSettings().DataLocation, CreateDatabase);
    if (opening.result != DataBaseOpening::Result::Opened) {
        // Running on would only make every later store fail without a word.
        Dialogs().MsgBox(GetResString(301, opening.failedPath), Vb::vbOKOnly | Vb::vbCritical);
        return false;
    }
    const QString lockPath = DatabaseLock::PathFor(g.DataBasePath);
    // Held names the computer and user that hold the lock. Unwritable falls through to the same
    // critical message as a failed open, but names the lock file's path.
    switch (DataBaseLock.Take(lockPath, DatabaseLock::ComputerName(), DatabaseLock::UserName())) {
    case DatabaseLock::Result::Taken:
        return true;
    case DatabaseLock::Result::Held:
        Dialogs().MsgBox(GetResString(300, DataBaseLock.HolderComputer(), DataBaseLock.HolderUser()), Vb::vbOKOnly);
        return false;
    case DatabaseLock::Result::Unwritable:
        break;
    }
    Dialogs().MsgBox(GetResString(301, lockPath), Vb::vbOKOnly | Vb::vbCritical);
    return false;
}
