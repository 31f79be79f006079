/*
 * Sets the main window's title and its starting size of 1024 by 720.
 */
#include "app/frmMain.h"

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("QV-4820 Data Logger Manager"));
    resize(1024, 720);
}
