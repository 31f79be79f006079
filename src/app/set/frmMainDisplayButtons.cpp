#include "app/window/frmMain.h"

void frmMain::cmdOptionDisp_Click(int Index)
{
    switch (Index) {
    case 0:
        chooseProgramFont();
        break;
    case 1: case 2: case 3: case 4: case 5: case 6:
        chooseGraphColor(Index);
        break;
    case 7:
        ShowDetailSettings();
        break;
    case 8: // "FRAM DUMP": reads the dump list into the start folder
        DownloadDumpList();
        break;
    default:
        break;
    }
}
