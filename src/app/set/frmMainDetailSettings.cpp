#include "app/window/frmMain.h"

// The detail settings dialog comes with its own change.
void frmMain::ShowDetailSettings() {}
