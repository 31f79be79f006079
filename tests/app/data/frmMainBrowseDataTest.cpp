/*
 * Exercises the main window's View Data page with a log of each kind. The BrowseData fixture
 * writes interval and alarm trends, calibration and bump-test histories, alarm and trouble events
 * and snapshots into a device image, then stores them with the real stores. Power events, sensor
 * changes and setting changes are inserted straight into the data base. viewData(kind) opens the
 * selected log, and each test reads the caption of fraMenu[3], the view options, and the texts,
 * hidden columns, colours and alignments of the table and summary grids. Other tests drop a table
 * or delete a trend file and check that the failure is reported and the page stays usable.
 */
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtWidgets/qtestsupport_widgets.h>

#include "DataViewWindowFixture.h"
#include "app/data/LogBrowser.h"
#include "common/modSchema.h"
#include "logs/alarm/clsAlarms.h"
#include "logs/events/clsAlarmEvents.h"
#include "logs/events/clsTroubleEvents.h"
#include "logs/history/clsHistorys.h"
#include "logs/interval/clsIntervals.h"
#include "logs/setting/clsSettingEvent.h"
#include "logs/snapshot/clsSnapShots.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/gui/FlexGrid.h"
#include "support/AlarmImageBuilder.h"
#include "support/EventImageBuilder.h"
#include "support/HistoryImageBuilder.h"
#include "support/ImageBuilder.h"
#include "support/IntervalImageBuilder.h"
#include "support/LocaleScope.h"
#include "support/SettingImageBuilder.h"
#include "support/SnapshotImageBuilder.h"
#include "view/uclTrendGraph.h"

// "View Data" on the real window for logs stored from built images by the real stores.

namespace {

using namespace IntervalPages;

// Start of the ring area that RingWriter fills with the trend logs.
constexpr qint32 kArea = 0xA0000;
// Back colours hold red in the low byte, so this is the colour the screenshot check reads as (255,
// 0, 0).
constexpr qint32 kRed = 0x0000FF;
const QDateTime kStart(QDate(2021, 3, 15), QTime(14, 5, 9));
const QDateTime kAlarm(QDate(2016, 3, 5), QTime(14, 7, 9));

class BrowseData : public DataViewWindowTest
{
protected:
    // An interval trend (three samples and an alarm event), a bar-hole log and an alarm trend.
    void storeLogs()
    {
        Log interval;
        // A default first channel, shown as CH4(100.0%LEL), plus an O2 channel. The table hides
        // the columns of the absent channels.
        interval.Channels = {Channel{}, Channel{.Code = 0x03, .Name = "O2", .PointUnit = 0x41, .PointUnitL = 0x41}};
        // The bar-hole log copies the interval log's settings but has its own log number, a single
        // channel and a start one day later.
        Log barHole = interval;
        barHole.LogNo = 2;
        barHole.Channels = {Channel{.Code = 0x42}};
        barHole.Start = kStart.addDays(1);
        RingWriter ring(image, kArea);
        // Both logs go into one ring, the interval log first: three samples and an event, then two
        // samples for the bar-hole log.
        WriteLog(ring, interval, {SampleRun(0x0064, 0, 3), Event(30, 0, 5)}, kStart.addSecs(3600), {Summary{}});
        WriteLog(ring, barHole, {SampleRun(0x0064, 0, 2)}, kStart.addDays(1).addSecs(60), {Summary{}});
        // The alarm trend goes into the first alarm sector with three channels, which leaves
        // channel columns 5 to 7 hidden in its table.
        AlarmSectors::WriteSector(image, AlarmSectors::Sector(0), AlarmSectors::MakeLog(kAlarm, 3));
        clsIntervals intervals;
        store(intervals);
        clsAlarms alarms;
        store(alarms);
    }

    // Two calibrations and a bump test of one instrument.
    void storeHistories()
    {
        HistoryBlocks::Write(image, 0, HistoryBlocks::Calibration("ABC123", QDateTime(QDate(2021, 3, 1), QTime(9, 0))));
        HistoryBlocks::Write(image, 1, HistoryBlocks::Calibration("ABC123", QDateTime(QDate(2021, 4, 1), QTime(0, 0))));
        // The trailing true makes this entry the bump test; the other two entries are
        // calibrations.
        HistoryBlocks::Write(image, 2,
                             HistoryBlocks::Calibration("ABC123", QDateTime(QDate(2021, 5, 1), QTime(9, 0)), true));
        clsHistorys logs;
        store(logs);
    }

