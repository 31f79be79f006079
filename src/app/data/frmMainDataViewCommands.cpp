/*
 * Wires the data view page's five command buttons to one dispatcher that prints, copies, exports,
 * toggles the summary grid or returns to the instrument page. Each click runs inside ReportErrors,
 * so a thrown error is reported instead of leaving the slot. Every command asks BrowseTableForm
 * whether it works on the table or on the graph picture. After a command that completes, the graph
 * is refreshed and focused if it is shown.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>

#include "app/data/ExportTextSource.h"
#include "app/window/WaitCursor.h"
#include "app/window/frmMain.h"
#include "app/data/LogBrowser.h"
#include "logs/history/clsHistory.h"
#include "logs/interval/clsInterval.h"
#include "logs/leak/clsLeak.h"
#include "logs/setting/clsSettingEvent.h"
#include "logs/snapshot/clsSnapShot.h"
#include "platform/ErrorReport.h"
#include "platform/gui/FlexGrid.h"
#include "view/uclTrendGraph.h"

// The data view page's row of commands: Print, To clipboard, Export, Summary and Return.

namespace {

constexpr int kDataPageButton = 2;
// Log kind 9 is always handled in table form, whatever view option is checked (see
// BrowseTableForm).
constexpr qint32 kBarHole = 9;

} // namespace

void frmMain::connectDataViewCommands()
{
    // The index is captured by value, so each button dispatches its own position in cmdBrowse to
    // cmdBrowse_Click.
    for (int i = 0; i < static_cast<int>(cmdBrowse.size()); ++i)
        connect(cmdBrowse[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { ReportErrors([&] { cmdBrowse_Click(i); }); });
}

bool frmMain::BrowseTableForm() const
{
    return optBrowse[0]->isChecked() || Browser().BrowseDatas.Types == kBarHole;
}

void frmMain::cmdBrowse_Click(int Index)
{
    switch (Index) {
    case 0:
        printBrowseData();
        break;
    case 1:
        copyBrowseData();
        break;
    case 2:
        // A cancelled dialog or a reported failure ends the command here.
        if (!(BrowseTableForm() ? exportBrowseText() : exportBrowseBitmap()))
            return;
        break;
    case 3:
        // Flips the summary grid's visibility, then Form_Resize lays the page out again for the
        // new space.
        vfgSummary->setVisible(vfgSummary->isHidden());
        Form_Resize();
        break;
    case 4:
        // Return goes back through cmdInst_Click with button index 2.
        cmdInst_Click(kDataPageButton);
        break;
    default:
        return;
    }
    // A dialog may have covered the graph.
    if (trendGraph->isVisible()) {
        trendGraph->Refresh();
        trendGraph->setFocus();
    }
}

void frmMain::printBrowseData()
{
    WaitCursor wait;
    BrowseDatasType& opened = Browser().BrowseDatas;
    PrintRequest request;
    // 0 prints the table form and -1 prints the graph.
    request.PrintType = BrowseTableForm() ? 0 : -1;
    request.UnitIR = UnitIR;
    request.DataType = opened.Types;
    request.SeqNo = opened.SeqNo;
    request.ModelName = opened.ModelName();
    // Only the pointer for the open kind is set. Kinds 1 and 9 share the interval data, 3 and 10
    // the history, and 11 and 16 both go through SnapData.
    switch (opened.Types) {
    case 1:
    case 9:
        request.IntervalData = &opened.Interval();
        break;
    case 2:
        request.AlarmData = &opened.Alarm();
        break;
    case 11:
        request.SnapData = &opened.Snap();
        break;
    case 16:
        request.SnapData = &opened.Benzene();
        break;
    case 13:
        request.LeakData = &opened.Leak();
        break;
    case 14:
        request.SettingData = &opened.Setting();
        break;
    case 3:
    case 10:
        request.HistData = &opened.History();
        break;
    default:
        break;  // the event kinds' pages read the data base by SeqNo
    }
    request.Summary = vfgSummary;
    request.Table = vfgBrowse;
    Printer.get().GoPrinter(request);
}

void frmMain::copyBrowseData()
{
    const bool table = BrowseTableForm();
    WaitCursor wait;
    // The text is made first: a log that cannot be written leaves the clipboard as it was.
    const QString text = table ? ExportText.get().MakeExportText(QStringLiteral("\t"), ExportFilterIndex > 3) : QString();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Cleared before either setText or setImage, so only the new content is left on the clipboard.
    clipboard->clear();
    if (table)
        clipboard->setText(text);
    else
        clipboard->setImage(trendGraph->Picture());
}
