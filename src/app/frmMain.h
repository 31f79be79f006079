#pragma once

#include <QMainWindow>

#include <memory>

#include "app/frmMainControls.h"
#include "app/frmMainLayout.h"
#include "instrument/clsInstrument.h"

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

    // Where the layout has put each control, in twips, as it computed them.
    const ControlRects& LayoutPlaces() const { return m_places; }

    // The connected instrument's settings, created on first use.
    clsInstrument& CurrentInstrument()
    {
        if (!m_CurrentInstrument)
            m_CurrentInstrument = std::make_unique<clsInstrument>();
        return *m_CurrentInstrument;
    }

protected:
    // The client area's resizes run the layout: its size is the layout's inner size.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createPages();
    void createDownloadPage(QWidget* page);
    void createInstrumentPage(QWidget* page);
    void createDataPage(QWidget* page);
    MainLayoutInput layoutInput();
    void updateMinimumSize();

    std::unique_ptr<clsInstrument> m_CurrentInstrument;
    ControlRects m_places;  // where the layout has put each control, in twips
};