    // Alarm events on two pages and trouble events of the body and a channel.
    void storeEvents()
    {
        Log h;
        h.SerialNo = "SN-0042";
        h.StationID = "North";
        h.UserID = "Alice";
        h.Channels = {Channel{}, Channel{.Code = 0x03, .Name = "O2", .PointUnit = 0x41, .PointUnitL = 0x41}};
        h.Start = kStart;
        // The second header differs only in starting 60 s later, which makes its events the newer
        // ones.
        Log later = h;
        later.Start = kStart.addSecs(60);
        EventPages::WriteAlarmPage(image, 0, EventPages::AlarmPage(h, {{0xB0, 1, 10}}));
        EventPages::WriteAlarmPage(image, 1, EventPages::AlarmPage(later, {{0xB1, 2, 20}}));
        EventPages::WriteTroublePage(image, 0, EventPages::TroublePage(h, 0xBF, 0x62));
        EventPages::WriteTroublePage(image, 1, EventPages::TroublePage(later, 0xB1, 0x60));
        clsAlarmEvents alarms;
        clsTroubleEvents troubles;
        store(alarms);
        store(troubles);
    }
    // A normal snapshot (CH4 in alarm, O2 in the second range) and a benzene snapshot.
    void storeSnapshots()
    {
        SnapshotBlocks::Snapshot normal = SnapshotBlocks::Sample(2);
        normal.Header.Start = kStart;
        normal.Header.UserID = "Alice";
        normal.Header.StationID = "North";
        normal.Header.Mode = 1;
        normal.Readings = {{0x0064, 0x40}, {0x80C8, 0x00}};
        normal.Alarm = 0x01;
        SnapshotBlocks::Write(image, 0, normal);
        SnapshotBlocks::Snapshot benzene = SnapshotBlocks::Sample(1);
        benzene.Header.Start = kStart.addSecs(600);
        // Mode 4 marks the benzene snapshot, opened as kind 16; mode 1 above is the normal
        // snapshot, opened as kind 11.
        benzene.Header.Mode = 4;
        SnapshotBlocks::Write(image, 1, benzene);
        clsSnapShots logs;
        store(logs);
    }

    // Returns the text of every column of row r, so whole rows can be compared at once.
    QStringList row(FlexGrid& g, int r) const
    {
        QStringList texts;
        for (int c = 0; c < g.Cols(); ++c)
            texts << g.TextMatrix(r, c);
        return texts;
    }

    QString caption() const { return w->fraMenu[3]->title(); }
};

} // namespace

