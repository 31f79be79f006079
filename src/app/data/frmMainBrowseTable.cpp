/*
 * Fills the data view's summary grid and table grid for the log opened in the browser.
 * ShowBrowseTable first picks a summary by kind. Then, only when the table view is chosen, it
 * builds the table's content by kind and shows it through ShowGridContent. A scope guard finishes
 * the table in every case: kind 9 ends with a cleared grid of ten columns, the columns' text needs
 * are recorded for BrowseColumnFit, and drawing resumes. Interval and sensor change tables have
 * helpers of their own.
 */
#include <QCheckBox>
#include <QRadioButton>
#include <QScopeGuard>

#include "app/window/WaitCursor.h"
#include "app/window/frmMain.h"
#include "app/data/BrowseColumnNeeds.h"
#include "app/data/LogBrowser.h"
#include "common/ResourceTexts.h"
#include "common/gui/GridContent.h"
#include "common/gui/SetGridRow.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/events/clsAlarmEvent.h"
#include "logs/events/clsTroubleEvent.h"
#include "logs/history/clsHistory.h"
#include "logs/interval/clsInterval.h"
#include "logs/leak/clsLeak.h"
#include "logs/power/clsPowerEvent.h"
#include "logs/setting/clsSettingEvent.h"
#include "logs/snapshot/clsSnapShot.h"
#include "platform/Database.h"
#include "platform/VbDate.h"
#include "platform/gui/FlexGrid.h"
#include "view/EventTables.h"
#include "view/HistoryTables.h"
#include "view/IntervalTrendTable.h"
#include "view/RecordSummaries.h"
#include "view/SnapshotTables.h"
#include "view/TrendSummaries.h"
#include "view/TrendTables.h"

// The summary and the table of the opened log on the data view page.

namespace {

// Column count the kind 9 table is left with after clearing.
constexpr int kBarHoleCols = 10;

template <typename Record>
void recordSummary(FlexGrid& grid, const Record& log)
{
    // The record kinds all take their summary from GasBaseInfo 8, 7, 6 and 2, in that order.
    ShowRecordSummary(grid, log.GasBaseInfo(8), log.GasBaseInfo(7), log.GasBaseInfo(6), log.GasBaseInfo(2));
}

template <typename Record>
void snapshotSummary(FlexGrid& grid, const Record& log)
{
    ShowSnapshotSummary(grid, log.GasBaseInfo(4), log.GasBaseInfo(5), log.GasBaseInfo(8));
}

} // namespace

