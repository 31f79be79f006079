/*
 * Lays the main window out again whenever it is shown, activated, or its client area is resized.
 * layoutInput collects the client size in twips, which pages are visible, the language and the
 * grids' column counts and widths into a MainLayoutInput. layoutMainWindow then computes a
 * LayoutPass from that input and the stored places; the pass is merged into m_places and applied
 * to the widgets. On show and on a client resize, the minimum size is brought up to date first.
 */
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QShowEvent>

#include "app/window/LayoutApplier.h"
#include "app/window/frmMain.h"
#include "app/data/LogBrowser.h"
#include "common/modMain.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/ScreenTwips.h"

void frmMain::Form_Resize()
{
    // Skipped while minimized, so the stored places are never recomputed from the client size of a
    // minimized window.
    if (isMinimized())
        return;
    const LayoutPass pass = layoutMainWindow(layoutInput(), m_places);
    // The merged rectangles become the starting places for the next pass.
    pass.mergeInto(m_places);
    applyLayout(this, pass);
}

MainLayoutInput frmMain::layoutInput()
{
    MainLayoutInput in;
    const QWidget* client = centralWidget();
    in.ScaleWidth = ScreenTwips::FromPixelsX(client->width(), this);
    in.ScaleHeight = ScreenTwips::FromPixelsY(client->height(), this);
    for (int i = 0; i < kPageCount; ++i)
        in.PageVisible[static_cast<size_t>(i)] = !fraMenu[static_cast<size_t>(i)]->isHidden();
    in.Language = GetResString(101);
    in.BumpFunction = CurrentInstrument().BumpFunction();
    in.InstCols = vfgInst->Cols();
    in.InstSensorCols = vfgInstSensor->Cols();
    in.LogCols = vfgLog->Cols();
    // 1 when the second browse option is checked, 0 for the first, and -1 when neither is.
    in.BrowseMode = optBrowse[1]->isChecked() ? 1 : optBrowse[0]->isChecked() ? 0 : -1;
    in.SummaryVisible = !vfgSummary->isHidden();
    in.IrTag = fraIr->property("Tag").toString();
    in.BrowseCols = vfgBrowse->Cols();
    in.SummaryCols = vfgSummary->Cols();
    // At most the first two column widths are read, and only for columns the grid has.
    for (int col = 0; col < 2 && col < in.BrowseCols; ++col)
        in.BrowseColWidths[static_cast<size_t>(col)] = vfgBrowse->ColWidth(col);
    in.BrowseTypes = m_LogBrowser ? m_LogBrowser->BrowseDatas.Types : 0;
    in.BrowseFit = BrowseColumnFit();
    // Hidden series boxes are skipped, so their entries in SeriesNeeds keep their default values.
    for (size_t i = 0; i < chkBrowse.size(); ++i)
        if (chkBrowse[i]->isVisibleTo(this))
            in.SeriesNeeds[i] = ScreenTwips::FromPixelsX(chkBrowse[i]->sizeHint().width(), this);
    // A missing fraOption 1 counts as visible.
    in.SetStatusVisible = !fraOption[1] || !fraOption[1]->isHidden();
    in.OptionCols = vfgOption ? vfgOption->Cols() : 0;
    in.HistoryCols = vfgHistory->Cols();
    in.BumpHistoryCols = vfgBumpHistory->Cols();
    return in;
}

// The smallest outer size is fixed; the window system's frame around the client area is
// only known once the window is shown, so the client's minimum follows it.
void frmMain::updateMinimumSize()
{
    // frame is the extra size of the window frame; for an outer minimum of 1000 x 700 pixels and a
    // 16 x 39 frame, the client minimum is 984 x 661, and expandedTo keeps it from going below
    // zero.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize outer(ScreenTwips::ToPixelsX(kMinOuterWidth, this), ScreenTwips::ToPixelsY(kMinOuterHeight, this));
    const QSize inner = (outer - frame).expandedTo(QSize(0, 0));
    // Set only when it differs, so repeated resize events do not set the same minimum again.
    if (minimumSize() != inner)
        setMinimumSize(inner);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        updateMinimumSize();
        Form_Resize();
    }
    // The event is always passed on; the filter never consumes the resize.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    updateMinimumSize();
    Form_Resize();
}