TEST_F(BrowseData, AnIntervalTrendOpensWithItsSummaryAndTable)
{
    storeLogs();
    // Viewed completely, so every sample row is listed instead of a condensed outline.
    gIniSettings().CompletelyView = true;
    viewData(1);
    EXPECT_EQ(caption(), "Data View(Interval Trend)");
    EXPECT_TRUE(w->fraMenu[3]->isVisible());
    EXPECT_FALSE(w->fraMenu[2]->isVisible());
    EXPECT_TRUE(w->optBrowse[0]->isChecked());
    EXPECT_FALSE(w->optBrowse[1]->isEnabled()) << "three samples offer no graph";
    EXPECT_TRUE(w->chkEvent->isEnabled());
    EXPECT_TRUE(w->chkOutline->isEnabled());
    EXPECT_FALSE(w->ViewSwitched);

    FlexGrid& t = *w->vfgBrowse;
    // The header, three samples and the event make 5 rows.
    ASSERT_EQ(t.Rows(), 5);
    ASSERT_EQ(t.Cols(), 10);
    EXPECT_EQ(row(t, 0).mid(0, 3), QStringList({"No", "Date/Time", "CH4(100.0%LEL)"}));
    EXPECT_EQ(t.TextMatrix(0, 8), "Temperature");
    EXPECT_EQ(row(t, 1).mid(0, 2), QStringList({"1", "3/15/2021 2:05:19 PM"}));
    EXPECT_EQ(t.TextMatrix(1, 2), "10.0 %LEL");
    EXPECT_EQ(t.TextMatrix(4, 0), "4");
    for (int c = 0; c < t.Cols(); ++c)
        EXPECT_EQ(t.ColHidden(c), (c >= 4 && c <= 7) || c == 9) << c;
    // Dates sit left; readings and headers are centred.
    EXPECT_EQ(t.ShownAlignment(1, 1), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(t.ShownAlignment(1, 2), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(t.ShownAlignment(0, 1), Qt::AlignHCenter | Qt::AlignVCenter);

    // The event row carries its status colour and is marked (left-aligned).
    int eventRow = -1;
    // The event row is the one whose reading column has a back colour.
    for (int r = 1; r < t.Rows(); ++r)
        if (t.CellBackColor(r, 2) != 0)
            eventRow = r;
    ASSERT_GT(eventRow, 0);
    EXPECT_EQ(t.ShownAlignment(eventRow, 2), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(w->vfgSummary->TextMatrix(6, 0), "Data Count");
    // A Data Count of 4 counts the three samples and the event.
    EXPECT_EQ(w->vfgSummary->TextMatrix(6, 1), "4");
}

TEST_F(BrowseData, AnAlarmTrendOpensOnItsRedAlarmMoment)
{
    storeLogs();
    viewData(2);
    EXPECT_EQ(caption(), "Data View(Alarm Trend)");
    EXPECT_TRUE(w->optBrowse[1]->isEnabled()) << "720 samples offer the graph";
    FlexGrid& t = *w->vfgBrowse;
    // 720 samples plus the header. Row 361 is the alarm moment, red from column 1 on while the
    // number column stays plain.
    ASSERT_EQ(t.Rows(), 721);
    ASSERT_EQ(t.Cols(), 9);
    EXPECT_EQ(t.TextMatrix(0, 8), "Temperature");
    for (int c = 0; c < t.Cols(); ++c) {
        EXPECT_EQ(t.CellBackColor(361, c), c == 0 ? 0 : kRed) << c;
        EXPECT_EQ(t.CellBackColor(360, c), 0) << c;
    }
    for (int c = 0; c < t.Cols(); ++c)
        EXPECT_EQ(t.ColHidden(c), c >= 5 && c <= 7) << c;
    const int top = t.TopRow();
    const int bottom = t.BottomRow();
    EXPECT_LT(top, 361);
    EXPECT_GT(bottom, 361);
    // The scroll centres the red row: the numbers of visible rows above and below it differ by at
    // most 2.
    EXPECT_LE(std::abs((361 - top) - (bottom - 361)), 2) << top << " " << bottom;
    EXPECT_EQ(w->vfgSummary->TextMatrix(6, 1), "720");

    // The red row is what the operator sees in the middle of the table.
    const QImage shot = t.viewport()->grab().toImage();
    const QRect cell = t.visualRect(t.model()->index(361, 2));
    ASSERT_TRUE(shot.rect().contains(cell.center()));
    EXPECT_EQ(shot.pixelColor(cell.left() + 2, cell.top() + 2), QColor(255, 0, 0));
    const QRect other = t.visualRect(t.model()->index(360, 2));
    EXPECT_NE(shot.pixelColor(other.left() + 2, other.top() + 2), QColor(255, 0, 0));

    // Asked for pictures: the table, and the window as the screen shows it (a real X server in the
    // screenshot run), both with the red row.
    if (!qEnvironmentVariableIsEmpty("QV_SCREENSHOT_DIR")) {
        const QDir shots(qEnvironmentVariable("QV_SCREENSHOT_DIR"));
        ASSERT_TRUE(shots.mkpath("."));
        EXPECT_TRUE(shot.save(shots.filePath("alarm-trend-table.png")));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->repaint();
        const QImage screen = w->screen()->grabWindow(w->winId()).toImage();
        EXPECT_TRUE(screen.save(shots.filePath("alarm-trend-window.png")));
        const QPoint inWindow = t.viewport()->mapTo(w.get(), cell.topLeft() + QPoint(2, 2));
        const QPoint pixel = (QPointF(inWindow) * screen.devicePixelRatio()).toPoint();
        ASSERT_TRUE(screen.rect().contains(pixel)) << qPrintable(QGuiApplication::platformName());
        EXPECT_EQ(screen.pixelColor(pixel), QColor(255, 0, 0)) << qPrintable(QGuiApplication::platformName());
    }

    // Taken as an interval trend: captioned so and shown from its first row.
    {
        Database db(gMain().DataBasePath);
        // Setting the alarm head's Sampling to 2 makes the same log open as an interval trend:
        // captioned as one and not scrolled to the alarm.
        db.Execute("Update Log_head Set Sampling = 2 Where Types = 2;", {});
    }
    viewData(2);
    EXPECT_EQ(caption(), "Data View(Interval Trend)");
    EXPECT_EQ(t.TopRow(), 1);
}

TEST_F(BrowseData, ABarHoleLogShowsOnlyItsSummary)
{
    storeLogs();
    // Kind 9, the bar-hole log, offers neither view and no summary toggle. It keeps the summary
    // shown and leaves every cell of the ten-column table blank.
    viewData(9);
    EXPECT_EQ(caption(), "Data View(BarHole)");
    EXPECT_FALSE(w->optBrowse[0]->isChecked());
    EXPECT_FALSE(w->optBrowse[1]->isChecked());
    EXPECT_FALSE(w->optBrowse[0]->isEnabled());
    EXPECT_FALSE(w->optBrowse[1]->isEnabled());
    EXPECT_FALSE(w->cmdBrowse[3]->isEnabled());
    EXPECT_TRUE(w->vfgSummary->isVisible());
    EXPECT_EQ(w->vfgBrowse->Cols(), 10);
    for (int r = 0; r < w->vfgBrowse->Rows(); ++r)
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(w->vfgBrowse->TextMatrix(r, c), "");

    // The next log opened with neither view chosen comes up as a table.
    viewData(2);
    EXPECT_TRUE(w->optBrowse[0]->isChecked());
    EXPECT_TRUE(w->optBrowse[1]->isEnabled());
    EXPECT_TRUE(w->vfgBrowse->isVisible());
    EXPECT_FALSE(w->trendGraph->isVisible());
}

TEST_F(BrowseData, SettingsDecideWhetherTheLogOpensCondensed)
{
    storeLogs();
    // Turning CompletelyView off means a condensed view, which also ticks the outline box.
    for (bool completely : {false, true}) {
        gIniSettings().CompletelyView = completely;
        viewData(1);
        EXPECT_EQ(gMain().CondensedView, !completely);
        EXPECT_EQ(w->chkOutline->isChecked(), !completely);
    }
}

TEST_F(BrowseData, NothingSelectedOrAnUnknownKindLeavesThePage)
{
    dialogs.answerMsgBox(Vb::vbOK);
    // The detail button is enabled by hand with no log selected, to reach the no-selection
    // message.
    w->cmdDetail->setEnabled(true);
    w->cmdDetail->click();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, "No data selected. Select data to view.");
    EXPECT_EQ(dialogs.asked()[0].title, "No view Data");
    EXPECT_EQ(dialogs.asked()[0].style, Vb::vbInformation);
    EXPECT_FALSE(w->fraMenu[3]->isVisible());

    storeLogs();
    viewData(1);
    // An unknown kind leaves the page as the last log left it.
    w->Browser().BrowseDatas.Types = 4;
    w->cmdDetail->click();
    EXPECT_EQ(caption(), "Data View(Interval Trend)") << "the last log's caption stays";
    EXPECT_TRUE(w->fraMenu[3]->isVisible());
}

TEST_F(BrowseData, ACalibrationHistoryShowsThreeRowsPerEntryNewestFirst)
{
    storeHistories();
    {
        Database db(gMain().DataBasePath);
        // Gives the older calibration's first gas a life warning, which shows as " !" after the
        // gas name.
        db.Execute("Update cHistory Set Gas1LifeWarning = 1 Where Dates = ?;", {QDateTime(QDate(2021, 3, 1), QTime(9, 0))});
    }
    viewData(3);
    EXPECT_EQ(caption(), "Data View(Calibration History)");
    EXPECT_TRUE(w->optBrowse[0]->isChecked());
    EXPECT_FALSE(w->optBrowse[1]->isEnabled());
    FlexGrid& t = *w->vfgBrowse;
    // Two calibrations of three rows each (gas, before, after) sit under the header, newest first;
    // the bump test is not among them.
    ASSERT_EQ(t.Rows(), 7);
    ASSERT_EQ(t.Cols(), 10);
    EXPECT_EQ(row(t, 0), QStringList({"No", "Date/Time", "", "Ch1", "Ch2", "Ch3", "Ch4", "Ch5", "Ch6", ""}));
    EXPECT_EQ(row(t, 1).mid(0, 5), QStringList({"1", "4/1/2021 12:00:00 AM", "Gas", "CH4(100.0%LEL)", "---(---)"}));
    EXPECT_EQ(row(t, 2).mid(0, 5), QStringList({"", "", "Before", "50.0 %LEL", "-----"}));
    EXPECT_EQ(row(t, 3).mid(0, 5), QStringList({"", "", "After", "49.5 %LEL", "-----"}));
    EXPECT_EQ(t.TextMatrix(4, 3), "CH4(100.0%LEL) !");
    // Hidden column 9 holds one value per entry on its before and after rows. The value is equal
    // within an entry, differs between entries, and is empty on the gas row.
    EXPECT_EQ(t.TextMatrix(1, 9), "");
    EXPECT_FALSE(t.TextMatrix(2, 9).isEmpty());
    EXPECT_EQ(t.TextMatrix(2, 9), t.TextMatrix(3, 9));
    EXPECT_NE(t.TextMatrix(2, 9), t.TextMatrix(5, 9));
    EXPECT_TRUE(t.ColHidden(9));
    // Each entry's gas row (r % 3 == 1, so rows 1 and 4) is shaded 0xF0F0F0 from column 1 on;
    // every other cell stays plain.
    for (int r = 0; r < t.Rows(); ++r)
        for (int c = 0; c < t.Cols(); ++c)
            EXPECT_EQ(t.CellBackColor(r, c), r % 3 == 1 && c >= 1 ? 0xF0F0F0 : 0) << r << "," << c;
    EXPECT_EQ(t.ShownAlignment(2, 2), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(t.ShownAlignment(2, 3), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(t.ShownAlignment(0, 2), Qt::AlignHCenter | Qt::AlignVCenter);
    FlexGrid& s = *w->vfgSummary;
    ASSERT_EQ(s.Rows(), 5);
    EXPECT_EQ(row(s, 0), QStringList({"Property", "Value"}));
    EXPECT_EQ(row(s, 1), QStringList({"Serial No.", "ABC123"}));
    EXPECT_EQ(s.TextMatrix(4, 0), "Last Download");
}

TEST_F(BrowseData, ABumpTestShowsItsJudgementMarked)
{
    storeHistories();
    // Kind 10 lists the bump test as four rows under the header, with its PASS judgement
    // left-aligned and unshaded.
    viewData(10);
    EXPECT_EQ(caption(), "Data View(BumpTest)");
    FlexGrid& t = *w->vfgBrowse;
    ASSERT_EQ(t.Rows(), 5);
    ASSERT_EQ(t.Cols(), 9);
    EXPECT_EQ(t.TextMatrix(2, 2), "Test Result");
    EXPECT_EQ(t.TextMatrix(3, 2), "Concentration");
    EXPECT_EQ(row(t, 4).mid(2, 3), QStringList({"Judge", "PASS", "-----"}));
    EXPECT_EQ(t.ShownAlignment(4, 3), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(t.ShownAlignment(4, 4), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(t.CellBackColor(1, 1), 0xF0F0F0);
    EXPECT_EQ(t.CellBackColor(4, 3), 0);
}

TEST_F(BrowseData, AlarmAndTroubleEventsNewestFirstUnderTheirSummary)
{
    storeEvents();
    // Kind 5 puts the later page's alarm first. The summary takes the serial, station and user
    // from the event headers.
    viewData(5);
    EXPECT_EQ(caption(), "Data View(Alarm Events)");
    FlexGrid& t = *w->vfgBrowse;
    ASSERT_EQ(t.Rows(), 3);
    ASSERT_EQ(t.Cols(), 5);
    EXPECT_EQ(row(t, 0), QStringList({"No", "Date/Time", "Ch", "Gas", "Event"}));
    EXPECT_EQ(row(t, 1), QStringList({"1", "3/15/2021 2:06:09 PM", "2", "O2(100.0%)", "ALARM"}));
    EXPECT_EQ(row(t, 2), QStringList({"2", "3/15/2021 2:05:09 PM", "1", "CH4(100.0%LEL)", "WARNING"}));
    EXPECT_EQ(t.ShownAlignment(1, 0), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(t.ShownAlignment(1, 1), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(t.ShownAlignment(1, 2), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(t.ShownAlignment(0, 3), Qt::AlignHCenter | Qt::AlignVCenter);
    FlexGrid& s = *w->vfgSummary;
    ASSERT_EQ(s.Rows(), 5);
    EXPECT_EQ(row(s, 1), QStringList({"Serial No.", "SN-0042"}));
    EXPECT_EQ(row(s, 2), QStringList({"Station ID", "North"}));
    EXPECT_EQ(row(s, 3), QStringList({"User ID", "Alice"}));
    EXPECT_EQ(s.ShownAlignment(1, 1), Qt::AlignLeft | Qt::AlignVCenter);

    // Kind 6 reuses the same grid. The body trouble has no channel, so it shows "-" in the channel
    // column and Body in the gas column.
    viewData(6);
    EXPECT_EQ(caption(), "Data View(Trouble Events)");
    ASSERT_EQ(t.Rows(), 3);
    EXPECT_EQ(t.TextMatrix(0, 3), "Gas/Body");
    EXPECT_EQ(t.TextMatrix(1, 2), "2");
    EXPECT_EQ(t.TextMatrix(2, 2), "-");
    EXPECT_EQ(t.TextMatrix(2, 3), "Body");
}

TEST_F(BrowseData, PowerEventsFromStoredRows)
{
    {
        // The head and its two rows are written straight into the data base, with RelNo tying the
        // rows to head 7.
        Database db(gMain().DataBasePath);
        db.Execute("Insert Into Log_head (SeqNo, Model, Types, SerialNo, Dates) Values (7, 'QV-4820', 7, 'SN-1', ?);",
                   {kStart});
        db.Execute("Insert Into Power_Event (SeqNo, RelNo, LogCnt, Dates, Power_Type) Values (1, 7, 1, ?, ?);",
                   {kStart, true});
        db.Execute("Insert Into Power_Event (SeqNo, RelNo, LogCnt, Dates, Power_Type) Values (2, 7, 2, ?, ?);",
                   {kStart.addSecs(30), false});
    }
    // Newest first: a Power_Type of true shows as ON and false as OFF.
    viewData(7);
    EXPECT_EQ(caption(), "Data View(Power Events)");
    FlexGrid& t = *w->vfgBrowse;
    ASSERT_EQ(t.Cols(), 3);
    ASSERT_EQ(t.Rows(), 3);
    EXPECT_EQ(row(t, 0), QStringList({"No", "Date/Time", "Power"}));
    EXPECT_EQ(row(t, 1), QStringList({"1", "3/15/2021 2:05:39 PM", "OFF"}));
    EXPECT_EQ(row(t, 2), QStringList({"2", "3/15/2021 2:05:09 PM", "ON"}));
    EXPECT_EQ(t.ShownAlignment(1, 2), Qt::AlignLeft | Qt::AlignVCenter);
    FlexGrid& s = *w->vfgSummary;
    ASSERT_EQ(s.Rows(), 5);
    EXPECT_EQ(row(s, 1), QStringList({"Serial No.", "SN-1"}));
}

TEST_F(BrowseData, ALeakCheckShowsItsSecondChannelAndYellowBaseRows)
{
    {
        // The instrument's power-on period around the readings.
        Database db(gMain().DataBasePath);
        // These power rows span from 60 s before the first reading to 600 s after the start, which
        // is the period the summary shows.
        db.Execute("Insert Into Log_head (SeqNo, Names, Model, Types, SerialNo) Values (90, 'Power Events', "
                   "'QV-4820', 7, 'ABC123');", {});
        db.Execute("Insert Into Power_Event (SeqNo, RelNo, LogCnt, Dates, Power_Type) Values (1, 90, 1, ?, ?);",
                   {kStart.addSecs(-60), true});
        db.Execute("Insert Into Power_Event (SeqNo, RelNo, LogCnt, Dates, Power_Type) Values (2, 90, 2, ?, ?);",
                   {kStart.addSecs(600), false});
    }
    for (int i = 0; i < 2; ++i) {
        SnapshotBlocks::Snapshot s = SnapshotBlocks::Sample(2);
        s.Header.Start = kStart.addSecs(60 * i);
        s.Header.Mode = i == 0 ? 3 : 2;  // base, then peak
        s.Header.UserID = "Alice";
        // The second snapshot's first reading shows in the table as OVER (100.0%LEL).
        s.Readings = {{quint16(i == 0 ? 0x0064 : 0x0400), 0x00}, {0x0064, 0x00}};
        SnapshotBlocks::Write(image, i, s);
    }
    clsSnapShots logs;
    store(logs);

    // The leak check is opened at kStart, the time of the first reading.
    viewData(13, kStart);
    EXPECT_EQ(caption(), "Data View(Leak Check Snap Log)");
    FlexGrid& t = *w->vfgBrowse;
    ASSERT_EQ(t.Rows(), 3);
    ASSERT_EQ(t.Cols(), 7) << "channel 1 is the second reading";
    EXPECT_EQ(row(t, 0).mid(0, 6), QStringList({"No", "User ID", "Station ID", "", "Date/Time", "CH4(100.0%LEL)"}));
    // Station ID is read back from the grid itself, so only the other cells of the row are pinned.
    EXPECT_EQ(row(t, 1).mid(0, 6), QStringList({"1", "Alice", t.TextMatrix(1, 2), "BASE", "3/15/2021 2:05:09 PM",
                                                "10.0 %LEL"}));
    EXPECT_EQ(t.TextMatrix(2, 3), "PEAK");
    EXPECT_EQ(t.TextMatrix(2, 5), "OVER (100.0%LEL)");
    EXPECT_FALSE(t.TextMatrix(1, 6).isEmpty());
    for (int c = 0; c < t.Cols(); ++c) {
        // The base row is yellow across every column; the peak row stays plain.
        EXPECT_EQ(t.CellBackColor(1, c), 0x00FFFF) << c;
        EXPECT_EQ(t.CellBackColor(2, c), 0) << c;
    }
    EXPECT_EQ(t.ShownAlignment(1, 1), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(t.ShownAlignment(1, 2), Qt::AlignHCenter | Qt::AlignVCenter);
    FlexGrid& s = *w->vfgSummary;
    ASSERT_EQ(s.Rows(), 3);
    EXPECT_EQ(s.TextMatrix(1, 1), "3/15/2021 2:04:09 PM - 3/15/2021 2:15:09 PM");
}

TEST_F(BrowseData, AMissingEventTableIsReportedAndThePageStaysUsable)
{
    storeEvents();
    {
        Database db(gMain().DataBasePath);
        // Without Alarm_Event the load fails after the summary is filled: one message is shown,
        // and the grid's updates and the cursor are restored.
        db.Execute("Drop Table Alarm_Event;", {});
    }
    dialogs.answerMsgBox(Vb::vbOK);
    viewData(5);
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_TRUE(w->fraMenu[3]->isVisible());
    EXPECT_EQ(caption(), "Data View(Alarm Events)");
    EXPECT_EQ(w->vfgSummary->TextMatrix(1, 1), "SN-0042");
    EXPECT_TRUE(w->vfgBrowse->updatesEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(BrowseData, ANormalSnapshotShowsReadingsAndColouredStates)
{
    storeSnapshots();
    viewData(11);
    EXPECT_EQ(caption(), "Data View(Normal Op Snap Log)");
    EXPECT_TRUE(w->optBrowse[0]->isChecked());
    EXPECT_FALSE(w->optBrowse[1]->isEnabled());
    FlexGrid& t = *w->vfgBrowse;
    ASSERT_EQ(t.Cols(), 11);
    ASSERT_EQ(t.Rows(), 3);
    EXPECT_EQ(row(t, 0).mid(0, 5), QStringList({"No", "User ID", "Station ID", "Date/Time", "CH4(100.0%LEL)"}));
    EXPECT_EQ(t.TextMatrix(0, 10), "Temperature");
    EXPECT_EQ(row(t, 1).mid(0, 5), QStringList({"1", "Alice", "North", "3/15/2021 2:05:09 PM", "10.0 %LEL"}));
    // The second row's CH4 reading shows MINUS on 0x4040FF, while the next channel shows dashes
    // unshaded.
    EXPECT_EQ(t.TextMatrix(2, 4), "MINUS");
    EXPECT_EQ(t.CellBackColor(2, 4), 0x4040FF);
    EXPECT_EQ(t.TextMatrix(2, 5), "-----");
    EXPECT_EQ(t.CellBackColor(2, 5), 0);
    for (int c = 0; c < t.Cols(); ++c)
        EXPECT_EQ(t.ColHidden(c), c >= 6 && c <= 9) << c;
    EXPECT_EQ(t.ShownAlignment(1, 1), Qt::AlignHCenter | Qt::AlignVCenter);
    FlexGrid& s = *w->vfgSummary;
    ASSERT_EQ(s.Rows(), 3);
    EXPECT_EQ(s.TextMatrix(1, 0), "Sampling Date/Time");
    // There is one snapshot, so the sampling range starts and ends at the same moment.
    EXPECT_EQ(s.TextMatrix(1, 1), "3/15/2021 2:05:09 PM - 3/15/2021 2:05:09 PM");
    EXPECT_EQ(row(s, 2), QStringList({"Serial No.", "ABC123"}));
}

TEST_F(BrowseData, ABenzeneSnapshotShowsItsChannelAndMode)
{
    storeSnapshots();
    viewData(16);
    EXPECT_EQ(caption(), "Data View(Benzene Select)");
    FlexGrid& t = *w->vfgBrowse;
    // Kind 16 shows only its one channel, after a Data column that names the reading.
    ASSERT_EQ(t.Cols(), 6);
    ASSERT_EQ(t.Rows(), 2);
    EXPECT_EQ(row(t, 0), QStringList({"No", "User ID", "Station ID", "Date/Time", "Data", "CH4(100.0%LEL)"}));
    EXPECT_EQ(t.TextMatrix(1, 4), "Concentration");
    EXPECT_EQ(t.TextMatrix(1, 5), "10.0 %LEL");
}

TEST_F(BrowseData, SensorChangesAreListedAndTheirMissingTableIsReported)
{
    {
        Database db(gMain().DataBasePath);
        db.Execute("Insert Into Log_head (SeqNo, Model, Types, SerialNo, UserID, Dates) "
                   "Values (8, 'QV-4820', 8, 'SN-8', 'Bob', ?);",
                   {kStart});
        // With SensorHistory gone, the page still shows the header row and the summary from
        // Log_head, after one message.
        db.Execute("Drop Table SensorHistory;", {});  // a data base made before the table was
    }
    dialogs.answerMsgBox(Vb::vbOK);
    viewData(8);
    ASSERT_EQ(dialogs.asked().size(), 1) << "the missing table is reported";
    EXPECT_EQ(caption(), "Data View(Sensor Change History)");
    EXPECT_TRUE(w->fraMenu[3]->isVisible());
    FlexGrid& t = *w->vfgBrowse;
    ASSERT_EQ(t.Rows(), 1);
    EXPECT_EQ(row(t, 0), QStringList({"No", "Date/Time", "SensorNO", "Gas", "FullScale"}));
    EXPECT_TRUE(t.updatesEnabled());
    FlexGrid& s = *w->vfgSummary;
    ASSERT_EQ(s.Rows(), 4);
    EXPECT_EQ(row(s, 1), QStringList({"Serial No.", "SN-8"}));
    EXPECT_EQ(row(s, 2), QStringList({"User ID", "Bob"}));
    EXPECT_EQ(row(s, 3), QStringList({"Last Download", "3/15/2021 2:05:09 PM"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    {
        Database db(gMain().DataBasePath);
        // The table is recreated with two rows. The later row comes first, and numbering starts
        // again at 1.
        db.Execute("Create Table SensorHistory (RelNo Integer, Dates DateTime, SensorNo Integer, "
                   "gasName Varchar(20), FullScale Float);", {});
        db.Execute("Insert Into SensorHistory Values (8, ?, 1, 'CO', 500);", {kStart});
        db.Execute("Insert Into SensorHistory Values (8, ?, 2, 'H2S', 100);", {kStart.addDays(1)});
    }
    viewData(8);
    ASSERT_EQ(t.Rows(), 3);
    EXPECT_EQ(row(t, 1), QStringList({"1", "3/16/2021 2:05:09 PM", "2", "H2S", "100"}));
    EXPECT_EQ(t.ShownAlignment(1, 1), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(t.ShownAlignment(1, 4), Qt::AlignHCenter | Qt::AlignVCenter);
}

TEST_F(BrowseData, SettingChangesComparedPageByPageNewestFirst)
{
    const QString first = SettingPages::Sample().hex();
    // The second page differs from the first in one byte, so comparing the two gives only the
    // changed settings.
    const QString second = SettingPages::Sample().byte(12, 0x07).hex();
    {
        Database db(gMain().DataBasePath);
        db.Execute("Insert Into Log_head (SeqNo, Names, Model, Types, SerialNo, UserID, Dates) "
                   "Values (14, 'Setting Events', 'QV-4820', 14, 'SN-14', 'Eve', ?);",
                   {kStart});
        db.Execute("Insert Into Setting_Event (SeqNo, RelNo, ChangeDate, Pno, Dates, SettingData) "
                   "Values (1, 14, ?, '00001', ?, ?);",
                   {kStart, kStart, first});
        db.Execute("Insert Into Setting_Event (SeqNo, RelNo, ChangeDate, Pno, Dates, SettingData) "
                   "Values (2, 14, ?, '00002', ?, ?);",
                   {kStart.addDays(1), kStart, second});
    }
    // Asks the setting decoder for the lines between two pages; count tells how many of the
    // returned lines are valid.
    const auto lines = [](const QString& oldPage, const QString& newPage) {
        clsSettingEvent setting;
        QStringList out;
        qint16 count = 0;
        setting.getChangeData(oldPage, newPage, out, count);
        return out.mid(0, count);
    };
    // The first event is compared with a page of 'F' characters of the same length, which lists
    // its settings; the table must show the same lines.
    const QStringList whole = lines(QString(first.size(), 'F'), first);
    const QStringList changed = lines(first, second);
    ASSERT_FALSE(whole.isEmpty());

    viewData(14);
    EXPECT_EQ(caption(), "Data View(Change Settings)");
    FlexGrid& t = *w->vfgBrowse;
    ASSERT_EQ(t.Cols(), 4);
    ASSERT_EQ(t.Rows(), 1 + whole.size() + changed.size());
    EXPECT_EQ(row(t, 0), QStringList({"No", "Date/Time", "Setting", "Value"}));
    // The newer event's changed lines come before the older event's full list. In each line, the
    // text before the tab fills the Setting column and the rest fills the Value column.
    const QStringList newestFirst = changed + whole;
    for (int r = 1; r < t.Rows(); ++r) {
        const QString& line = newestFirst[r - 1];
        const qsizetype tab = line.indexOf('\t');
        EXPECT_EQ(row(t, r), QStringList({QString::number(r),
                                          r <= changed.size() ? "2021/03/16 14:05:09" : "2021/03/15 14:05:09",
                                          line.left(tab), line.mid(tab + 1)}))
            << r;
    }
    FlexGrid& s = *w->vfgSummary;
    ASSERT_EQ(s.Rows(), 5);
    EXPECT_EQ(row(s, 1), QStringList({"Serial No.", "SN-14"}));
}

// A bar-hole log leaves neither view chosen; the next trend must come up as a table with both
// options usable, whichever view was chosen before the bar-hole log.
TEST_F(BrowseData, AfterABarHoleLogTheNextTrendTakesTheTableAndGraphOptions)
{
    storeLogs();
    viewData(2);
    // The graph is chosen before the bar-hole log, so the later reset is tested against it.
    w->optBrowse[1]->click();
    ASSERT_TRUE(w->optBrowse[1]->isChecked());

    viewData(9);
    viewData(1);
    EXPECT_TRUE(w->optBrowse[0]->isChecked()) << "interval trend";
    EXPECT_TRUE(w->optBrowse[0]->isEnabled()) << "interval trend";

    // The same again with the alarm trend, whose graph option must come back enabled and work in
    // both directions.
    viewData(9);
    viewData(2);
    ASSERT_TRUE(w->optBrowse[0]->isChecked());
    EXPECT_FALSE(w->optBrowse[1]->isChecked());
    ASSERT_TRUE(w->optBrowse[1]->isEnabled());

    w->optBrowse[1]->click();
    EXPECT_TRUE(w->optBrowse[1]->isChecked());
    EXPECT_FALSE(w->optBrowse[0]->isChecked());
    EXPECT_TRUE(w->trendGraph->isVisible());
    EXPECT_FALSE(w->vfgBrowse->isVisible());

    w->optBrowse[0]->click();
    EXPECT_TRUE(w->optBrowse[0]->isChecked());
    EXPECT_FALSE(w->optBrowse[1]->isChecked());
    EXPECT_TRUE(w->vfgBrowse->isVisible());
    EXPECT_TRUE(w->BrowseTableForm()) << "Print, Export and To clipboard take the table";
}

TEST_F(BrowseData, ALogWhoseTrendFileIsMissingShowsItsOwnHeadAndSaysWhichFile)
{
    storeLogs();
    viewData(2);
    ASSERT_EQ(w->vfgBrowse->Rows(), 721);

    // The interval trend's file goes; its head row and event stay.
    clsInterval stored;
    {
        Database db(gMain().DataBasePath);
        Recordset head = db.OpenRecordset("Select SeqNo From Log_head Where Types = 1;", {});
        // The head's SeqNo lets a separate interval object reload the log and name its trend file,
        // which is then deleted.
        stored.setSeqNo(head.Fields("SeqNo").toInt());
    }
    stored.setModelName("QV-4820");
    stored.ReLoad();
    const QString file = stored.TrendFilePath();
    ASSERT_TRUE(QFile::remove(file));

    dialogs.answerMsgBox(Vb::vbOK);
    // The message must name the deleted file, and the table keeps only its header and the event
    // row.
    viewData(1);
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_TRUE(dialogs.asked().back().prompt.contains(file)) << dialogs.asked().back().prompt.toStdString();
    EXPECT_EQ(caption(), "Data View(Interval Trend)");
    // No sample rows: the alarm trend's 720 are gone with it, the event stays.
    FlexGrid& t = *w->vfgBrowse;
    EXPECT_EQ(t.Rows(), 2);
    EXPECT_EQ(t.TextMatrix(0, 2), "CH4(100.0%LEL)");
    EXPECT_EQ(w->vfgSummary->TextMatrix(6, 0), "Data Count");
    EXPECT_TRUE(w->fraMenu[3]->isVisible());
}
