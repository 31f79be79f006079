/*
 * Drives the data view window with synthetic mouse events. It checks three things: the pointer
 * shown over warning and mode events in the interval table and on the trend graph, the alarm trend
 * search that a click on such an event starts, and the certificate popup that a right-click on a
 * calibration history opens. The fixture stores logs in the test data base and opens them with
 * viewData. It then sends press, release and move events to the grid viewport or the graph canvas.
 * FakeTrendWindow and FakeCertificate replace the dialogs and record what they were given.
 * FakeTrendWindow also reads the window's pointers while it is shown, so a test can compare the
 * pointer held during the search with the one left after it.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "DataViewWindowFixture.h"
#include "app/data/CertificateEditor.h"
#include "app/data/TrendDetailWindow.h"
#include "common/ResourceTexts.h"
#include "logs/history/clsHistorys.h"
#include "logs/interval/clsInterval.h"
#include "logs/interval/clsIntervals.h"
#include "platform/gui/ScreenTwips.h"
#include "platform/Database.h"
#include "support/HistoryImageBuilder.h"
#include "support/IntervalImageBuilder.h"
#include "view/TrendGraphCanvas.h"
#include "view/uclTrendGraph.h"

// The data view's mouse actions on the real window: event pointers over the graph and the interval
// table, the alarm trend search from an event, and the certificate menu of a calibration history.

namespace {

using namespace IntervalPages;

const QDateTime kStart(QDate(2021, 3, 15), QTime(14, 5, 9));
// Ten samples 10 s apart, with a warning 5 s after the fifth.
const QDateTime kWarning = kStart.addSecs(5 * 10 + 5);
// The pointer value the window is expected to hold while the trend window is shown;
// FakeTrendWindow reads it from inside ShowModal.
constexpr qint16 kWait = 11;
// The pointer value expected together with a custom MouseIcon over qualifying event cells and
// marks; the tests then compare the icon itself.
constexpr qint16 kCustom = 99;

// What the trend detail window was given and what it saw while it was shown.
class FakeTrendWindow : public TrendDetailWindow
{
public:
    explicit FakeTrendWindow(frmMain& w) : m_w(w) {}
    void setModelName(const QString& model) override { Model = model; }
    void setUnitIR(qint16 unitIR) override { UnitIR = unitIR; }
    // Records the search globals and both controls' pointers at the moment of showing, so the
    // tests see what was set before the window opened, not what the caller restored afterwards.
    void ShowModal() override
    {
        ++Shown;
        SeqNo = gMain().TrendSearchSeqNo;
        Kind = gMain().TrendSearchKind;
        Date = gMain().TrendSearchDate;
        // Reading m_w's pointers here rather than after the click is what lets a test tell the
        // pointer during the search (kWait) from the one left afterwards (0).
        GraphPointer = m_w.trendGraph->MousePointer();
        GridPointer = m_w.vfgBrowse->MousePointer();
    }

    QString Model;
    qint16 UnitIR = 0;
    int Shown = 0;
    qint32 SeqNo = 0;
    qint32 Kind = 0;
    QDateTime Date;
    // Both pointers stay -1 until ShowModal runs, so an unshown window is told apart from a
    // pointer of 0.
    qint16 GraphPointer = -1;
    qint16 GridPointer = -1;

private:
    frmMain& m_w;
};

class FakeCertificate : public CertificateEditor
{
public:
    // Logs each row it is asked to edit and returns Print, which the Report test flips to check
    // that printing follows only a true answer.
    bool EditCertificate(qint16 beforeRow) override
    {
        Rows << beforeRow;
        return Print;
    }
    void PrintCertificate() override { ++Printed; }

    bool Print = true;
    QList<qint16> Rows;
    int Printed = 0;
};

class DataViewPointers : public DataViewWindowTest
{
protected:
    // The search window becomes 30 s before to 45 s after the event, the setting the alarm head
    // offsets in the tests are chosen against; the trend display, certificate editor and popup
    // call are then routed to this fixture.
    void SetUp() override
    {
        DataViewWindowTest::SetUp();
        gIniSettings().TrendSearchBefore = -30;
        gIniSettings().TrendSearchAfter = 45;
        w->TrendWindow = trendWindow;
        w->Certificates = certificate;
        // Counts each popup and keeps the last menu given, so a test can check how many
        // right-clicks offered a menu and which menu it was.
        w->PopupMenu = [this](QMenu& menu) {
            ++popups;
            popupMenu = &menu;
        };
    }

    // An interval trend of ABC123: ten samples and a warning on CH4.
    void storeInterval()
    {
        Log interval;
        RingWriter ring(image, 0xA0000);
        WriteLog(ring, interval, {SampleRun(0x0064, 0, 5), Event(5, 0, 1), SampleRun(0x0064, 0, 5)},
                 kStart.addSecs(3600), {Summary{}});
        ASSERT_TRUE(image.save(dir.filePath("QV4820.DAT")));
        clsIntervals logs;
        store(logs);
        // Exactly one interval log must be stored, because the tests open it with viewData(1).
        ASSERT_EQ(logs.Count(), 1);
    }

    // Two calibrations of one instrument.
    void storeCalibrations()
    {
        // Both entries belong to ABC123, one month apart; viewData(3) shows them as two blocks of
        // three rows under the title row.
        HistoryBlocks::Write(image, 0, HistoryBlocks::Calibration("ABC123", QDateTime(QDate(2021, 3, 1), QTime(9, 0))));
        HistoryBlocks::Write(image, 1, HistoryBlocks::Calibration("ABC123", QDateTime(QDate(2021, 4, 1), QTime(0, 0))));
        ASSERT_TRUE(image.save(dir.filePath("QV4820.DAT")));
        clsHistorys logs;
        store(logs);
    }

    // An alarm trend head row, as far as the search reads it.
    void storeAlarmHead(qint32 seqNo, const QDateTime& at, const QString& serial = "ABC123",
                        const QString& model = "QV-4820")
    {
        // Only the columns the search reads are filled; Types 2 is the kind the tests then expect
        // in TrendSearchKind.
        Database db(gMain().DataBasePath);
        db.Execute("INSERT INTO Log_head (SeqNo, Model, SerialNo, Types, Dates) VALUES (?, ?, ?, 2, ?)",
                   {seqNo, model, serial, at});
    }

    // The interval table's event row (the one coloured cell of CH4).
    int eventRow() const
    {
        // The scan starts at row 1 because row 0 is the title row. The first column 2 cell with a
        // non-zero background is the event row. -1 means none was coloured, which the tests catch
        // with ASSERT_GT.
        for (int r = 1; r < w->vfgBrowse->Rows(); ++r)
            if (w->vfgBrowse->CellBackColor(r, 2) != 0)
                return r;
        return -1;
    }

    static void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        // A move reports no held buttons, while a press or release holds the one button. The
        // global point is mapped from the target, so local and global positions agree.
        const Qt::MouseButtons held = type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    QPoint cellCentre(int row, int col) const
    {
        FlexGrid& g = *w->vfgBrowse;
        // The centre of the cell's visual rectangle in viewport coordinates is where the move and
        // click helpers aim, so MouseRow and MouseCol resolve to that cell.
        return g.visualRect(g.model()->index(row, col)).center();
    }
    void moveOverCell(int row, int col)
    {
        mouse(w->vfgBrowse->viewport(), QEvent::MouseMove, cellCentre(row, col), Qt::NoButton);
    }
    void clickCell(int row, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        // Press, then release at the same point is the pair a click handler sees; passing the
        // right button here is what opens the certificate popup.
        mouse(w->vfgBrowse->viewport(), QEvent::MouseButtonPress, cellCentre(row, col), button);
        mouse(w->vfgBrowse->viewport(), QEvent::MouseButtonRelease, cellCentre(row, col), button);
    }

    // The interval trend in the graph, drawn, with its "Event" box as given.
    void showGraph(bool eventTicked)
    {
        storeInterval();
        viewData(1);
        // The graph option is enabled and checked before Form_Resize and DrawBrowseGraph, so the
        // trend is drawn on the graph and not only listed.
        w->optBrowse[1]->setEnabled(true);
        w->optBrowse[1]->setChecked(true);
        w->Form_Resize();
        w->DrawBrowseGraph(false);
        w->chkBrowse[7]->setCheckState(eventTicked ? Qt::Checked : Qt::Unchecked);
        w->trendGraph->Refresh();
        // Guards every graph test, since markPixel indexes the first event of set 0.
        ASSERT_GT(w->trendGraph->Model().eventSet(0).Events.size(), 0u);
    }
    // The warning mark's place on the canvas, in pixels.
    QPoint markPixel() const
    {
        const uclTrendGraph& g = *w->trendGraph;
        const TrendGraphModel::EventSet& set = g.Model().eventSet(0);
        // xPos places the event's Seconds along the time axis in twips. ScreenTwips turns that and
        // the set's MarkerY into canvas pixels, the coordinates the mouse events need.
        const float x = g.xPos(static_cast<float>(set.Events[0].Seconds));
        return {ScreenTwips::ToPixelsX(x, g.picGraph()), ScreenTwips::ToPixelsY(set.MarkerY, g.picGraph())};
    }
    void moveOnGraph(QPoint at) { mouse(w->trendGraph->picGraph(), QEvent::MouseMove, at, Qt::NoButton); }
    void clickOnGraph(QPoint at)
    {
        mouse(w->trendGraph->picGraph(), QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(w->trendGraph->picGraph(), QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }

    // Equal cache keys mean the two pixmaps share the same data, so this checks that the icon is
    // the window's own picture, not just one that looks alike.
    static bool samePicture(const QPixmap& a, const QPixmap& b) { return a.cacheKey() == b.cacheKey(); }

    FakeTrendWindow trendWindow{*w};
    FakeCertificate certificate;
    int popups = 0;
    QMenu* popupMenu = nullptr;
};

} // namespace

TEST_F(DataViewPointers, AClickOnAColouredWarningCellOpensTheNearestAlarmTrend)
{
    storeInterval();
    // Worked: with the 30 s / 45 s window, heads 100 (20 s before) and 101 (10 s after) both
    // qualify, and 101 is nearer. 102 is only 2 s away but has another serial, so it must not be
    // taken.
    storeAlarmHead(100, kWarning.addSecs(-20));
    storeAlarmHead(101, kWarning.addSecs(10));
    storeAlarmHead(102, kWarning.addSecs(2), "XYZ999");
    viewData(1);
    const int r = eventRow();
    ASSERT_GT(r, 0);
    ASSERT_TRUE(w->vfgBrowse->TextMatrix(r, 2).startsWith("WARN")) << w->vfgBrowse->TextMatrix(r, 2).toStdString();
    // Set before the click so the test can see the window pass its own UnitIR on to the trend
    // window.
    w->UnitIR = -10133;

    clickCell(r, 2);
    EXPECT_EQ(trendWindow.Shown, 1);
    EXPECT_EQ(trendWindow.SeqNo, 101);
    EXPECT_EQ(trendWindow.Kind, 2);
    EXPECT_EQ(trendWindow.Date, kWarning);
    EXPECT_EQ(trendWindow.Model, "QV-4820");
    EXPECT_EQ(trendWindow.UnitIR, -10133);
    // The grid held the wait pointer while the trend window was up, and 0 once the search
    // returned.
    EXPECT_EQ(trendWindow.GridPointer, kWait);
    EXPECT_EQ(w->vfgBrowse->MousePointer(), 0);
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(DataViewPointers, NoAlarmTrendInTheWindowSaysSoAndChangesNoGlobal)
{
    storeInterval();
    // 31 s before the warning is one second beyond the 30 s setting, so no head qualifies.
    storeAlarmHead(100, kWarning.addSecs(-31));
    viewData(1);
    // A marker value: when nothing is found, TrendSearchSeqNo must keep it and TrendSearchKind
    // must stay 0.
    gMain().TrendSearchSeqNo = 7;
    dialogs.answerMsgBox(Vb::vbOK);
    clickCell(eventRow(), 2);
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, "Trend data not found");
    EXPECT_EQ(dialogs.asked()[0].title, "Trend search");
    EXPECT_EQ(dialogs.asked()[0].style, Vb::vbInformation);
    EXPECT_EQ(trendWindow.Shown, 0);
    EXPECT_EQ(gMain().TrendSearchSeqNo, 7);
    EXPECT_EQ(gMain().TrendSearchKind, 0);
    EXPECT_EQ(w->vfgBrowse->MousePointer(), 0);
}

TEST_F(DataViewPointers, AWiderSettingStillTakesNothingSixHundredSecondsAway)
{
    // Worked: both heads lie inside ±900 s, yet the expected choice is the one 599 s after, not
    // the one 600 s before.
    gIniSettings().TrendSearchBefore = -900;
    gIniSettings().TrendSearchAfter = 900;
    storeInterval();
    storeAlarmHead(100, kWarning.addSecs(-600));
    storeAlarmHead(101, kWarning.addSecs(599));
    viewData(1);
    clickCell(eventRow(), 2);
    EXPECT_EQ(trendWindow.SeqNo, 101);
}

TEST_F(DataViewPointers, TheTablePointerShowsOnlyOverColouredEventCells)
{
    storeInterval();
    viewData(1);
    FlexGrid& g = *w->vfgBrowse;
    const int r = eventRow();
    ASSERT_GT(r, 0);

    // Over the coloured WARN cell the pointer becomes kCustom with AlarmG as its icon.
    moveOverCell(r, 2);
    EXPECT_EQ(g.MouseRow(), r);
    EXPECT_EQ(g.MouseCol(), 2);
    EXPECT_EQ(g.MousePointer(), kCustom);
    EXPECT_TRUE(samePicture(g.MouseIcon(), w->AlarmG));

    // A MODE text in the same coloured cell keeps the custom pointer but swaps the icon to
    // IntervalG.
    g.setTextMatrix(r, 2, "MODE");
    moveOverCell(r, 2);
    EXPECT_EQ(g.MousePointer(), kCustom);
    EXPECT_TRUE(samePicture(g.MouseIcon(), w->IntervalG));

    struct Case
    {
        const char* text;
        bool coloured;
    };
    // Each case misses one condition: mixed case, no colour, or a text that is neither WARNING nor
    // MODE. Every one must leave the pointer at 0.
    for (const Case& c : {Case{"Warning", true}, Case{"WARNING", false}, Case{"NORMAL", true}}) {
        g.setTextMatrix(r, 2, c.text);
        g.setCellBackColor(r, 2, c.coloured ? 0x0080FF : 0);
        moveOverCell(r, 2);
        EXPECT_EQ(g.MousePointer(), 0) << c.text << " coloured " << c.coloured;
    }

    // From here the cell meets every condition, so each later 0 comes from the position or the log
    // kind alone.
    g.setTextMatrix(r, 2, "WARNING");
    g.setCellBackColor(r, 2, 0x0080FF);
    moveOverCell(0, 2);
    EXPECT_EQ(g.MousePointer(), 0) << "the title row";
    // Types 2 is a different kind from the interval trend opened with viewData(1).
    w->Browser().BrowseDatas.Types = 2;
    moveOverCell(r, 2);
    EXPECT_EQ(g.MousePointer(), 0) << "another kind of log";
}

TEST_F(DataViewPointers, AnUncolouredWarnCellOpensNothing)
{
    storeInterval();
    storeAlarmHead(100, kStart.addSecs(10));
    viewData(1);
    // The text reads as a warning, but the cell keeps no colour, so a click must neither search
    // nor ask anything.
    w->vfgBrowse->setTextMatrix(1, 2, "WARNING");
    ASSERT_EQ(w->vfgBrowse->CellBackColor(1, 2), 0);
    clickCell(1, 2);
    EXPECT_EQ(trendWindow.Shown, 0);
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_EQ(w->vfgBrowse->MousePointer(), 0);
}

TEST_F(DataViewPointers, ADataBaseFailureIsReportedAndThePointerRestored)
{
    storeInterval();
    viewData(1);
    // A path to a file that does not exist makes the search's data base open fail.
    gMain().DataBasePath = dir.filePath("gone.mdb");
    dialogs.answerMsgBox(Vb::vbOK);
    clickCell(eventRow(), 2);
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].style & Vb::IconMask, Vb::vbCritical);
    // Put as every data base failure of the window is.
    EXPECT_TRUE(dialogs.asked()[0].prompt.startsWith(GetResString(20519, QString())))
        << dialogs.asked()[0].prompt.toStdString();
    EXPECT_EQ(trendWindow.Shown, 0);
    EXPECT_EQ(w->vfgBrowse->MousePointer(), 0);
}

TEST_F(DataViewPointers, TheGraphPointerShowsOverMarksOnlyWhileEventIsTicked)
{
    showGraph(true);
    uclTrendGraph& g = *w->trendGraph;
    const QPoint mark = markPixel();
    // Moving onto the first mark with Event ticked gives the custom pointer and the Alarm0 icon.
    moveOnGraph(mark);
    EXPECT_EQ(g.MousePointer(), kCustom);
    EXPECT_TRUE(samePicture(g.MouseIcon(), w->Alarm0));

    // setEventFlag rewrites the first mark's text in place, so the same pixel is tested under each
    // text.
    g.setEventFlag(0, 0, "MODE");
    moveOnGraph(mark);
    EXPECT_EQ(g.MousePointer(), kCustom);
    EXPECT_TRUE(samePicture(g.MouseIcon(), w->Interval0));

    g.setEventFlag(0, 0, "Warning");
    moveOnGraph(mark);
    EXPECT_EQ(g.MousePointer(), 0) << "a lower-case variant";

    g.setEventFlag(0, 0, "WARNING");
    moveOnGraph(mark);
    ASSERT_EQ(g.MousePointer(), kCustom);
    // Unticking Event must clear the pointer even over a mark that qualified a moment before.
    w->chkBrowse[7]->setCheckState(Qt::Unchecked);
    moveOnGraph(mark);
    EXPECT_EQ(g.MousePointer(), 0);
}

TEST_F(DataViewPointers, AClickOnAGraphMarkOpensTheAlarmTrendAroundIt)
{
    // Exactly 30 s before the warning lies on the edge of the setting, and the graph click must
    // still find it.
    storeAlarmHead(100, kWarning.addSecs(-30));
    showGraph(true);
    clickOnGraph(markPixel());
    EXPECT_EQ(trendWindow.Shown, 1);
    EXPECT_EQ(trendWindow.SeqNo, 100);
    EXPECT_EQ(trendWindow.Date, kWarning);
    EXPECT_EQ(trendWindow.GraphPointer, kWait);
    EXPECT_EQ(w->trendGraph->MousePointer(), 0);
}

TEST_F(DataViewPointers, WithEventClearedAGraphClickOnlyResetsTheWindowPointer)
{
    storeAlarmHead(100, kWarning);
    showGraph(false);
    // A wait cursor set beforehand must be back to the arrow after the click, with no search and
    // no question.
    w->setCursor(Qt::WaitCursor);
    clickOnGraph(markPixel());
    EXPECT_EQ(trendWindow.Shown, 0);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(DataViewPointers, ARightClickOnAnyRowOfACalibrationEntryAddressesItsBeforeRow)
{
    storeCalibrations();
    viewData(3);
    // One title row plus three rows for each of the two calibrations.
    ASSERT_EQ(w->vfgBrowse->Rows(), 7);
    // Worked: rows 1 to 3 belong to the first entry and all address row 2. Rows 4 to 6 belong to
    // the second and address row 5, the middle row of each block.
    for (const auto& [row, before] : {std::pair{1, 2}, {2, 2}, {3, 2}, {4, 5}, {5, 5}, {6, 5}}) {
        gMain().CertificateRow = 0;
        const int before0 = popups;
        clickCell(row, 3, Qt::RightButton);
        EXPECT_EQ(popups, before0 + 1) << row;
        EXPECT_EQ(gMain().CertificateRow, before) << row;
    }
    EXPECT_EQ(popupMenu, w->mnuCertificate);
    ASSERT_EQ(w->mnuCertificate->actions().size(), 1);
    EXPECT_EQ(w->mnuCertificate->actions()[0], w->btnCertificate);
    EXPECT_EQ(w->btnCertificate->text(), "Report");

    // None of the next three clicks may set CertificateRow or open a menu; the total of 6 popups,
    // all from the loop, confirms the second part.
    gMain().CertificateRow = 0;
    clickCell(0, 3, Qt::RightButton);
    clickCell(2, 0, Qt::RightButton);
    EXPECT_EQ(gMain().CertificateRow, 0) << "title row and number column";
    w->Browser().BrowseDatas.Types = 10;
    clickCell(2, 3, Qt::RightButton);
    EXPECT_EQ(gMain().CertificateRow, 0) << "not a calibration history";
    EXPECT_EQ(popups, 6);
    EXPECT_EQ(trendWindow.Shown, 0);
}

TEST_F(DataViewPointers, AReadingBeforeWithoutOneAfterBarsTheCertificate)
{
    storeCalibrations();
    viewData(3);
    FlexGrid& g = *w->vfgBrowse;
    // Both rows start with no reading in column 4, so only the column 8 texts written in the loop
    // vary.
    ASSERT_EQ(g.TextMatrix(2, 4), "-----");
    ASSERT_EQ(g.TextMatrix(3, 4), "-----");
    struct Case
    {
        const char* before;
        const char* after;
        bool menu;
    };
    // Only a reading before paired with none after bars the menu. Both empty, both read, or only
    // an after reading still offer it.
    for (const Case& c : {Case{"-----", "-----", true}, Case{"20.9 %", "20.8 %", true}, Case{"-----", "20.8 %", true},
                          Case{"20.9 %", "-----", false}}) {
        g.setTextMatrix(2, 8, c.before);
        g.setTextMatrix(3, 8, c.after);
        const int before = popups;
        clickCell(1, 3, Qt::RightButton);
        EXPECT_EQ(popups - before, c.menu ? 1 : 0) << c.before << " / " << c.after;
    }
}

TEST_F(DataViewPointers, InJapaneseTheCertificateMenuNeedsDebugMode)
{
    storeCalibrations();
    viewData(3);
    LoadResStrings("ja");
    // The guard restores English even when an expectation below fails, so later tests keep the
    // English texts.
    const auto english = qScopeGuard([] { LoadResStrings("en"); });
    clickCell(2, 3, Qt::RightButton);
    EXPECT_EQ(popups, 0);
    gMain().DebugMode = true;
    clickCell(2, 3, Qt::RightButton);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(gMain().CertificateRow, 2);
}

TEST_F(DataViewPointers, ReportEditsTheChosenEntryAndPrintsWhenTheEditorSaysSo)
{
    storeCalibrations();
    viewData(3);
    // Right-clicking row 6 makes row 5 the chosen entry. Both triggers then edit row 5, and only
    // the first, with Print still true, prints.
    clickCell(6, 3, Qt::RightButton);
    w->btnCertificate->trigger();
    certificate.Print = false;
    w->btnCertificate->trigger();
    EXPECT_EQ(certificate.Rows, QList<qint16>({5, 5}));
    EXPECT_EQ(certificate.Printed, 1);
}
