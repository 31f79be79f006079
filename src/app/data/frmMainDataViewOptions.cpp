/*
 * Connects the data view's option controls to handlers that update the trend graph and the table;
 * every handler runs inside ReportErrors. The controls are table or graph view, gas unit, series,
 * event and cursor boxes, outline, raw data and zoom. The view switch builds the other view only
 * once, and ViewSwitched records that the first switch is done. After that, switching to the graph
 * only brings the channel boxes into line with the log. Most handlers change the graph's
 * visibility flags and refresh it only while it is shown.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "app/window/WaitCursor.h"
#include "app/window/frmMain.h"
#include "app/data/LogBrowser.h"
#include "common/IGasListInfo.h"
#include "common/modMain.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/interval/clsInterval.h"
#include "platform/ErrorReport.h"
#include "platform/gui/FlexGrid.h"
#include "view/TrendGraphFiller.h"
#include "view/uclTrendGraph.h"

// The option controls of the data view page. The handlers answer the operator's clicks only; where
// code sets a control (the page opener, the graph filling, the view switch) it leaves the state the
// handler would.

namespace {

constexpr int kSeriesBoxes = 7;      // gas channels 0 to 5 and the temperature
// Index of the chkBrowse box whose tick makes event marks visible on every shown series.
constexpr int kEventBox = 7;
constexpr int kCursorBox = 8;
constexpr qint16 kCommonMarks = 1000; // above every series: the marks of all series
constexpr qint32 kInUse = 10;         // channel item: the channel is in use

// Only a full check counts; a partially checked box reads as unticked.
bool ticked(const QCheckBox* box)
{
    return box->checkState() == Qt::Checked;
}

} // namespace

void frmMain::connectDataViewOptions()
{
    // Both radio groups have two buttons, and each index is captured by value for its handler.
    for (int i = 0; i < 2; ++i) {
        connect(optBrowse[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { ReportErrors([&] { optBrowse_Click(i); }); });
        connect(optIr[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { ReportErrors([&] { optIr_Click(i); }); });
    }
    for (int i = 0; i < int(chkBrowse.size()); ++i)
        connect(chkBrowse[size_t(i)], &QCheckBox::clicked, this,
                [this, i] { ReportErrors([&] { chkBrowse_Click(i); }); });
    connect(chkEvent, &QCheckBox::clicked, this, [this] { ReportErrors([&] { chkEvent_Click(); }); });
    connect(chkOutline, &QCheckBox::clicked, this, [this] { ReportErrors([&] { chkOutline_Click(); }); });
    connect(chkRawData, &QCheckBox::clicked, this, [this] { ReportErrors([&] { chkRawData_Click(); }); });
    // activated is emitted on a user choice, not when code sets the current item.
    connect(cmbBrowse, &QComboBox::activated, this, [this] { ReportErrors([&] { cmbBrowse_Click(); }); });
}

void frmMain::optBrowse_Click(int Index)
{
    // The handler reads which option is checked rather than Index. Clicking either button
    // therefore gives the same result for the same state.
    Q_UNUSED(Index); // the selected option decides
    WaitCursor wait;
    if (optBrowse[0]->isChecked()) {
        // The table is built only on the first switch to it.
        if (!ViewSwitched) {
            ShowBrowseTable();
            ViewSwitched = true;
        }
        trendGraph->setVisible(false);
        vfgBrowse->setVisible(true);
    } else {
        trendGraph->setVisible(true);
        vfgBrowse->setVisible(false);
        BrowseDatasType& opened = Browser().BrowseDatas;
        // Only interval (1) and alarm (2) logs have channel boxes; other kinds just show the graph
        // as it stands.
        if (opened.Types == 1 || opened.Types == 2) {
            // After an earlier switch the graph is already drawn, so only the channel boxes are
            // synced; otherwise the graph is drawn from scratch.
            if (ViewSwitched) {
                // Both log classes answer GasListInfo through IGasListInfo, so one loop serves
                // either kind.
                const IGasListInfo& log = opened.Types == 1 ? static_cast<const IGasListInfo&>(opened.Interval())
                                                            : static_cast<const IGasListInfo&>(opened.Alarm());
                bool changed = false;
                // Series 0 to 6. If channel 3 of the log is not in use, box 3 and its series are
                // hidden even when the box was ticked.
                for (int c = 0; c < kSeriesBoxes; ++c) {
                    const bool inUse = log.GasListInfo(static_cast<qint16>(c), kInUse).toBool();
                    QCheckBox* box = chkBrowse[size_t(c)];
                    if (ticked(box) != inUse) {
                        // What the box's own handler gives for the new tick, drawn once below.
                        box->setChecked(inUse);
                        trendGraph->setEventVisible(static_cast<qint16>(c), inUse && ticked(chkBrowse[kEventBox]));
                        changed = true;
                    }
                    box->setVisible(inUse);
                    trendGraph->setSampleVisible(static_cast<qint16>(c), inUse);
                }
                chkBrowse[kEventBox]->setVisible(true);
                chkBrowse[kCursorBox]->setVisible(true);
                // One refresh covers every box that changed, instead of one refresh per box.
                if (changed)
                    trendGraph->Refresh();
            } else {
                DrawBrowseGraph(false);
                ViewSwitched = true;
            }
        }
        trendGraph->setFocus();
    }
    // Lays the page out again for whichever view is now visible.
    Form_Resize();
}

void frmMain::optIr_Click(int Index)
{
    // While IrOptionGuard is set, unit clicks are ignored; the same flag goes to the graph
    // controls that DrawBrowseGraph builds.
    if (IrOptionGuard)
        return;
    // Button 0 selects RangeLel and button 1 RangeVol. The graph is then drawn again with
    // keepRange true.
    UnitIR = Index == 0 ? RangeLel : RangeVol;
    DrawBrowseGraph(true);
    trendGraph->Refresh();
    trendGraph->setFocus();
}

void frmMain::chkBrowse_Click(int Index)
{
    // A series box toggles its samples and its event marks; the marks stay hidden unless the event
    // box is ticked too.
    if (Index >= 0 && Index < kSeriesBoxes) {
        const auto series = static_cast<qint16>(Index);
        const bool shown = ticked(chkBrowse[size_t(Index)]);
        trendGraph->setSampleVisible(series, shown);
        trendGraph->setEventVisible(series, shown && ticked(chkBrowse[kEventBox]));
    } else if (Index == kEventBox) {
        const bool shown = ticked(chkBrowse[kEventBox]);
        // The event box reaches every series the graph holds, plus the common marks at index 1000.
        for (qint32 s = 0; s < trendGraph->SampleDataCount(); ++s)
            trendGraph->setEventVisible(static_cast<qint16>(s), shown);
        trendGraph->setEventVisible(kCommonMarks, shown);
    } else if (Index == kCursorBox) {
        trendGraph->setCursorVisible(ticked(chkBrowse[kCursorBox]));
    }
    if (!trendGraph->isHidden()) {
        trendGraph->Refresh();
        trendGraph->setFocus();
    }
}

void frmMain::chkEvent_Click()
{
    ShowBrowseTable();
    // ShowBrowseTable rebuilds the table for the new event setting. The outline box can be used
    // only while the event box is unticked.
    chkOutline->setEnabled(!ticked(chkEvent));
}

void frmMain::chkOutline_Click()
{
    // Set before the data is shown again, so the rebuild sees the new outline setting.
    gMain().CondensedView = ticked(chkOutline);
    ShowBrowseData();
    Form_Resize();
}

void frmMain::chkRawData_Click()
{
    // Read by the next reload of a trend log.
    gMain().ExportRawData = ticked(chkRawData);
}

void frmMain::cmbBrowse_Click()
{
    bool whole = false;
    // The combo text must parse as a whole qint16 after trimming. For example, " 4 " zooms by 4,
    // while "4x" or an empty text does nothing.
    const qint16 factor = cmbBrowse->currentText().trimmed().toShort(&whole);
    if (!whole)
        return;
    trendGraph->setZoom(factor);
    if (!trendGraph->isHidden()) {
        trendGraph->Refresh();
        trendGraph->setFocus();
    }
}
