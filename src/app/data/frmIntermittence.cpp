/*
 * Opens a modal detail view of the trend log that the main window's trend search chose, but only
 * after checking that its head row is still stored. Each opening rebuilds every control inside a
 * new fraMenu frame and wires the click handlers. Form_Load then takes the font, size, view choice
 * and series ticks from the main window's data view. It loads the interval or alarm log into
 * BrowseDatas and fills the table, and the graph too when there are enough samples. The view
 * options, series boxes, zoom list and IR range options redraw or refresh the graph. Every resize
 * and every showing reruns Form_Resize, which passes the current sizes and grid columns to the
 * trend detail layout and merges the result into m_places.
 */
#include "app/data/frmIntermittence.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>

#include "app/data/BrowseColumnNeeds.h"
#include "app/data/DataViewGraphControls.h"
#include "app/data/TrendFileWarning.h"
#include "app/window/LayoutApplier.h"
#include "app/window/WaitCursor.h"
#include "app/window/frmMain.h"
#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/gui/GridContent.h"
#include "common/modMain.h"
#include "instrument/InstrumentDefaults.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/interval/clsInterval.h"
#include "platform/Database.h"
#include "platform/DialogService.h"
#include "platform/ErrorReport.h"
#include "platform/Recordset.h"
#include "platform/VbError.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/CommandButton.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/OptionButton.h"
#include "platform/gui/ScreenTwips.h"
#include "view/AlarmTrendSource.h"
#include "view/IntervalTrendTable.h"
#include "view/TrendGraphFiller.h"
#include "view/TrendSummaries.h"
#include "view/TrendTables.h"
#include "view/uclTrendGraph.h"

