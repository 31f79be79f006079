/*
 * Main-window member for the data view's option connections; its body is empty.
 */
#include "app/frmMain.h"

void frmMain::connectDataViewOptions()
{
}
