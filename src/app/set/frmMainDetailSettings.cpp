#include "app/set/frmFsDialog.h"
#include "app/window/frmMain.h"

// Button 7 of the Set page: the detail settings of the current instrument, then the page drawn again
// from the model, whichever way the dialog was closed.
void frmMain::ShowDetailSettings()
{
    frmFsDialog dialog(this);
    dialog.setInstrument(&CurrentInstrument());
    dialog.Form_Load();
    if (ShowDialogModal)
        ShowDialogModal(dialog);
    else
        dialog.exec();
    ShowSettings();
}
