/*
 * Checks how the data view's trend graph is filled from logs that reached the database as in real
 * use. A built image is loaded into the simulator engine and the USB link is opened and polled
 * until the log shows lines. The Download page's first command then stores the logs. open reads
 * the log head by start date and kind, reloads the interval or alarm record in the browser's
 * BrowseDatas and shows page 3 with the graph option chosen. Each test then calls DrawBrowseGraph
 * and checks the graph's points, the series boxes, the range buttons and the zoom list.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/window/MainWindowSimFixture.h"
#include "app/data/LogBrowser.h"
#include "common/modSchema.h"
#include "link/LinkClock.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/interval/clsInterval.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbDate.h"
#include "platform/gui/QtDialogService.h"
#include "support/ImageBuilder.h"
#include "support/AlarmImageBuilder.h"
#include "support/IntervalImageBuilder.h"
#include "view/TrendGraphFiller.h"
#include "view/uclTrendGraph.h"

// The data view's graph on the real window, filled from an interval trend that "Complete
// Download" stored from the simulator.

namespace {

using namespace IntervalPages;

class DataViewGraph : public MainWindowSimTest
{
protected:
    DataViewGraph() : MainWindowSimTest(60000) {}

    void SetUp() override
    {
        MainWindowSimTest::SetUp();
        // A fresh database holds only this test's logs, which is why open expects exactly one
        // Log_Head row.
        useNewDataBase();
        w->InitDefaults();
    }

    // Stores the image's logs through the Download page's first command.
    void completeDownload(const ImageBuilder& image)
    {
        engine.image() = image.data();
        ASSERT_TRUE(w->OpenUsbPort());
        gMain().LastActivityTick = LinkClock::TickCount();
        w->uclQV1750->setConnectStatus(uclQvif::kRequested);
        w->uclQV1750->setTimerEnabled(true);
        w->uclQV1750->tmrTimer_Timer();
        ASSERT_TRUE(waitFor([&] { return logLines().size() > 1; }));
        w->cmdDown[0]->click();
    }

    // Opens the stored log with the given start as the data view does, in graph mode.
    void open(const QDateTime& start, qint32 kind = 1)
    {
        Database db(gMain().DataBasePath);
        Recordset head =
            db.OpenRecordset("Select SeqNo, Model From Log_Head Where Dates = ? And Types = ?;", {start, kind});
        ASSERT_EQ(head.RecordCount(), 1);
        BrowseDatasType& opened = w->Browser().BrowseDatas;
        opened.Types = kind;
        opened.SeqNo = head.Fields("SeqNo").toInt();
        opened.setModelName(head.Fields("Model").toString());
        if (kind == 2) {
            opened.Alarm().ClearDatas();
            opened.Alarm().setSeqNo(opened.SeqNo);
            opened.Alarm().setModelName(opened.ModelName());
            opened.Alarm().ReLoad();
            w->optBrowse[1]->setChecked(true);
            w->ShowPageFrame(3);
            return;
        }
        clsInterval& log = opened.Interval();
        log.ClearDatas();
        log.setSeqNo(opened.SeqNo);
        log.setModelName(opened.ModelName());
        log.setBaseDate(VbDate::Zero());
        log.ReLoad();
        w->optBrowse[1]->setChecked(true);
        w->ShowPageFrame(3);
    }

    QColor textColor(int box) const { return w->chkBrowse[size_t(box)]->palette().color(QPalette::WindowText); }
};

const QDateTime kStart(QDate(2021, 3, 15), QTime(14, 5, 9));

} // namespace

TEST_F(DataViewGraph, ADownloadedIntervalTrendFillsTheGraphAndItsControls)
{
    ImageBuilder image;
    RingWriter ring(image, 0xA0000);
    Log log;
    Channel ir;
    ir.Name = "HC";
    ir.PointUnit = 0x02;
    ir.Full = 500;
    ir.PointUnitL = 0x11;
    ir.FullL = 1000;
    ir.Ratio = 500;
    Channel o2;
    o2.Name = "O2";
    o2.Code = 0x03;
    o2.Pos = 1;
    o2.PointUnit = 0x41; // 1 decimal, %
    o2.PointUnitL = 0x41;
    o2.Full = 250;
    // Two channels with 40 samples each, then one more sample each and one event give the 41
    // samples asserted below.
    log.Channels = {ir, o2};
    WriteLog(ring, log,
             {SampleRun(0x8000 | 600, 0, 40), SampleRun(209, 1, 40), SampleRun(0x8000 | 100, 0, 1),
              SampleRun(180, 1, 1), Event(0, 1, 2)},
             kStart.addSecs(3600));
    completeDownload(image);
    ASSERT_TRUE(logLines().contains("QV-4820 Interval Trend Download Complete.")) << logLines().join('|').toStdString();
    open(kStart);
    clsInterval& record = w->Browser().BrowseDatas.Interval();
    ASSERT_EQ(record.DataCount(), 41);
    EXPECT_EQ(w->CountGraphSamples(record), 41);

    bool guardSeen = false;
    // Records whether the filling had IrOptionGuard set at the moment it checked the vol% button.
    QObject::connect(w->optIr[1], &QRadioButton::toggled, [&](bool on) { guardSeen = on && w->IrOptionGuard; });
    w->UnitIR = RangeVol;
    // With false, the drawing starts from %LEL whatever UnitIR held, so RangeVol is replaced and
    // the %LEL button is selected.
    w->DrawBrowseGraph(false);

    uclTrendGraph& g = *w->trendGraph;
    EXPECT_EQ(w->UnitIR, RangeLel);
    EXPECT_TRUE(w->optIr[0]->isChecked());
    EXPECT_FALSE(w->IrOptionGuard);
    EXPECT_EQ(g.SampleCount(), 3); // the first, the last of the flat stretch, the step
    EXPECT_EQ(g.valueX(1), record.DateTimes(39));
    EXPECT_FLOAT_EQ(g.valueY(0, 0), 60.0f);
    EXPECT_FLOAT_EQ(g.valueY(0, 2), 10.0f);
    EXPECT_FLOAT_EQ(g.valueY(1, 2), 18.0f);
    EXPECT_EQ(g.EventCount(1), 1);
    EXPECT_EQ(w->chkBrowse[0]->text(), "HC(5.00vol%)");
    EXPECT_EQ(w->chkBrowse[1]->text(), "O2(25.0%)");
    EXPECT_EQ(w->chkBrowse[6]->text(), "Temp.");
    EXPECT_EQ(textColor(0), QtDialogService::ToQColor(quint32(gIniSettings().GraphColor[0])));
    EXPECT_TRUE(w->chkBrowse[0]->isChecked());
    EXPECT_TRUE(w->chkBrowse[1]->isChecked());
    // Only two channels exist, so the third series box stays unticked and hidden.
    EXPECT_FALSE(w->chkBrowse[2]->isChecked());
    EXPECT_TRUE(w->chkBrowse[2]->isHidden());
    EXPECT_FALSE(w->chkBrowse[7]->isHidden());
    EXPECT_FALSE(w->chkBrowse[8]->isHidden());
    EXPECT_EQ(w->fraIr->property("Tag").toString(), "True");
    EXPECT_FALSE(w->fraIr->isHidden());
    EXPECT_EQ(w->lblIrCh[0]->palette().color(QPalette::Window), textColor(0));
    // 41 samples give a single zoom entry, against seven for the 720-sample alarm trend below.
    EXPECT_EQ(w->cmbBrowse->count(), 1);
    EXPECT_EQ(w->cmbBrowse->currentText(), "1");
    EXPECT_EQ(g.Zoom(), 1);
    EXPECT_TRUE(g.SampleVisible(1));
    EXPECT_FALSE(g.SampleVisible(2));

    // vol% kept, with the operator's unticked box.
    w->chkBrowse[1]->setChecked(false);
    w->UnitIR = RangeVol;
    const int paints = g.PaintCount();
    // With true, the drawing keeps vol% and the unticked O2 box, and it paints exactly once.
    w->DrawBrowseGraph(true);
    EXPECT_EQ(g.PaintCount(), paints + 1);
    EXPECT_TRUE(w->optIr[1]->isChecked());
    EXPECT_TRUE(guardSeen);
    EXPECT_FALSE(w->IrOptionGuard);
    EXPECT_FLOAT_EQ(g.valueY(0, 0), 0.03f);
    EXPECT_FALSE(w->chkBrowse[1]->isChecked());
    EXPECT_FALSE(g.SampleVisible(1));

    // The layout follows the range frame's Tag.
    w->fraIr->setVisible(false);
    w->Form_Resize();
    // Form_Resize shows the range frame again because its Tag is "True", even after it was hidden
    // directly.
    EXPECT_FALSE(w->fraIr->isHidden());
}

TEST_F(DataViewGraph, TheModelSwitchShowsTheH2Series)
{
    ImageBuilder image;
    RingWriter ring(image, 0xA0000);
    Log log;
    Channel co;
    co.Name = "CO";
    co.PointUnit = 0x20;
    co.Full = 500;
    Channel first;
    Channel second = co;
    second.Name = "H2S";
    second.Code = 0x03;
    second.Pos = 1;
    co.Code = 0x04;
    co.Pos = 2;
    log.Channels = {first, second, co};
    log.H2Block = H2{};
    WriteLog(ring, log, {SampleRun(10, 2, 3), SampleRun(30, 9, 1), SampleRun(40, 9, 2)}, kStart.addSecs(3600));
    completeDownload(image);
    open(kStart);
    // With ModelSwitch set, the third series is named "-H2".
    gMain().ModelSwitch = true;
    w->DrawBrowseGraph(false);
    EXPECT_EQ(w->chkBrowse[2]->text(), "-H2");
    EXPECT_EQ(w->trendGraph->ValueName(2), "-H2");
    // The last sample run written carries 40, the value expected at the series' last point.
    EXPECT_FLOAT_EQ(w->trendGraph->valueY(2, w->trendGraph->SampleCount() - 1), 40.0f);
}

TEST_F(DataViewGraph, ADownloadedAlarmTrendFillsTheGraph)
{
    const QDateTime alarm(QDate(2016, 3, 5), QTime(14, 7, 9));
    ImageBuilder image;
    AlarmSectors::WriteSector(image, AlarmSectors::Sector(0), AlarmSectors::MakeLog(alarm, 2));
    completeDownload(image);
    open(alarm, 2);
    // The alarm log built here holds 720 samples.
    ASSERT_EQ(w->Browser().BrowseDatas.Alarm().DataCount(), 720);
    w->DrawBrowseGraph(false);
    uclTrendGraph& g = *w->trendGraph;
    EXPECT_EQ(g.SampleCount(), 720);
    EXPECT_TRUE(g.TitleTop().endsWith(" - Alarm Trend"));
    // Index SampleDataCount is the row of events common to all series; the alarm mark sits at
    // sample 360.
    EXPECT_EQ(g.EventFlag(g.SampleDataCount(), 360), "Alarm");
    EXPECT_EQ(w->cmbBrowse->count(), 7);
    EXPECT_TRUE(w->chkBrowse[1]->isChecked());
    EXPECT_TRUE(w->chkBrowse[2]->isHidden());
}
