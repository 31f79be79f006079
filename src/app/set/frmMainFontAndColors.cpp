#include "app/window/frmMain.h"

// The font and colour dialogs come with their own change.
void frmMain::chooseProgramFont() {}

void frmMain::chooseGraphColor(int) {}
