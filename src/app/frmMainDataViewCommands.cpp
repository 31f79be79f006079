/*
 * Main-window member for the data view's command connections; its body is empty.
 */
#include "app/frmMain.h"

void frmMain::connectDataViewCommands()
{
}