namespace {

// Trend kinds as matched against Log_head.Types and TrendSearchKind. Only the interval and alarm
// kinds are loaded here; the bar hole kind shares the interval summary in ShowBrowseTable.
constexpr qint32 kIntervalKind = 1;
constexpr qint32 kAlarmKind = 2;
constexpr qint32 kBarHoleKind = 9;
constexpr int kSamplingInterval = 2; // an alarm trend's Sampling value when it was recorded at intervals
// Fewer drawable samples than this keep the window in the table view.
constexpr qint32 kGraphSamples = 5;
// The trend detail window counts drawable samples on its first four channels.
constexpr int kCountedChannels = 4;
// Event-mark index that chkBrowse[7] switches together with the event marks of every sample
// series.
constexpr qint16 kCommonMarks = 1000;

// Gives each control its name as its object name.
template <typename T>
T* make(QWidget* parent, const QString& name)
{
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

// Control-array form: the name comes from indexed() with the array name and index, for example
// "cmdBrowse" and 3.
template <typename T>
T* make(QWidget* parent, const char* array, int index)
{
    return make<T>(parent, indexed(array, index));
}

} // namespace

// Parented to the main window, which keeps m_main for reading its data view controls. The dialog
// is modal, with minimize and maximize buttons.
frmIntermittence::frmIntermittence(frmMain& main) : QDialog(&main), m_main(main)
{
    setObjectName(QStringLiteral("frmIntermittence"));
    setModal(true);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
}

frmIntermittence::~frmIntermittence() = default;

// Kept for the interval log's ReLoad and also handed to BrowseDatas.
void frmIntermittence::setModelName(const QString& model)
{
    ModelName = model;
    BrowseDatas.setModelName(model);
}

// Only stored; it takes effect at the next graph fill.
void frmIntermittence::setUnitIR(qint16 unitIR)
{
    UnitIR = unitIR;
}

// The trend's head row is still stored (the search found it; it may have been deleted since).
static bool trendStillStored(qint32 kind, qint32 seqNo)
{
    // Other kinds have no head row to check, so they pass.
    if (kind != kIntervalKind && kind != kAlarmKind)
        return true;
    Database db(gMain().DataBasePath);
    // Matching both SeqNo and Types means a row of another kind with the same SeqNo does not
    // count.
    return db.OpenRecordset(QStringLiteral("SELECT SeqNo FROM Log_head WHERE SeqNo = ? AND Types = ?"), {seqNo, kind})
               .RecordCount()
           > 0;
}

// The stored check runs before any control is built, so a vanished trend costs only a message box.
// Controls must exist before connectControls and Form_Load use them, and exec runs only when
// loading succeeded.
void frmIntermittence::ShowModal()
{
    try {
        if (!trendStillStored(gMain().TrendSearchKind, gMain().TrendSearchSeqNo)) {
            Dialogs().MsgBox(GetResString(5162), Vb::vbInformation + Vb::vbOKOnly, GetResString(5163));
            return;
        }
    } catch (const VbError& e) {
        // A database failure during the check is reported the same way, and the window stays
        // closed.
        Dialogs().MsgBox(ErrorMessage(e), Vb::vbCritical, GetResString(5163));
        return;
    }
    createControls();
    connectControls();
    try {
        Form_Load();
    } catch (const std::exception& e) {
        // A trend that went or whose file cannot be read: said so, and the window stays closed.
        Dialogs().MsgBox(ErrorMessage(e), Vb::vbCritical, GetResString(5163));
        return;
    }
    exec();
}

// The controls in their designed states; the previous opening's go with their frame.
void frmIntermittence::createControls()
{
    // Deleting the old frame deletes every earlier control with it, since all are its descendants.
    // On the first opening fraMenu is null and the delete does nothing.
    delete fraMenu;
    m_places = trendDetailDesignRects();
    m_laidOut = false;
    fraMenu = make<QGroupBox>(this, "fraMenu");
    QWidget* f = fraMenu;
    for (int i = 0; i < 2; ++i)
        optBrowse[size_t(i)] = make<OptionButton>(f, "optBrowse", i);
    chkEvent = make<CheckBox>(f, "chkEvent");
    chkEvent->setVisible(false);
    for (int i = 0; i < 5; ++i)
        cmdBrowse[size_t(i)] = make<CommandButton>(f, "cmdBrowse", i);
    cmdBrowse[1]->setVisible(false);
    vfgSummary = make<FlexGrid>(f, "vfgSummary");
    vfgBrowse = make<FlexGrid>(f, "vfgBrowse");
    trendGraph = make<uclTrendGraph>(f, "trendGraph");
    trendGraph->setVisible(false);
    trendGraph->setScaleColor(m_main.GraphScaleColor);
    trendGraph->setBackColor(m_main.GraphBackColor);
    trendGraph->setCursorColor(m_main.GraphCursorColor);
    for (int i = 0; i < 9; ++i)
        chkBrowse[size_t(i)] = make<CheckBox>(f, "chkBrowse", i);
    chkBrowse[6]->setText(QStringLiteral("Temperatue"));
    lblTitle1 = make<QLabel>(f, "lblTitle", 1);
    cmbBrowse = make<QComboBox>(f, "cmbBrowse");
    fraIr = make<QGroupBox>(f, "fraIr");
    fraIr->setTitle(QStringLiteral("IR Range Select"));
    // Fixed captions, not resource texts; index 0 (%LEL) is the one optIr_Click maps to RangeLel.
    const char* const ranges[2] = {"%LEL", "vol%"};
    for (int i = 0; i < 2; ++i) {
        optIr[size_t(i)] = make<OptionButton>(fraIr, "optIr", i);
        optIr[size_t(i)]->setText(QString::fromLatin1(ranges[i]));
    }
    // With their own background filled, a color set on a patch's palette shows.
    for (int i = 0; i < 6; ++i) {
        auto* patch = make<QLabel>(fraIr, "lblIrCh", i);
        patch->setAutoFillBackground(true);
        lblIrCh[size_t(i)] = patch;
    }
    // Controls start at their designed rectangles until the first Form_Resize pass.
    applyPlaces(this, m_places);
}

void frmIntermittence::connectControls()
{
    // Handlers answer the operator's clicks only; the code sets boxes and options quietly and runs
    // the handler it means once.
    for (int i = 0; i < 2; ++i) {
        connect(optBrowse[size_t(i)], &QRadioButton::clicked, this, [this, i] { optBrowse_Click(i); });
        connect(optIr[size_t(i)], &QRadioButton::clicked, this, [this, i] { optIr_Click(i); });
    }
    for (int i = 0; i < 9; ++i)
        connect(chkBrowse[size_t(i)], &QCheckBox::clicked, this, [this, i] { chkBrowse_Click(i); });
    connect(chkEvent, &QCheckBox::clicked, this, [this] { chkEvent_Click(); });
    // activated fires only on the operator's choice, not when code changes the index, which keeps
    // the rule above.
    connect(cmbBrowse, &QComboBox::activated, this, [this] { cmbBrowse_Click(); });
    for (int i = 0; i < 5; ++i)
        connect(cmdBrowse[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdBrowse_Click(i); });
}

// Bundles the graph-side controls; DrawBrowseGraph pairs them with m_irUpdating.
TrendGraphBoxes frmIntermittence::graphBoxes() const
{
    return TrendGraphBoxes{chkBrowse, optBrowse, cmbBrowse, fraIr, optIr, lblIrCh};
}

void frmIntermittence::Form_Load()
{
    setFont(m_main.font());
    QFont bold = fraMenu->font();
    bold.setBold(true);
    fraMenu->setFont(bold);
    // The frame's bold would otherwise pass down to its children, so each direct child is set back
    // to the main window's font.
    for (QWidget* child : fraMenu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setFont(m_main.font());

    // When resource 101 reads "JP" the title carries 90417; any other value gives 90418.
    const QString partNumber = GetResString(101) == QLatin1String("JP") ? QStringLiteral("90417")
                                                                        : QStringLiteral("90418");
    setWindowTitle(GetResString(5001) + QStringLiteral(" [P.No.") + partNumber + u']');
    // The minimum is given in twips for the outer window, and setMinimumSize applies to the client
    // area, so the frame's thickness is taken off.
    const QSize frame = frameGeometry().size() - geometry().size();
    setMinimumSize(QSize(ScreenTwips::ToPixelsX(kDetailMinWidth, this), ScreenTwips::ToPixelsY(kDetailMinHeight, this))
                   - frame);
    resize(m_main.size());
    vfgSummary->setVisible(!m_main.vfgSummary->isHidden());
    // Centered in the work area of the main window's screen; without a screen the default position
    // stays.
    if (const QScreen* screen = m_main.screen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    setCaptions();
    copyViewFromDataView();
    LoadTrend();
    // The index is ignored. The call reads which view option copyViewFromDataView checked, then
    // sets the icon, shows that view and lays out.
    optBrowse_Click(0);
}

void frmIntermittence::setCaptions()
{
    fraMenu->setTitle(GetResString(5151));
    optBrowse[0]->setText(GetResString(5152));
    optBrowse[1]->setText(GetResString(5153));
    for (qint16 i = 0; i <= 5; ++i)
        chkBrowse[size_t(i)]->setText(InstrumentDefaults().gasName(i));
    chkBrowse[7]->setText(GetResString(5154));
    chkBrowse[8]->setText(GetResString(5155));
    lblTitle1->setText(GetResString(5156));
    const qint16 commands[5] = {5161, 5157, 5158, 5159, 9101};
    for (int i = 0; i < 5; ++i)
        cmdBrowse[size_t(i)]->setText(GetResString(commands[i]));
    chkEvent->setText(GetResString(5160));
}

// The data view's choice of view, series and marks; its cursor box is not taken over.
void frmIntermittence::copyViewFromDataView()
{
    // The cursor box chkBrowse[8] is left out: the loop stops at 7.
    const bool graph = m_main.optBrowse[1]->isChecked();
    vfgBrowse->setVisible(!graph);
    trendGraph->setVisible(graph);
    lblTitle1->setVisible(graph);
    cmbBrowse->setVisible(graph);
    for (int i = 0; i <= 7; ++i)
        chkBrowse[size_t(i)]->setChecked(m_main.chkBrowse[size_t(i)]->isChecked());
    optBrowse[graph ? 1 : 0]->setChecked(true);
}

void frmIntermittence::tableOnly()
{
    optBrowse[0]->setChecked(true);
    optBrowse[1]->setEnabled(false);
}

void frmIntermittence::LoadTrend()
{
    // The frame stays hidden while loading. The scope guard shows it again on every exit,
    // including exceptions from ReLoad that ShowModal catches.
    fraMenu->setVisible(false);
    // Copies only the sample series 0 to 6 again; chkBrowse[7] keeps what copyViewFromDataView
    // set.
    for (int i = 0; i <= 6; ++i)
        chkBrowse[size_t(i)]->setChecked(m_main.chkBrowse[size_t(i)]->isChecked());
    const MainGlobals& g = gMain();
    BrowseDatas.Types = g.TrendSearchKind;
    const auto show = qScopeGuard([this] { fraMenu->setVisible(true); });
    auto enableCommands = [this] {
        for (int i = 0; i <= 3; ++i)
            cmdBrowse[size_t(i)]->setEnabled(true);
    };
    // With 4 drawable samples the graph option is disabled and only the table is shown. With 5 or
    // more, the graph is also drawn even in table view, so switching to the graph is ready.
    auto showTable = [this](qint32 drawable) {
        if (drawable < kGraphSamples) {
            tableOnly();
            ShowBrowseTable();
            return;
        }
        optBrowse[1]->setEnabled(true);
        ShowBrowseTable();
        DrawBrowseGraph(false);
    };

    if (BrowseDatas.Types == kIntervalKind) {
        fraMenu->setTitle(GetResString(5151) + u'(' + GetResString(5624) + u')');
        clsInterval& log = BrowseDatas.Interval();
        log.ClearDatas();
        enableCommands();
        chkEvent->setEnabled(true);
        log.setSeqNo(g.TrendSearchSeqNo);
        log.setModelName(ModelName);
        log.setBaseDate(g.TrendSearchDate);
        log.ReLoad();
        // Interval trends count drawable samples on the first kCountedChannels channels; alarm
        // trends use their whole DataCount.
        showTable(CountGraphSamples(log, kCountedChannels));
        WarnTrendFileNotWhole(log.TrendFailure());
    } else if (BrowseDatas.Types == kAlarmKind) {
        clsAlarm& log = BrowseDatas.Alarm();
        log.ClearDatas();
        enableCommands();
        chkEvent->setEnabled(false);
        log.setSeqNo(g.TrendSearchSeqNo);
        log.ReLoad();
        // An alarm trend recorded at intervals gets the same title suffix, 5624, as an interval
        // trend.
        const qint16 kind = log.GasBaseInfo(11).toInt() == kSamplingInterval ? 5624 : 5625;
        fraMenu->setTitle(GetResString(5151) + u'(' + GetResString(kind) + u')');
        showTable(log.DataCount());
        WarnTrendFileNotWhole(log.TrendFailure());
    }
}

void frmIntermittence::ShowBrowseTable()
{
    WaitCursor wait;
    const qint32 kind = BrowseDatas.Types;
    // A kind without a summary gets an empty 1 by 1 grid, hidden. The bar hole kind gets a summary
    // but no table here.
    switch (kind) {
    case kIntervalKind:
    case kBarHoleKind:
        ShowIntervalSummary(*vfgSummary, *vfgBrowse, BrowseDatas.Interval(), kind, SummaryPreset::Detail);
        break;
    case kAlarmKind:
        ShowAlarmSummary(*vfgSummary, BrowseDatas.Alarm(), SummaryPreset::Detail);
        break;
    default:
        vfgSummary->Clear();
        vfgSummary->setCols(1);
        vfgSummary->setRows(1);
        vfgSummary->setVisible(false);
        break;
    }
    if (kind == kIntervalKind) {
        TrendTables::IntervalOptions options =
            TrendTables::DetailIntervalOptions(gMain().DebugMode, gMain().CondensedView);
        // Event Only filters the interval table; the alarm table ignores it.
        options.EventOnly = chkEvent->isChecked();
        ShowIntervalTrendTable(*vfgSummary, *vfgBrowse, BrowseDatas.Interval(), options);
    } else if (kind == kAlarmKind) {
        ShowGridContent(*vfgBrowse, TrendTables::BuildAlarm(BrowseDatas.Alarm()));
    }
    // Kept so that Form_Resize can fit the table columns without measuring the texts again.
    m_browseColNeeds = BrowseColumnNeeds(*vfgBrowse);
    vfgBrowse->viewport()->update();
}

void frmIntermittence::DrawBrowseGraph(bool keepRange)
{
    // The filler may select an IR range option; m_irUpdating is set meanwhile, and optIr_Click
    // returns early so it does not redraw in a loop.
    DataViewGraphControls controls(graphBoxes(), m_irUpdating);
    TrendGraphFiller filler(*trendGraph, controls, DetailFill, UnitIR, false, gIniSettings().GraphColor);
    if (BrowseDatas.Types == kIntervalKind)
        filler.FillInterval(BrowseDatas.Interval(), keepRange);
    else if (BrowseDatas.Types == kAlarmKind)
        filler.FillAlarm(AlarmTrendOf<clsAlarm>(BrowseDatas.Alarm()), keepRange);
    else
        filler.FillNone(keepRange);
}

void frmIntermittence::optBrowse_Click(int)
{
    WaitCursor wait;
    // The icon follows the alarm record whatever the kind.
    const bool sampled = BrowseDatas.Alarm().GasBaseInfo(11).toInt() == kSamplingInterval;
    if (optBrowse[0]->isChecked()) {
        trendGraph->setVisible(false);
        vfgBrowse->setVisible(true);
        setWindowIcon(QIcon(sampled ? m_main.IntervalG : m_main.AlarmG));
    } else {
        vfgBrowse->setVisible(false);
        trendGraph->setVisible(true);
        // The graph is redrawn on each switch to it, so ticks changed in table view take effect.
        DrawBrowseGraph(false);
        setWindowIcon(QIcon(sampled ? m_main.Interval0 : m_main.Alarm0));
    }
    // Table and graph modes have different layouts.
    Form_Resize();
}

void frmIntermittence::chkBrowse_Click(int Index)
{
    const bool ticked = chkBrowse[size_t(Index)]->isChecked();
    // Unticking series 2 hides its samples and events. Ticking it again shows its events only if
    // chkBrowse[7] is also ticked.
    if (Index <= 6) {
        trendGraph->setSampleVisible(static_cast<qint16>(Index), ticked);
        trendGraph->setEventVisible(static_cast<qint16>(Index), ticked && chkBrowse[7]->isChecked());
    } else if (Index == 7) {
        // Index 7 switches the event marks of every sample series the graph holds, then the common
        // marks.
        for (qint32 s = 0; s < trendGraph->SampleDataCount(); ++s)
            trendGraph->setEventVisible(static_cast<qint16>(s), ticked);
        trendGraph->setEventVisible(kCommonMarks, ticked);
    } else {
        trendGraph->setCursorVisible(ticked);
    }
    refreshGraph();
}

void frmIntermittence::chkEvent_Click()
{
    // Only the table is refilled so that Event Only takes effect.
    ShowBrowseTable();
}

void frmIntermittence::cmbBrowse_Click()
{
    // Text that is not a number gives a zoom of 0.
    trendGraph->setZoom(static_cast<qint16>(cmbBrowse->currentText().toShort()));
    refreshGraph();
}

void frmIntermittence::optIr_Click(int Index)
{
    if (m_irUpdating)
        return;
    UnitIR = Index == 0 ? RangeLel : RangeVol;
    // keepRange true keeps the current scale range while the unit changes.
    DrawBrowseGraph(true);
    trendGraph->Refresh();
    trendGraph->setFocus();
}

void frmIntermittence::refreshGraph()
{
    // In table view, clicks only change the graph's settings; the redraw comes when the graph is
    // shown.
    if (!trendGraph->isVisible())
        return;
    trendGraph->Refresh();
    trendGraph->setFocus();
}

void frmIntermittence::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

// Laid out at its shown size, the alarm table brings its alarm moment to the middle again.
void frmIntermittence::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Resize();
    // The row check makes sure the alarm moment row exists before scrolling to it.
    if (BrowseDatas.Types == kAlarmKind && vfgBrowse->Rows() > TrendTables::AlarmMomentRow)
        ScrollRowToMiddle(*vfgBrowse, TrendTables::AlarmMomentRow);
}

void frmIntermittence::Form_Resize()
{
    // Skipped while minimized and before the first createControls, when resize events can arrive
    // with no controls.
    if (isMinimized() || !fraMenu)
        return;
    DetailLayoutInput in;
    in.ScaleWidth = ScreenTwips::FromPixelsX(width(), this);
    in.ScaleHeight = ScreenTwips::FromPixelsY(height(), this);
    in.GraphMode = optBrowse[1]->isChecked();
    in.SummaryVisible = !vfgSummary->isHidden();
    in.IrTag = fraIr->property("Tag").toString();
    in.BrowseCols = vfgBrowse->Cols();
    in.SummaryCols = vfgSummary->Cols();
    // Only the first two column widths are passed, and fewer if the table has fewer columns.
    for (int col = 0; col < 2 && col < in.BrowseCols; ++col)
        in.BrowseColWidths[size_t(col)] = vfgBrowse->ColWidth(col);
    in.BrowseFit = BrowseColumnsOf(*vfgBrowse, m_browseColNeeds);
    const LayoutPass pass = layoutTrendDetailWindow(in, m_places);
    // The merged places become the starting rectangles for the next pass.
    pass.mergeInto(m_places);
    applyLayout(this, pass);
}
