#include <QGroupBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

#include "app/window/frmMain.h"
#include "app/data/LogBrowser.h"
#include "link/uclQvif.h"
#include "platform/ErrorReport.h"

// The page buttons. Each one refreshes its page from the connected instrument or from the data
// base, then shows it; Exit closes the window through its "End ?" question.

namespace {

void fill(const std::function<void()>& filler)
{
    if (filler)
        filler();
}

}  // namespace

void frmMain::connectPageButtons()
{
    for (int i = 0; i < kPageButtonCount; ++i)
        connect(cmdInst[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { ReportErrors([&] { cmdInst_Click(i); }); });
}

void frmMain::cmdInst_Click(int Index)
{
    // A failing refresh ends here, before the frames change: the previous page stays.
    int frame = -1;
    switch (Index) {
    case 0:
        ShowStatusIds();
        uclQV1750->setEnabled(true);
        frame = 0;
        break;
    case 1:
        ShowInstrumentInfo(CurrentInstrument());
        frame = 1;
        break;
    case 2: {
        cmdInst[2]->setEnabled(false);
        const auto enableAgain = qScopeGuard([this] { cmdInst[2]->setEnabled(true); });
        Browser().MakeLogTree();
        Browser().RefreshLogViews();
        frame = 2;
        break;
    }
    case 3:
        fill(Fillers.ShowCalHistoryList);
        fill(Fillers.ShowBumpHistoryList);
        frame = 4;
        break;
    case 4:
        fill(Fillers.ShowSettings);
        uclQV1750->setEnabled(true);
        frame = 5;
        break;
    case 5:
        close();
        return;
    case 6:
        fill(Fillers.LoadSerialList);
        frame = 6;
        break;
    default:
        return;
    }
    ShowPageFrame(frame);
    if (Index == 2)
        lvwLog->setFocus();
}

void frmMain::ShowPageFrame(int frame)
{
    for (QGroupBox* page : fraMenu)
        page->setVisible(false);
    QGroupBox* shown = fraMenu[static_cast<size_t>(frame)];
    shown->setVisible(true);
    shown->repaint();
    Form_Resize();
}
