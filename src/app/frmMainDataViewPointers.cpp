/*
 * Main-window member for the data view's pointer connections; its body is empty.
 */
#include "app/frmMain.h"

void frmMain::connectDataViewPointers()
{
}
