#include "app/window/frmMain.h"

void frmMain::cmdOptionDisp_Click(int Index)
{
    switch (Index) {
    case 8: // "FRAM DUMP": reads the dump list into the start folder
        DownloadDumpList();
        break;
    default:
        // The font (0), colour (1 to 6) and detail settings (7) dialogs come with their own change.
        break;
    }
}
