#include <QPushButton>
#include <QRadioButton>

#include "app/window/WaitCursor.h"
#include "app/window/frmMain.h"
#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "due/LatestHistoryRows.h"
#include "due/gui/DueListTables.h"
#include "platform/Database.h"
#include "platform/DialogService.h"
#include "platform/gui/FlexGrid.h"

// The calibration and bump test due lists of the Last Calibration page: each fill reads the kind's
// latest-history table and shows the whole list anew in the layout its selected option chooses.

namespace {

// The first option selected, in index order; -1 when none is.
int selectedLayout(const std::array<QRadioButton*, 3>& options)
{
    for (int i = 0; i < 3; ++i)
        if (options[size_t(i)]->isChecked())
            return i;
    return -1;
}

// Returns whether the table was empty.
bool fillDueList(FlexGrid& grid, const std::array<QRadioButton*, 3>& options, DueListKind kind, const QDateTime& now)
{
    const int layout = selectedLayout(options);
    if (layout < 0)
        return false;
    WaitCursor wait;
    grid.Clear();  // a failing read leaves no list of an earlier fill behind
    std::vector<LatestHistoryRow> rows;
    {
        Database db(gMain().DataBasePath);
        rows = ReadLatestHistory(db, kind);
    }
    ShowGridContent(grid, DueListTables::Build(rows, kind, layout, now));
    grid.clearSelection();
    grid.setCurrentIndex(QModelIndex());
    return rows.empty();
}

}  // namespace

void frmMain::ShowCalHistoryList()
{
    if (fillDueList(*vfgHistory, optHistory, DueListKind::Calibration, DueListNow))
        Dialogs().MsgBox(GetResString(5352), Vb::vbCritical | Vb::vbOKOnly, GetResString(5353));
    vfgHistory->viewport()->update();
    Form_Resize();
}

void frmMain::ShowBumpHistoryList()
{
    fillDueList(*vfgBumpHistory, optBumpHistory, DueListKind::BumpTest, DueListNow);  // an empty table says nothing
    vfgBumpHistory->viewport()->update();
    Form_Resize();
}

// Before the window's first activation the defaults' selection fills nothing.
// The seven-row layout cannot be printed.
void frmMain::optHistory_Click(int Index)
{
    if (!FirstActivate)
        ShowCalHistoryList();
    cmdLastCal->setEnabled(Index != 2);
}

void frmMain::optBumpHistory_Click(int Index)
{
    if (!FirstActivate)
        ShowBumpHistoryList();
    cmdLastBump->setEnabled(Index != 2);
}