void frmMain::ShowBrowseTable()
{
    WaitCursor wait;
    // A previous log's table may have hidden columns, so all are shown before the new content.
    for (int c = 0; c < vfgBrowse->Cols(); ++c)
        vfgBrowse->setColHidden(c, false);

    BrowseDatasType& opened = Browser().BrowseDatas;
    switch (opened.Types) {
    case 1:
    case 9:
        // The interval summary also gets the table grid and the kind, which tells 1 from 9.
        ShowIntervalSummary(*vfgSummary, *vfgBrowse, opened.Interval(), opened.Types);
        break;
    case 2:
        ShowAlarmSummary(*vfgSummary, opened.Alarm());
        break;
    case 3:
    case 10:
        recordSummary(*vfgSummary, opened.History());
        break;
    case 11:
        snapshotSummary(*vfgSummary, opened.Snap());
        break;
    case 16:
        snapshotSummary(*vfgSummary, opened.Benzene());
        break;
    case 5:
        recordSummary(*vfgSummary, opened.AlarmEvent());
        break;
    case 6:
        recordSummary(*vfgSummary, opened.Trouble());
        break;
    case 7:
        recordSummary(*vfgSummary, opened.Power());
        break;
    case 13:
        snapshotSummary(*vfgSummary, opened.Leak());
        break;
    case 14:
        recordSummary(*vfgSummary, opened.Setting());
        break;
    case 8:
        // The sensor change table fills its own summary.
        break;
    default:
        // Any kind without a summary case, 0 included, hides the summary.
        HideSummary(*vfgSummary);
        break;
    }

    // The tail runs also when a table fails to build, so the page stays usable.
    vfgBrowse->setUpdatesEnabled(false);
    // Declared after updates are turned off, so the early return below still turns them back on.
    const auto tail = qScopeGuard([&] {
        // For kind 9 the table is cleared to ten empty columns whatever was built.
        if (opened.Types == 9) {
            vfgBrowse->Clear();
            vfgBrowse->setCols(kBarHoleCols);
        }
        // Needs are measured after the content is in place; BrowseColumnFit later combines them
        // with the grid.
        m_browseColNeeds = BrowseColumnNeeds(*vfgBrowse);
        vfgBrowse->setUpdatesEnabled(true);
        vfgBrowse->viewport()->update();
    });
    // In graph view, or with no option chosen, the table's content stays as it was, and only the
    // tail runs.
    if (!optBrowse[0]->isChecked())
        return;

    switch (opened.Types) {
    case 1:
        showIntervalTable();
        break;
    case 2:
        ShowGridContent(*vfgBrowse, TrendTables::BuildAlarm(opened.Alarm()));
        break;
    case 3:
        ShowGridContent(*vfgBrowse, HistoryTables::BuildCalibration(opened.History()));
        break;
    case 10:
        ShowGridContent(*vfgBrowse, HistoryTables::BuildBumpTest(opened.History()));
        break;
    case 5:
    // Kinds 5 and 6 share one builder, which is given the kind.
    case 6: {
        Database db(gMain().DataBasePath);
        ShowGridContent(*vfgBrowse, EventTables::BuildGasEvents(db, opened.ModelName(), opened.SeqNo, opened.Types));
        break;
    }
    case 7: {
        Database db(gMain().DataBasePath);
        ShowGridContent(*vfgBrowse, EventTables::BuildPowerEvents(db, opened.ModelName(), opened.SeqNo));
        break;
    }
    case 11:
        ShowGridContent(*vfgBrowse, SnapshotTables::BuildNormal(opened.Snap()));
        break;
    case 16:
        ShowGridContent(*vfgBrowse, SnapshotTables::BuildBenzene(opened.Benzene()));
        break;
    case 13:
        ShowGridContent(*vfgBrowse, SnapshotTables::BuildLeak(opened.Leak()));
        break;
    case 8:
        showSensorChangeTable();
        break;
    case 14: {
        const clsSettingEvent& setting = opened.Setting();
        // Returns only the first count lines that getChangeData filled, whatever else is in the
        // list.
        const auto changes = [&setting](const QString& oldPage, const QString& newPage) {
            QStringList lines;
            qint16 count = 0;
            setting.getChangeData(oldPage, newPage, lines, count);
            return lines.mid(0, count);
        };
        Database db(gMain().DataBasePath);
        ShowGridContent(*vfgBrowse, EventTables::BuildSettingChanges(db, opened.ModelName(), opened.SeqNo, changes));
        break;
    }
    default:
        break;
    }
}

BrowseColumns frmMain::BrowseColumnFit() const
{
    // Uses the needs recorded at the end of the last ShowBrowseTable.
    return BrowseColumnsOf(*vfgBrowse, m_browseColNeeds);
}

void frmMain::showIntervalTable()
{
    clsInterval& log = Browser().BrowseDatas.Interval();
    TrendTables::IntervalOptions options;
    // A partially checked box counts as checked.
    options.EventOnly = chkEvent->checkState() != Qt::Unchecked;
    options.DebugMode = gMain().DebugMode;
    options.ModelSwitch = gMain().ModelSwitch;
    options.Condensed = gMain().CondensedView;
    const TrendTables::IntervalTable built = ShowIntervalTrendTable(*vfgSummary, *vfgBrowse, log, options);
    // The row times are taken from the built table.
    KeepBrowseRowTimes(built.Table);
}

void frmMain::showSensorChangeTable()
{
    const BrowseDatasType& opened = Browser().BrowseDatas;
    Database db(gMain().DataBasePath);
    // The rows are found by the head's own SeqNo, not by the opened log's.
    const SnapshotTables::SensorChangeHead head = SnapshotTables::ReadSensorChangeHead(db, opened.ModelName(), opened.SeqNo);
    // Summary and titles first: a data base without the sensor change table still shows them.
    ShowSensorChangeSummary(*vfgSummary, head.SerialNo, head.UserID, head.Dates);
    // The titles and the rows are shown in two separate calls.
    ShowGridContent(*vfgBrowse, SnapshotTables::SensorChangeTitle());
    ShowGridContent(*vfgBrowse, SnapshotTables::BuildSensorChanges(db, head.SeqNo));
}
