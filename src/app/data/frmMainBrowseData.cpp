/*
 * Opens the log the browser selected and fills the data view page with it. OpenSelectedLog checks
 * that the log is still stored, makes sure a view option is chosen and runs ShowBrowseData, then
 * shows the page and, for alarm trends, scrolls the table. ShowBrowseData keeps the page hidden
 * while it works: it sets the series boxes and commands, clears every record in the shared
 * BrowseDatas, reloads the one record the kind names, and fills the page through ShowBrowseTable
 * and, for trends with enough samples, DrawBrowseGraph. KindCaptionText maps each kind to its
 * caption text, with zero for kinds the page does not know.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "app/window/WaitCursor.h"
#include "app/window/frmMain.h"
#include "app/data/LogBrowser.h"
#include "app/data/TrendFileWarning.h"
#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/RoundHalfEven.h"
#include "common/modMain.h"
#include "logs/HeadRowReader.h"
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
#include "platform/DialogService.h"
#include "platform/gui/FlexGrid.h"
#include "view/TrendTables.h"

// Opening the log selected in the browser on the data view page.

namespace {

constexpr int kDataViewPage = 3;
// One box for each of the gases 0 to 6, ticked from the instrument's enabled gases.
constexpr int kSeriesBoxes = 7;
// Compared with the alarm record's GasBaseInfo(11).
constexpr qint32 kSamplingInterval = 2;  // an alarm trend taken as an interval trend

// Neither view option selected.
void clearViewOptions(const std::array<QRadioButton*, 2>& options)
{
    // Auto-exclusive radio buttons cannot be unchecked, so exclusivity is lifted around
    // setChecked(false) and then restored.
    for (QRadioButton* o : options) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

// SeqNo alone names a stored log.
bool logStored(qint32 seqNo)
{
    Database db(gMain().DataBasePath);
    HeadRowReader head;
    // The head row is looked up with an empty model name, so the result rests on the SeqNo alone.
    return head.Load(db, seqNo, QString());
}

template <typename Record>
void reload(Record& log, const BrowseDatasType& opened)
{
    log.setSeqNo(opened.SeqNo);
    log.setModelName(opened.ModelName());
    log.ReLoad();
}

} // namespace

void frmMain::OpenSelectedLog()
{
    BrowseDatasType& opened = Browser().BrowseDatas;
    // A log deleted (here or by another station) since it was selected opens nothing.
    if (opened.Types != 0 && !logStored(opened.SeqNo)) {
        Dialogs().MsgBox(GetResString(5353), Vb::vbInformation + Vb::vbOKOnly, GetResString(5302)); // "Data not found"
        return;
    }
    // The table view becomes the default when neither option is chosen.
    if (!optBrowse[0]->isChecked() && !optBrowse[1]->isChecked())
        optBrowse[0]->setChecked(true);
    // The condensed view applies unless the ini settings ask for the complete view.
    gMain().CondensedView = !gIniSettings().CompletelyView;
    try {
        ShowBrowseData();
    } catch (...) {
        // What could be shown stays usable while the failure is reported.
        ShowPageFrame(kDataViewPage);
        // Rethrown after the page is shown, so the caller still reports the failure.
        throw;
    }
    ShowPageFrame(kDataViewPage);
    // Only alarm trends (kind 2) scroll the table.
    if (opened.Types != 2)
        return;
    // An alarm trend taken as an interval trend starts at the top row.
    if (opened.Alarm().GasBaseInfo(11).toInt() == kSamplingInterval) {
        vfgBrowse->setTopRow(1);
        return;
    }
    vfgBrowse->setTopRow(1);
    const int bottom = vfgBrowse->BottomRow();
    // Centres the alarm moment. With AlarmMomentRow 100 and bottom 20 the top row is 100-10+1=91;
    // with bottom 21, 90.5 rounds half-even to 90.
    vfgBrowse->setTopRow(static_cast<int>(roundHalfEven(TrendTables::AlarmMomentRow - bottom / 2.0 + 1)));
}

void frmMain::ShowBrowseData()
{
    WaitCursor wait;
    QGroupBox* page = fraMenu[kDataViewPage];
    const bool pageShown = page->isVisible();
    // The guard below shows the page again only if it was visible on entry.
    page->setVisible(false);
    // The page comes back usable also when loading or filling fails.
    const auto restore = qScopeGuard([&] {
        if (pageShown)
            page->setVisible(true);
        // ViewSwitched is reset on every exit, the early returns and exceptions included.
        ViewSwitched = false;
    });

    for (int c = 0; c < kSeriesBoxes; ++c)
        chkBrowse[size_t(c)]->setChecked(CurrentInstrument().GasEnabled(static_cast<qint16>(c)));
    optBrowse[0]->setEnabled(true);

    BrowseDatasType& opened = Browser().BrowseDatas;
    const qint32 kind = opened.Types;
    const auto setCommands = [&](bool on) {
        // Only the first four commands; cmdBrowse[4] keeps its state.
        for (int i = 0; i < 4; ++i)
            cmdBrowse[size_t(i)]->setEnabled(on);
    };
    const auto setCaption = [&](qint16 kindText) {
        page->setTitle(GetResString(5151) + QStringLiteral("(") + GetResString(kindText) + QStringLiteral(")"));
    };
    const auto tableOnly = [&] {
        optBrowse[0]->setChecked(true);
        optBrowse[1]->setEnabled(false);
    };

    // Kind 0: table only, commands and check boxes off, and a message.
    if (kind == 0) {
        page->setTitle(GetResString(5151));
        tableOnly();
        setCommands(false);
        chkEvent->setEnabled(false);
        chkOutline->setEnabled(false);
        Dialogs().MsgBox(GetResString(5301), Vb::vbInformation, GetResString(5302));
        return;
    }

    const qint16 kindText = KindCaptionText(kind);
    // This returns before the records are cleared, so the page keeps its old content.
    if (kindText == 0)
        return;  // a kind the data view does not know keeps what the last log left

    // Every record is cleared first: a log whose head row has gone must not show the last one.
    opened.Interval().ClearDatas();
    opened.Alarm().ClearDatas();
    opened.History().ClearDatas();
    opened.Snap().ClearDatas();
    opened.Benzene().ClearDatas();
    opened.AlarmEvent().ClearDatas();
    opened.Trouble().ClearDatas();
    opened.Power().ClearDatas();
    opened.Leak().ClearDatas();
    opened.Setting().ClearDatas();

    setCaption(kindText);
    setCommands(true);
    chkEvent->setEnabled(false);
    chkOutline->setEnabled(false);

    // Kinds 1, 9 and 2 set up their views and return; every other kind falls through to table-only
    // display below.
    switch (kind) {
    case 1: {
        chkEvent->setEnabled(true);
        chkOutline->setEnabled(true);
        chkOutline->setChecked(gMain().CondensedView);
        clsInterval& log = opened.Interval();
        log.setSeqNo(opened.SeqNo);
        log.setModelName(opened.ModelName());
        log.ReLoad();
        // The graph is offered only with more than four samples; with four or fewer the table is
        // the only view.
        if (CountGraphSamples(log) > 4) {
            optBrowse[1]->setEnabled(true);
            ShowBrowseTable();
            DrawBrowseGraph(false);
        } else {
            tableOnly();
            ShowBrowseTable();
        }
        vfgBrowse->viewport()->update();
        WarnTrendFileNotWhole(log.TrendFailure());
        return;
    }
    case 9: {
        clsInterval& log = opened.Interval();
        log.setSeqNo(opened.SeqNo);
        log.setModelName(opened.ModelName());
        log.ReLoad();
        // The summary is forced visible and both view options are cleared, so ShowBrowseTable
        // builds no table for kind 9.
        cmdBrowse[3]->setEnabled(false);
        vfgSummary->setVisible(true);
        clearViewOptions(optBrowse);
        optBrowse[0]->setEnabled(false);
        optBrowse[1]->setEnabled(false);
        ShowBrowseTable();
        WarnTrendFileNotWhole(log.TrendFailure());
        return;
    }
    case 2: {
        clsAlarm& log = opened.Alarm();
        log.setSeqNo(opened.SeqNo);
        log.ReLoad();
        // The caption is set again from the alarm's sampling mode; this record is reloaded without
        // a model name.
        setCaption(log.GasBaseInfo(11).toInt() == kSamplingInterval ? 5624 : 5625);
        if (log.DataCount() > 4) {
            optBrowse[1]->setEnabled(true);
            ShowBrowseTable();
            DrawBrowseGraph(false);
        } else {
            tableOnly();
            ShowBrowseTable();
        }
        WarnTrendFileNotWhole(log.TrendFailure());
        return;
    }
    case 3:
    case 10: {
        reload(opened.History(), opened);
        break;
    }
    case 11:
    case 16: {
        // Kinds 11 and 16 share the code but reload different records.
        reload(kind == 11 ? opened.Snap() : opened.Benzene(), opened);
        optBrowse[0]->setEnabled(true);
        break;
    }
    case 5:
        reload(opened.AlarmEvent(), opened);
        break;
    case 6:
        reload(opened.Trouble(), opened);
        break;
    case 7:
        reload(opened.Power(), opened);
        break;
    case 14:
        reload(opened.Setting(), opened);
        break;
    case 13: {
        clsLeak& log = opened.Leak();
        log.setSeqNo(opened.SeqNo);
        log.setModelName(opened.ModelName());
        // The leak record's reload takes an argument, given empty.
        log.ReLoad({});
        optBrowse[0]->setEnabled(true);
        break;
    }
    default:
        // Kind 8 has no record: its table reads the data base itself.
        break;
    }
    // Reached by every kind other than 1, 9 and 2.
    tableOnly();
    ShowBrowseTable();
}

// Returns 0 for unknown kinds, which ShowBrowseData treats as "leave the page as it is".
qint16 frmMain::KindCaptionText(qint32 kind)
{
    switch (kind) {
    case 1: return 5624;
    case 9: return 5677;
    case 2: return 5625;
    case 3: return 5673;
    case 10: return 5678;
    case 5: return 5627;
    case 6: return 5628;
    case 7: return 5629;
    case 14: return 5688;
    case 11: return 5679;
    case 16: return 5689;
    case 13: return 5720;
    case 8: return 5630;
    default: return 0;
    }
}
