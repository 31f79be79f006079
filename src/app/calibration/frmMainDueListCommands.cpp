/*
 * Connects the two due lists' print buttons, grid presses and Delete actions, each handler wrapped
 * in ReportErrors so its failures are reported. Print hands the grid itself to the printer with a
 * data type per list. A press opens the Delete menu only in a row layout. Delete then needs a
 * valid current row, an administrator login and a Yes before it removes the rows of one serial
 * number and user from the list's latest-history table and refills that list.
 * connectDueListCommands dereferences the grids and buttons, so it must run after they exist.
 */
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "app/data/LogBrowser.h"
#include "app/window/frmMain.h"
#include "common/ResourceTexts.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "platform/Database.h"
#include "platform/DialogService.h"
#include "platform/ErrorReport.h"
#include "platform/gui/FlexGrid.h"

// The commands around the two due lists of the Last Calibration page: the print buttons, and the
// pop-up menu whose Delete removes one instrument and user from a list. Rows are addressed by the
// grid's current row, which a press of any button sets; after a fill no row is current.

namespace {

constexpr int kFullLayout = 2;  // seven rows per instrument: no row commands

// True whenever the full-layout option is unchecked, so also when no option is checked at all.
bool rowLayout(const std::array<QRadioButton*, 3>& options)
{
    return !options[kFullLayout]->isChecked();
}

}  // namespace

void frmMain::connectDueListCommands()
{
    // deleteDueListRow reads CurrentRow, so both grids must follow the row a press lands on.
    vfgHistory->setTracksCurrentRow(true);
    vfgBumpHistory->setTracksCurrentRow(true);
    // The menus are children of the window, which deletes them with itself.
    mnuHistDels = new QMenu(this);
    mnuHistDels->setObjectName(QStringLiteral("mnuHistDels"));
    mnuHistDel = mnuHistDels->addAction(QStringLiteral("Delete"));
    mnuBumpHistDels = new QMenu(this);
    mnuBumpHistDels->setObjectName(QStringLiteral("mnuBumpHistDels"));
    mnuBumpHistDel = mnuBumpHistDels->addAction(QStringLiteral("Delete"));

    connect(cmdLastCal, &QPushButton::clicked, this, [this] { ReportErrors([&] { cmdLastCal_Click(); }); });
    connect(cmdLastBump, &QPushButton::clicked, this, [this] { ReportErrors([&] { cmdLastBump_Click(); }); });
    connect(vfgHistory, &FlexGrid::MouseDown, this, [this](qint16 b, qint16 s, float x, float y) {
        ReportErrors([&] { vfgHistory_MouseDown(b, s, x, y); });
    });
    connect(vfgBumpHistory, &FlexGrid::MouseDown, this, [this](qint16 b, qint16 s, float x, float y) {
        ReportErrors([&] { vfgBumpHistory_MouseDown(b, s, x, y); });
    });
    connect(mnuHistDel, &QAction::triggered, this, [this] { ReportErrors([&] { mnuHistDel_Click(); }); });
    connect(mnuBumpHistDel, &QAction::triggered, this, [this] { ReportErrors([&] { mnuBumpHistDel_Click(); }); });
}

void frmMain::printDueList(FlexGrid& grid, qint32 dataType)
{
    if (grid.Rows() < 1)
        return;
    PrintRequest request;
    request.DataType = dataType;
    request.PrintType = 0;
    request.Table = &grid;
    Printer.get().GoPrinter(request);
}

void frmMain::cmdLastCal_Click()
{
    printDueList(*vfgHistory, 4);
}

void frmMain::cmdLastBump_Click()
{
    printDueList(*vfgBumpHistory, 12);
}

void frmMain::vfgHistory_MouseDown(qint16 Button, qint16 Shift, float X, float Y)
{
    Q_UNUSED(Shift); Q_UNUSED(X); Q_UNUSED(Y);
    // Only Button value 2 opens the menu. When a PopupMenu hook is set, it shows the menu in place
    // of exec at the cursor.
    if (Button == 2 && rowLayout(optHistory))
        PopupMenu ? PopupMenu(*mnuHistDels) : void(mnuHistDels->exec(QCursor::pos()));
}

void frmMain::vfgBumpHistory_MouseDown(qint16 Button, qint16 Shift, float X, float Y)
{
    Q_UNUSED(Shift); Q_UNUSED(X); Q_UNUSED(Y);
    if (Button == 2 && rowLayout(optBumpHistory))
        PopupMenu ? PopupMenu(*mnuBumpHistDels) : void(mnuBumpHistDels->exec(QCursor::pos()));
}

void frmMain::deleteDueListRow(FlexGrid& grid, bool calibration)
{
    const int r = grid.CurrentRow();
    // Row 0 is refused, and columns 1 and 2 are read, hence at least three columns. With Rows 5,
    // only rows 1 to 4 pass.
    if (r <= 0 || r >= grid.Rows() || grid.Cols() < 3)
        return;
    // The administrator login comes before the confirmation, so a failed login asks nothing.
    if (!Browser().adminLogin())
        return;
    const QString shown = grid.TextMatrix(r, 1);
    if (Dialogs().MsgBox(GetResString(calibration ? 5357 : 5382, shown), Vb::vbYesNo | Vb::vbInformation,
                         GetResString(calibration ? 5358 : 5383))
        != Vb::vbYes)
        return;
    const QString serial = DispText(shown, DispSerialNo);
    const QString user = DispText(grid.TextMatrix(r, 2), DispUserId);
    {
        Database db(gMain().DataBasePath);
        db.Execute(calibration ? QStringLiteral("Delete From cLatestHist Where SerialNo=? And UserID=?;")
                               : QStringLiteral("Delete From cLatestBumpHist Where SerialNo=? And UserID=?;"),
                   {serial, user});
    }
    if (calibration)
        ShowCalHistoryList();
    else
        ShowBumpHistoryList();
}

void frmMain::mnuHistDel_Click()
{
    deleteDueListRow(*vfgHistory, true);
}

void frmMain::mnuBumpHistDel_Click()
{
    deleteDueListRow(*vfgBumpHistory, false);
}
