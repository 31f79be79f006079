#include "app/frmMain.h"

// The unattended sequence (settings, memory image, loaders, clearing, power-off) comes with the
// download commands it is built from; until then a connection leaves the work to the operator.
bool frmMain::AutoDownload()
{
    return false;
}
