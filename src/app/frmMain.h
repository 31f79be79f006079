#pragma once

#include <QMainWindow>

// The program's main window. Its pages (Download, Instrument Information, Data,
// Last Calibration, Set) are added by their own files.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
};
