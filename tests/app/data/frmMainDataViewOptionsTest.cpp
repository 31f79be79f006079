/*
 * Clicks the data view's option controls on a real window and checks what each one rebuilds,
 * redraws or only shows. The controls are the table/graph switch, the series, event and cursor
 * boxes, the event-only, condensed and raw-data boxes, the zoom list and the range buttons. SetUp
 * turns on CompletelyView and stores an interval trend and an alarm trend through the real stores;
 * open shows one of them with View Data. The graph's PaintCount is compared before and after a
 * click to tell a redraw from a plain show. ViewSwitched tells whether the other view has been
 * built since the log was opened.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollBar>

#include "DataViewWindowFixture.h"
#include "logs/alarm/clsAlarms.h"
#include "logs/interval/clsIntervals.h"
#include "platform/gui/FlexGrid.h"
#include "support/AlarmImageBuilder.h"
#include "support/IntervalImageBuilder.h"
#include "view/TrendGraphCanvas.h"
#include "view/TrendGraphFiller.h"
#include "view/uclTrendGraph.h"

// The option controls of the data view page, clicked on the real window, for logs stored from
// built images by the real stores.

namespace {

using namespace IntervalPages;

const QDateTime kStart(QDate(2021, 3, 15), QTime(14, 5, 9));
const QDateTime kAlarm(QDate(2016, 3, 5), QTime(14, 7, 9));
// Indexes in chkBrowse of the event-mark box and the cursor box, after the series boxes.
constexpr int kEventBox = 7;
constexpr int kCursorBox = 8;

class DataViewOptions : public DataViewWindowTest
{
protected:
    void SetUp() override
    {
        DataViewWindowTest::SetUp();
        gIniSettings().CompletelyView = true;
        storeLogs();
    }

    // An interval trend on a %LEL / vol% channel and O2 (41 samples, a flat stretch, one event) and
    // an alarm trend of three channels.
    void storeLogs()
    {
        Log log;
        log.Channels = {
            Channel{.Name = "HC", .Full = 500, .FullL = 1000, .PointUnit = 0x02, .PointUnitL = 0x11, .Ratio = 500},
            Channel{.Code = 0x03, .Name = "O2", .Full = 250, .PointUnit = 0x41, .PointUnitL = 0x41, .Pos = 1}};
        RingWriter ring(image, 0xA0000);
        WriteLog(ring, log,
                 {SampleRun(0x8000 | 600, 0, 40), SampleRun(209, 1, 40), SampleRun(0x8000 | 100, 0, 1),
                  SampleRun(180, 1, 1), Event(0, 1, 2)},
                 kStart.addSecs(3600));
        AlarmSectors::WriteSector(image, AlarmSectors::Sector(0), AlarmSectors::MakeLog(kAlarm, 3));
        clsIntervals intervals;
        store(intervals);
        clsAlarms alarms;
        store(alarms);
    }

    void open(qint32 kind)
    {
        viewData(kind);
        ASSERT_TRUE(w->fraMenu[3]->isVisible());
    }

    // The operator's choice in the zoom list.
    void chooseZoom(const QString& text)
    {
        // setCurrentIndex alone does not emit activated, which Qt only sends for the user's
        // choice, so it is emitted here as the operator's pick would.
        const int i = w->cmbBrowse->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        w->cmbBrowse->setCurrentIndex(i);
        emit w->cmbBrowse->activated(i);
    }

    QCheckBox& box(int i) const { return *w->chkBrowse[size_t(i)]; }
    uclTrendGraph& graph() const { return *w->trendGraph; }
    FlexGrid& table() const { return *w->vfgBrowse; }
};

} // namespace

TEST_F(DataViewOptions, TheFirstSwitchBuildsTheViewAndLaterOnesOnlyShowIt)
{
    open(1);
    ASSERT_TRUE(w->optBrowse[0]->isChecked());
    ASSERT_TRUE(w->optBrowse[1]->isEnabled());
    ASSERT_FALSE(w->ViewSwitched);

    // First switch to the graph: drawn again from the log, the zoom back to 1.
    graph().setZoom(3);
    const int paints = graph().PaintCount();
    w->optBrowse[1]->click();
    EXPECT_TRUE(w->ViewSwitched);
    EXPECT_GT(graph().PaintCount(), paints);
    EXPECT_EQ(graph().Zoom(), 1);
    EXPECT_FALSE(graph().isHidden());
    EXPECT_TRUE(table().isHidden());
    EXPECT_EQ(w->focusWidget(), graph().picGraph());
    EXPECT_FALSE(box(kEventBox).isHidden());
    const int drawn = graph().PaintCount();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Back to the table: shown as it stands, not built again.
    table().setTextMatrix(1, 1, "kept");
    w->optBrowse[0]->click();
    EXPECT_EQ(table().TextMatrix(1, 1), "kept");
    EXPECT_FALSE(table().isHidden());
    EXPECT_TRUE(graph().isHidden());
    EXPECT_TRUE(box(0).isHidden()) << "the series boxes belong to the graph";

    // And the graph again: not drawn again.
    graph().setZoom(3);
    w->optBrowse[1]->click();
    EXPECT_EQ(graph().PaintCount(), drawn);
    EXPECT_EQ(graph().Zoom(), 3);
    EXPECT_FALSE(graph().isHidden());

    // A log opened with the graph chosen: the first switch to the table builds it.
    open(1);
    // Opening a log clears ViewSwitched, so the first switch away from the graph builds the table.
    EXPECT_FALSE(w->ViewSwitched);
    EXPECT_TRUE(w->optBrowse[1]->isChecked());
    table().setTextMatrix(1, 1, "stale");
    w->optBrowse[0]->click();
    EXPECT_TRUE(w->ViewSwitched);
    // The first data row is built from the log: ten seconds after kStart.
    EXPECT_EQ(table().TextMatrix(1, 1), "3/15/2021 2:05:19 PM");
    table().setTextMatrix(1, 1, "kept");
    w->optBrowse[1]->click();
    w->optBrowse[0]->click();
    EXPECT_EQ(table().TextMatrix(1, 1), "kept");
}

TEST_F(DataViewOptions, ReshowingTheGraphAppliesTheChannelsInUse)
{
    open(2);
    w->optBrowse[1]->click();
    ASSERT_TRUE(w->ViewSwitched);
    const clsAlarm& log = w->Browser().BrowseDatas.Alarm();
    // Alarm channel 1 is in use and channel 4 is not, which the loop below relies on.
    ASSERT_TRUE(log.GasListInfo(1, 10).toBool());
    ASSERT_FALSE(log.GasListInfo(4, 10).toBool());
    box(kEventBox).click();
    ASSERT_TRUE(box(kEventBox).isChecked());

    // The operator hides a channel in use; a channel not in use comes ticked and shown.
    box(1).click();
    ASSERT_FALSE(graph().SampleVisible(1));
    box(4).setChecked(true);
    box(4).setVisible(true);
    graph().setSampleVisible(4, true);

    w->optBrowse[0]->click();
    const int paints = graph().PaintCount();
    w->optBrowse[1]->click();
    for (int c = 0; c < 7; ++c) {
        const bool inUse = log.GasListInfo(qint16(c), 10).toBool();
        EXPECT_EQ(box(c).isChecked(), inUse) << c;
        EXPECT_EQ(box(c).isHidden(), !inUse) << c;
        EXPECT_EQ(graph().SampleVisible(qint16(c)), inUse) << c;
    }
    // Channel 1's marks return because the event box is ticked.
    EXPECT_TRUE(graph().EventVisible(1)) << "ticked again with the marks ticked";
    EXPECT_FALSE(graph().EventVisible(4));
    EXPECT_FALSE(box(kEventBox).isHidden());
    EXPECT_FALSE(box(kCursorBox).isHidden());
    // The corrections are drawn once, not once per box.
    EXPECT_EQ(graph().PaintCount(), paints + 1) << "drawn once for the changed boxes";

    // Nothing to change: the graph is only shown.
    w->optBrowse[0]->click();
    w->optBrowse[1]->click();
    EXPECT_EQ(graph().PaintCount(), paints + 1);
}

TEST_F(DataViewOptions, TheEventBoxHidesEveryMarkAndASeriesTickedLaterShowsNone)
{
    open(2);
    w->optBrowse[1]->click();
    // The index for the events common to every series, beside the per-series ones.
    const qint16 common = 1000;
    ASSERT_EQ(graph().EventFlag(qint16(graph().SampleDataCount()), 360), "Alarm");

    box(kEventBox).click();
    ASSERT_TRUE(box(kEventBox).isChecked());
    for (qint16 s = 0; s < graph().SampleDataCount(); ++s)
        EXPECT_TRUE(graph().EventVisible(s)) << s;
    EXPECT_TRUE(graph().EventVisible(common));

    const int paints = graph().PaintCount();
    // Unticking the event box hides every mark, the common ones included, and paints once.
    box(kEventBox).click();
    EXPECT_EQ(graph().PaintCount(), paints + 1);
    for (qint16 s = 0; s < graph().SampleDataCount(); ++s)
        EXPECT_FALSE(graph().EventVisible(s)) << s;
    EXPECT_FALSE(graph().EventVisible(common));

    box(1).click();
    EXPECT_FALSE(graph().SampleVisible(1));
    EXPECT_FALSE(graph().EventVisible(1));
    box(1).click();
    EXPECT_TRUE(graph().SampleVisible(1));
    // A series ticked while marks are off comes back without its marks.
    EXPECT_FALSE(graph().EventVisible(1)) << "the series without its marks";

    // The marks ticked again, then a series: with its marks.
    box(kEventBox).click();
    box(1).click();
    box(1).click();
    EXPECT_TRUE(graph().EventVisible(1));

    box(kCursorBox).click();
    EXPECT_EQ(graph().CursorVisible(), box(kCursorBox).isChecked());
    box(kCursorBox).click();
    EXPECT_EQ(graph().CursorVisible(), box(kCursorBox).isChecked());

    // With the table shown the boxes set the graph without drawing it.
    w->optBrowse[0]->click();
    const int hidden = graph().PaintCount();
    // With the table shown, the handlers are called directly; they change the graph's settings but
    // must not paint it.
    w->chkBrowse_Click(1);
    w->chkBrowse_Click(kEventBox);
    EXPECT_EQ(graph().PaintCount(), hidden);
}

TEST_F(DataViewOptions, EventOnlyRebuildsTheTableAndBarsCondensed)
{
    open(1);
    const int rows = table().Rows();
    ASSERT_GT(rows, 3);
    ASSERT_TRUE(w->chkOutline->isEnabled());

    w->chkEvent->click();
    EXPECT_FALSE(w->chkOutline->isEnabled());
    // Only the header row and the single event row remain.
    EXPECT_EQ(table().Rows(), 2) << "the title and the one event";

    w->chkEvent->click();
    EXPECT_TRUE(w->chkOutline->isEnabled());
    EXPECT_EQ(table().Rows(), rows);
}

TEST_F(DataViewOptions, CondensedReopensTheLogAndRawDataWaitsForTheNextReload)
{
    open(1);
    const int rows = table().Rows();
    ASSERT_FALSE(gMain().CondensedView);
    const auto rawFiles = [&] { return QDir(dir.path()).entryList({"*.csv"}, QDir::Files); };

    w->chkRawData->click();
    EXPECT_TRUE(gMain().ExportRawData);
    // The raw-data box only sets ExportRawData; the file is written on the next reload.
    EXPECT_TRUE(rawFiles().isEmpty()) << "nothing written until a reload";

    w->optBrowse[1]->click();
    ASSERT_TRUE(w->ViewSwitched);
    w->optBrowse[0]->click();
    // Condensed reopens the log: that clears ViewSwitched, writes the raw-data file and shows
    // fewer rows.
    w->chkOutline->click();
    EXPECT_TRUE(gMain().CondensedView);
    EXPECT_TRUE(w->chkOutline->isChecked());
    EXPECT_LT(table().Rows(), rows) << "only the samples where a reading changes";
    EXPECT_FALSE(w->ViewSwitched) << "the log was opened again";
    EXPECT_EQ(rawFiles().size(), 1);
    EXPECT_EQ(w->fraMenu[3]->title(), "Data View(Interval Trend)");
    EXPECT_TRUE(w->fraMenu[3]->isVisible());

    w->chkRawData->click();
    EXPECT_FALSE(gMain().ExportRawData);
    w->chkOutline->click();
    EXPECT_FALSE(gMain().CondensedView);
    EXPECT_EQ(table().Rows(), rows);
}

TEST_F(DataViewOptions, TheZoomListTakesWholeNumbersAndDrawsOnlyAShownGraph)
{
    open(2);
    w->optBrowse[1]->click();
    ASSERT_EQ(w->cmbBrowse->count(), 7);

    int paints = graph().PaintCount();
    chooseZoom("10");
    EXPECT_EQ(graph().Zoom(), 10);
    EXPECT_FALSE(graph().hslWidth()->isHidden());
    EXPECT_EQ(graph().PaintCount(), ++paints);

    chooseZoom("1");
    EXPECT_EQ(graph().Zoom(), 1);
    EXPECT_TRUE(graph().hslWidth()->isHidden()) << "every sample shown";
    // At zoom 1 every sample fits, the scroll bar is hidden and its maximum is -1.
    EXPECT_EQ(graph().ScrollMaximum(), -1);
    EXPECT_EQ(graph().PaintCount(), ++paints);

    // Texts that are not accepted whole numbers leave the zoom at 1 and draw nothing.
    for (const QString text : {"x3", "2.5", "", "99999"}) {
        w->cmbBrowse->addItem(text);
        chooseZoom(text);
        EXPECT_EQ(graph().Zoom(), 1) << text.toStdString();
        EXPECT_EQ(graph().PaintCount(), paints) << text.toStdString();
    }

    // With the table shown the zoom is set, the graph not drawn.
    w->optBrowse[0]->click();
    chooseZoom("5");
    EXPECT_EQ(graph().Zoom(), 5);
    EXPECT_EQ(graph().PaintCount(), paints);
}

TEST_F(DataViewOptions, TheRangeButtonsRedrawInTheChosenRangeUnlessTheFillingSelectsThem)
{
    open(1);
    w->optBrowse[1]->click();
    ASSERT_EQ(w->UnitIR, RangeLel);
    ASSERT_FALSE(w->fraIr->isHidden());
    EXPECT_FLOAT_EQ(graph().valueY(0, 0), 60.0f);

    w->cmbBrowse->setFocus();
    // Focus starts on the zoom list so that the move to the graph after the click can be seen.
    w->optIr[1]->click();
    EXPECT_EQ(w->UnitIR, RangeVol);
    EXPECT_TRUE(w->optIr[1]->isChecked());
    EXPECT_FLOAT_EQ(graph().valueY(0, 0), 0.03f);
    EXPECT_EQ(w->focusWidget(), graph().picGraph());

    // Ignored while the filling selects a button.
    w->IrOptionGuard = true;
    const int paints = graph().PaintCount();
    w->optIr_Click(0);
    EXPECT_EQ(w->UnitIR, RangeVol);
    EXPECT_EQ(graph().PaintCount(), paints);
    w->IrOptionGuard = false;

    w->optIr[0]->click();
    EXPECT_EQ(w->UnitIR, RangeLel);
    EXPECT_FLOAT_EQ(graph().valueY(0, 0), 60.0f);
}

TEST_F(DataViewOptions, TheGraphSwitchForAnotherKindTouchesNoSeries)
{
    // An alarm trend's graph, then a log of a kind without one.
    open(2);
    w->optBrowse[1]->click();
    const std::vector<bool> before = [&] {
        std::vector<bool> v;
        for (int c = 0; c < 9; ++c)
            v.push_back(box(c).isChecked());
        return v;
    }();
    BrowseDatasType& opened = w->Browser().BrowseDatas;
    // Kind 5 has no graph, so with ViewSwitched forced the switch only swaps the shown widget and
    // leaves every series alone.
    opened.Types = 5;
    const int paints = graph().PaintCount();
    w->ViewSwitched = true;
    w->optBrowse_Click(1);
    EXPECT_FALSE(graph().isHidden());
    EXPECT_TRUE(table().isHidden());
    EXPECT_EQ(graph().PaintCount(), paints);
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(box(c).isChecked(), before[size_t(c)]) << c;
    EXPECT_TRUE(graph().SampleVisible(1));
}

TEST_F(DataViewOptions, AReloadThatFailsIsReportedAndThePageStaysUsable)
{
    open(1);
    // Removing the stored trend files makes the condensed reload fail.
    QDirIterator trendFiles(gMain().TrendDataFolder, QDir::Files, QDirIterator::Subdirectories);
    while (trendFiles.hasNext())
        ASSERT_TRUE(QFile::remove(trendFiles.next()));

    dialogs.answerMsgBox(Vb::vbOK);
    w->chkOutline->click();
    // The log is shown without its samples, and the missing file is named.
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].style, Vb::vbExclamation);
    EXPECT_TRUE(dialogs.asked()[0].prompt.contains(gMain().TrendDataFolder));
    // The failure is reported, yet the condensed setting stays on, the page stays shown and the
    // wait pointer is gone.
    EXPECT_TRUE(gMain().CondensedView);
    EXPECT_TRUE(w->fraMenu[3]->isVisible());
    EXPECT_FALSE(w->ViewSwitched);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
