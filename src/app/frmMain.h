#pragma once

#include <QMainWindow>

#include "app/frmMainControls.h"
#include "app/frmMainLayout.h"

// The program's main window. Its pages (Download, Instrument Information, Data,
// Last Calibration, Set) are added by their own files.
class frmMain : public QMainWindow, public frmMainControls
{
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    // Lays out the page frames, the first visible page and the page buttons for the
    // window's current size. Runs on every resize; code that shows a page or refills
    // one calls it too.
    void Form_Resize();

protected:
    // The client area's resizes run the layout: its size is the layout's inner size.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createPages();
    void createDownloadPage(QWidget* page);
    void createInstrumentPage(QWidget* page);
    void createDataPage(QWidget* page);
    MainLayoutInput layoutInput() const;
    void updateMinimumSize();

    ControlRects m_places;  // where the layout has put each control, in twips
};
