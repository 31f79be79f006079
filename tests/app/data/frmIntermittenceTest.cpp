/*
 * Drives the trend detail window end to end through the main window fixture. storeLogs builds an
 * interval trend with a warning and an alarm trend 10 s later and stores them. openAndRun opens
 * the interval trend with View Data and clicks the warning's cell, and the detail window then
 * shows modally. That click does not return while the window is open, so the checks run from a
 * zero-delay timer queued beforehand, which ends by clicking Return (cmdBrowse[4]).
 * RecordingPrinter stands in for the print path and either records each request or throws a device
 * error, and scripted dialogs answer questions in the order queued.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "DataViewWindowFixture.h"
#include "app/data/PdfFile.h"
#include "print/PrintService.h"
#include "print/ReportPrinter.h"
#include "app/window/CaptionFit.h"
#include "app/data/frmIntermittence.h"
#include "common/ResourceTexts.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/alarm/clsAlarms.h"
#include "logs/interval/clsIntervals.h"
#include "platform/gui/ScreenTwips.h"
#include "support/AlarmImageBuilder.h"
#include "support/IntervalImageBuilder.h"
#include "view/uclTrendGraph.h"

// The trend detail window as a user opens it: an interval trend with a warning opened through
// "View Data", a click on the warning's cell, and the alarm trend recorded around it shown modally.

namespace {

using namespace IntervalPages;

const QDateTime kStart(QDate(2021, 3, 15), QTime(14, 5, 9));
// This is 55 s after the start; the direct-open test searches from this moment. kAlarm, 10 s
// later, stamps the alarm trend.
const QDateTime kWarning = kStart.addSecs(5 * 10 + 5);
const QDateTime kAlarm = kWarning.addSecs(10);

class RecordingPrinter : public ReportPrinter
{
public:
    // Throwing before the append means a failed print leaves Requests unchanged, and its reason
    // reaches the window's error message.
    void GoPrinter(const PrintRequest& request) override
    {
        if (!failure.isEmpty())
            throw VbError(VbError::DeviceIoError, failure);
        Requests << request;
    }
    QList<PrintRequest> Requests;
    QString failure;  // the print fails with this reason
};

class TrendDetailWindowTest : public DataViewWindowTest
{
protected:
    void SetUp() override
    {
        DataViewWindowTest::SetUp();
        // This is the search range around the clicked moment, and the alarm trend recorded 10 s
        // after the warning lies inside it.
        gIniSettings().TrendSearchBefore = -30;
        gIniSettings().TrendSearchAfter = 45;
        gMain().StartFolder = dir.path();
        w->Printer = printer;
        // TrendWindow is reached through the main window, and the tests need the concrete window
        // for its controls.
        window = dynamic_cast<frmIntermittence*>(&w->TrendWindow.get());
        ASSERT_NE(window, nullptr) << "the main window opens the trend detail window";
    }

    // An interval trend of ABC123 with a warning on CH4, and an alarm trend 10 s after it.
    void storeLogs(int alarmChannels = 2)
    {
        Log interval;
        // Writes the interval log into the image's ring area: five samples, the warning event,
        // then five more samples, plus one summary block. The stores below then take the image
        // into the data base, intervals first.
        RingWriter ring(image, 0xA0000);
        WriteLog(ring, interval, {SampleRun(0x0064, 0, 5), Event(5, 0, 1), SampleRun(0x0064, 0, 5)},
                 kStart.addSecs(3600), {Summary{}});
        // The alarm log goes to the first alarm sector, recording alarmChannels channels.
        AlarmSectors::WriteSector(image, AlarmSectors::Sector(0), AlarmSectors::MakeLog(kAlarm, alarmChannels));
        clsIntervals intervals;
        store(intervals);
        clsAlarms alarms;
        store(alarms);
    }

    // Row 0 is the header, so the scan starts at 1. The first row whose column 2 has a back colour
    // is the warning; -1 means none was found, and openAndRun rejects that.
    int eventRow() const
    {
        for (int r = 1; r < w->vfgBrowse->Rows(); ++r)
            if (w->vfgBrowse->CellBackColor(r, 2) != 0)
                return r;
        return -1;
    }

    // The event is sent synchronously, so a press followed by a release reaches the grid's
    // viewport as a real click would.
    static void mouse(QWidget* target, QEvent::Type type, QPoint at)
    {
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // Opens the interval trend, clicks its warning and runs `inside` while the window is shown;
    // then the window's Return closes it.
    void openAndRun(const std::function<void(frmIntermittence&)>& inside, bool graph = false)
    {
        viewData(1);
        // Goes to the graph and back through the click handler, then checks the graph option
        // without calling the handler. This leaves the main window's choice at the graph for the
        // detail window to take up.
        if (graph) {
            w->optBrowse[1]->setChecked(true);
            w->optBrowse_Click(1);
            w->optBrowse[0]->setChecked(true);
            w->optBrowse_Click(0);
            w->optBrowse[1]->setChecked(true);
        }
        const int r = eventRow();
        ASSERT_GT(r, 0);
        bool ran = false;
        // This is queued before the click because the click opens the window modally and does not
        // return until it closes. Only the modal loop can run this timer, and ran shows that it
        // did.
        QTimer::singleShot(0, window, [&] {
            ran = true;
            EXPECT_TRUE(window->isVisible());
            inside(*window);
            window->cmdBrowse[4]->click();
        });
        FlexGrid& g = *w->vfgBrowse;
        const QPoint at = g.visualRect(g.model()->index(r, 2)).center();
        mouse(g.viewport(), QEvent::MouseButtonPress, at);
        mouse(g.viewport(), QEvent::MouseButtonRelease, at);
        EXPECT_TRUE(ran) << "the window was not shown";
        EXPECT_FALSE(window->isVisible());
    }

    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as empty, which the tests treat as no output.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    RecordingPrinter printer;
    frmIntermittence* window = nullptr;
};

} // namespace

TEST_F(TrendDetailWindowTest, AClickOnTheWarningShowsTheAlarmTrendAroundItInTheTable)
{
    storeLogs();
    openAndRun([&](frmIntermittence& d) {
        // The title is resource 5001 plus the window's number suffix; the Japanese texts end in a
        // different suffix.
        EXPECT_EQ(d.windowTitle(), GetResString(5001) + " [P.No.90418]");
        EXPECT_EQ(d.fraMenu->title(), "Data View(Alarm Trend)");
        // Types 2 is the alarm trend. Its 720 samples plus the header make 721 table rows.
        EXPECT_EQ(d.BrowseDatas.Types, 2);
        ASSERT_EQ(d.BrowseDatas.Alarm().DataCount(), 720);
        EXPECT_TRUE(d.optBrowse[0]->isChecked());
        EXPECT_TRUE(d.optBrowse[1]->isEnabled());
        EXPECT_FALSE(d.vfgBrowse->isHidden());
        EXPECT_TRUE(d.trendGraph->isHidden());
        EXPECT_TRUE(d.cmdBrowse[1]->isHidden());
        EXPECT_TRUE(d.chkEvent->isHidden());
        EXPECT_FALSE(d.chkBrowse[8]->isChecked());
        // The alarm moment red and brought to the middle of the table.
        ASSERT_EQ(d.vfgBrowse->Rows(), 721);
        EXPECT_EQ(d.vfgBrowse->Cols(), 9);
        // Row 361 is the alarm moment, sample 360 counted from 0; it is red while the row above
        // stays plain. The view is scrolled so the middle of the visible rows lies within 1 of it.
        EXPECT_EQ(d.vfgBrowse->CellBackColor(361, 1), 0x0000FF);
        EXPECT_EQ(d.vfgBrowse->CellBackColor(360, 1), 0);
        EXPECT_LT(d.vfgBrowse->TopRow(), 361);
        EXPECT_GT(d.vfgBrowse->BottomRow(), 361);
        EXPECT_LE(std::abs((d.vfgBrowse->TopRow() + d.vfgBrowse->BottomRow()) / 2 - 361), 1);
        // The alarm summary: 14 rows by 8, the untitled channels hidden, the eighth column shown.
        EXPECT_EQ(d.vfgSummary->Rows(), 14);
        ASSERT_EQ(d.vfgSummary->Cols(), 8);
        EXPECT_EQ(d.vfgSummary->TextMatrix(2, 0), "Alarm Date/Time");
        EXPECT_FALSE(d.vfgSummary->ColHidden(1));
        EXPECT_TRUE(d.vfgSummary->ColHidden(6));
        EXPECT_FALSE(d.vfgSummary->ColHidden(7));
    });
}

TEST_F(TrendDetailWindowTest, TheGraphOpensWithItsZoomListRangeAndAlarmMark)
{
    storeLogs();
    openAndRun(
        [&](frmIntermittence& d) {
            EXPECT_TRUE(d.optBrowse[1]->isChecked());
            EXPECT_FALSE(d.trendGraph->isHidden());
            EXPECT_TRUE(d.vfgBrowse->isHidden());
            const uclTrendGraph& g = *d.trendGraph;
            EXPECT_EQ(g.SampleCount(), 720);
            EXPECT_EQ(g.SampleDataCount(), 7);
            // Series 1000 holds the common marks. Its mark at sample 360 is the alarm, the same
            // moment as table row 361.
            EXPECT_EQ(g.EventFlag(1000, 360), "Alarm");
            ASSERT_EQ(d.cmbBrowse->count(), 7);
            EXPECT_EQ(d.cmbBrowse->currentText(), "1");
            EXPECT_EQ(d.UnitIR, -10131);
            EXPECT_TRUE(d.optIr[0]->isChecked());
            EXPECT_TRUE(d.fraIr->isHidden()) << "no two-unit channel";
            EXPECT_FALSE(d.cmbBrowse->isHidden());
            EXPECT_FALSE(d.chkBrowse[7]->isHidden());

            // The Event box shows or hides the marks of every series and the common one.
            for (int turn = 0; turn < 2; ++turn) {
                // Each click flips the box, and series 0, series 5 and the common series must
                // follow it both when ticked and when unticked.
                d.chkBrowse[7]->click();
                const bool ticked = d.chkBrowse[7]->isChecked();
                EXPECT_EQ(d.trendGraph->EventVisible(1000), ticked);
                EXPECT_EQ(d.trendGraph->EventVisible(0), ticked);
                EXPECT_EQ(d.trendGraph->EventVisible(5), ticked);
            }
            // Back to the table and the summary hidden and shown again.
            d.optBrowse[0]->click();
            EXPECT_FALSE(d.vfgBrowse->isHidden());
            EXPECT_TRUE(d.cmbBrowse->isHidden());
            const bool summary = !d.vfgSummary->isHidden();
            // The summary command flips the summary's visibility from whatever it was before the
            // click.
            d.cmdBrowse[3]->click();
            EXPECT_EQ(d.vfgSummary->isHidden(), summary);
        },
        true);
}

TEST_F(TrendDetailWindowTest, PrintHandsTheTrendAndTheViewToThePrintService)
{
    storeLogs();
    openAndRun([&](frmIntermittence& d) {
        // One print in the table view and one after switching to the graph give two requests, in
        // that order.
        d.cmdBrowse[0]->click();
        d.optBrowse[1]->click();
        d.cmdBrowse[0]->click();
    });
    ASSERT_EQ(printer.Requests.size(), 2);
    const PrintRequest& table = printer.Requests[0];
    EXPECT_EQ(table.PrintType, 0);
    EXPECT_EQ(table.DataType, 2);
    EXPECT_EQ(table.SeqNo, window->BrowseDatas.Alarm().SeqNo());
    EXPECT_NE(table.SeqNo, 0);
    // The request points at the loaded alarm log and at the window's own two grids, so the print
    // service draws what the window holds.
    EXPECT_EQ(table.AlarmData, &window->BrowseDatas.Alarm());
    EXPECT_EQ(table.ModelName, "QV-4820");
    EXPECT_EQ(table.Summary, window->vfgSummary);
    EXPECT_EQ(table.Table, window->vfgBrowse);
    // The graph's print carries PrintType -1, where the table's carried 0.
    EXPECT_EQ(printer.Requests[1].PrintType, -1);
}

// A print that fails says why; the window stays open for another try.
TEST_F(TrendDetailWindowTest, APrintThatFailsShowsItsReason)
{
    storeLogs();
    printer.failure = QStringLiteral("No space left on device");
    // This answers the error message raised by the failing print, the only question expected in
    // this test.
    dialogs.answerMsgBox(Vb::vbOK);
    openAndRun([&](frmIntermittence& d) {
        d.cmdBrowse[0]->click();
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_TRUE(dialogs.asked()[0].prompt.contains(printer.failure)) << dialogs.asked()[0].prompt.toStdString();
    // The style bits, masked to the icon, must give the critical icon.
    EXPECT_EQ(dialogs.asked()[0].style & Vb::IconMask, Vb::vbCritical);
    EXPECT_TRUE(printer.Requests.isEmpty());
}

TEST_F(TrendDetailWindowTest, PrintGivesALandscapePdfOfTheTableAndOfTheGraph)
{
    storeLogs();
    PrintService service;
    service.Printers = [] { return PrinterList{}; };  // no printer installed: the PDF file entry
    w->Printer = service;
    const PdfFile table{dir.filePath("table.pdf")}, graph{dir.filePath("graph.pdf")};
    openAndRun([&](frmIntermittence& d) {
        // Each print uses up one printer answer and one save-file answer. They are queued just
        // before it so the table and the graph go to separate files.
        dialogs.answerPrinter(0);
        dialogs.answerSaveFile(table.Path);
        d.cmdBrowse[0]->click();
        d.optBrowse[1]->click();
        dialogs.answerPrinter(0);
        dialogs.answerSaveFile(graph.Path);
        d.cmdBrowse[0]->click();
    });
    w->Printer = printer;
    for (const PdfFile& pdf : {table, graph}) {
        ASSERT_GE(pdf.Pages(), 1) << pdf.Path.toStdString();
        EXPECT_GT(pdf.PageSize().width(), pdf.PageSize().height()) << "landscape: " << pdf.Path.toStdString();
    }
    // The first page of the table's PDF must hold the end of the caption and the summary's alarm
    // title.
    EXPECT_TRUE(table.Text(1).contains("Trend)")) << table.Text(1).toStdString();
    EXPECT_TRUE(table.Text(1).contains("Alarm Date/Time")) << table.Text(1).toStdString();
}

TEST_F(TrendDetailWindowTest, ExportWritesEightBitTextInEachFilterAndTheGraphAsABitmap)
{
    storeLogs();
    const QString csv = dir.filePath("out.csv");
    struct Filter
    {
        int index;
        QString separator;
        int headerFields;
        int dataFields;
        QString golden;
    };
    // Filter indices follow the save dialog: 1 is comma, 2 is tab, and 4 adds units, giving 15
    // header fields and 16 fields per data line.
    const Filter filters[] = {{1, ",", 9, 9, "TrendDetailAlarmComma.csv"},
                              {2, "\t", 9, 9, "TrendDetailAlarmTab.csv"},
                              {4, ",", 15, 16, "TrendDetailAlarmUnits.csv"}};
    for (const Filter& f : filters) {
        SCOPED_TRACE(f.index);
        dialogs.answerSaveFile(csv, f.index);
        // The same path is reused, so from the second filter on the file exists and the overwrite
        // question needs a Yes queued.
        if (QFile::exists(csv))
            dialogs.answerMsgBox(Vb::vbYes);
        openAndRun([&](frmIntermittence& d) { d.cmdBrowse[2]->click(); });
        const QByteArray bytes = readAll(csv);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(bytes.startsWith("QV-4820 Data Sample (Alarm Trend)\r\n")) << "no byte-order mark";
        EXPECT_TRUE(bytes.endsWith("\r\n\r\n"));
        const QList<QByteArray> lines = bytes.left(bytes.size() - 4).split('\n');
        ASSERT_EQ(lines.size(), 18 + 720);
        const QByteArray sep = f.separator.toLatin1();
        EXPECT_EQ(lines[16], "\r");
        // A field count is the separator count plus one; the comma and tab filters give 9 for both
        // lines.
        EXPECT_EQ(lines[17].count(sep) + 1, f.headerFields) << lines[17].toStdString();
        EXPECT_EQ(lines[18].count(sep) + 1, f.dataFields) << lines[18].toStdString();
        EXPECT_TRUE(lines[18].startsWith("1" + sep + "2016/03/05 14:07:14" + sep)
                    || lines[18].startsWith("1" + sep)) << lines[18].toStdString();
        EXPECT_EQ(window->LastExportPath, csv);
        EXPECT_EQ(bytes, readAll(QStringLiteral(QV_SOURCE_DIR "/tests/app/data/golden/") + f.golden));
    }

    // The graph as a bitmap: the proposed name follows the last export with its extension adapted.
    const QString bmp = dir.filePath("out.bmp");
    // Filter 1 in the graph view is the bitmap. The recorded question holds the proposed name,
    // out.csv with its extension turned into bmp.
    dialogs.answerSaveFile(bmp, 1);
    openAndRun([&](frmIntermittence& d) { d.cmdBrowse[2]->click(); }, true);
    const QList<ScriptedDialogService::Question>& asked = dialogs.asked();
    EXPECT_EQ(asked.back().file.FileName, dir.filePath("out.bmp"));
    EXPECT_TRUE(readAll(bmp).startsWith("BM"));
    EXPECT_EQ(window->LastExportPath, bmp);

    // Reopened in the table view, the text export proposes the bitmap's name as csv; Cancel keeps it.
    dialogs.answerSaveFile(QString());
    openAndRun([&](frmIntermittence& d) { d.cmdBrowse[2]->click(); });
    EXPECT_EQ(dialogs.asked().back().file.FileName, dir.filePath("out.csv"));
    EXPECT_EQ(window->LastExportPath, bmp);
}

TEST_F(TrendDetailWindowTest, NoToTheOverwriteQuestionKeepsTheOldFile)
{
    storeLogs();
    const QString csv = dir.filePath("old.csv");
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // Filter 1 on an existing file asks to overwrite, and No must leave both the content and the
    // remembered path as they were.
    dialogs.answerSaveFile(csv, 1);
    dialogs.answerMsgBox(Vb::vbNo);
    openAndRun([&](frmIntermittence& d) { d.cmdBrowse[2]->click(); });
    EXPECT_EQ(readAll(csv), "old");
    EXPECT_TRUE(window->LastExportPath.isEmpty() || window->LastExportPath != csv);
}

TEST_F(TrendDetailWindowTest, ATrendDeletedSinceTheSearchIsReportedAndTheWindowStaysClosed)
{
    storeLogs();
    viewData(1);
    Database db(gMain().DataBasePath);
    // The alarm trend's head row is deleted after the search found it, and the search is then
    // aimed at that row directly instead of through a click.
    const qint32 seq = db.OpenRecordset("SELECT SeqNo FROM Log_head WHERE Types = 2").Fields(0).toInt();
    db.Execute("DELETE FROM Log_head WHERE SeqNo = ?", {seq});
    gMain().TrendSearchSeqNo = seq;
    gMain().TrendSearchKind = 2;
    window->setModelName("QV-4820");
    dialogs.answerMsgBox(Vb::vbOK);
    // No timer is queued because the window reports message 5162 and closes after that one answer,
    // so ShowModal returns.
    window->ShowModal();
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, GetResString(5162));
}

TEST_F(TrendDetailWindowTest, AMissingTrendFileShowsTheLogWithoutSamplesInTheTable)
{
    storeLogs();
    openAndRun([&](frmIntermittence&) {});
    // The search settings from the first opening stay in place. Removing the trend data folder
    // takes the alarm trend's samples away, and the main window's graph choice is set so that its
    // refusal can be seen.
    QDir(gMain().TrendDataFolder).removeRecursively();
    w->optBrowse[1]->setChecked(true);
    // Dialogs asked during the first opening are counted, so only the new message is checked.
    const qsizetype before = dialogs.asked().size();
    dialogs.answerMsgBox(Vb::vbOK); // the file is named
    bool ran = false;
    QTimer::singleShot(0, window, [&] {
        ran = true;
        EXPECT_EQ(window->BrowseDatas.Alarm().DataCount(), 0);
        EXPECT_TRUE(window->optBrowse[0]->isChecked());
        EXPECT_FALSE(window->optBrowse[1]->isEnabled());
        // Only the header row remains, the graph option is disabled, and the view is back at the
        // table.
        EXPECT_EQ(window->vfgBrowse->Rows(), 1);
        window->cmdBrowse[4]->click();
    });
    window->ShowModal();
    EXPECT_TRUE(ran);
    ASSERT_EQ(dialogs.asked().size(), before + 1);
    EXPECT_TRUE(dialogs.asked().back().prompt.contains(gMain().TrendDataFolder))
        << dialogs.asked().back().prompt.toStdString();
}

// The table at the window's smallest size; the graph at a common screen size, since at the smallest
// one a series box of a title as long as "CH4(100.0%LEL)" needs more than a seventh of the frame.
TEST_F(TrendDetailWindowTest, EveryCaptionFitsInBothLanguages)
{
    storeLogs();
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        LoadResStrings(language);
        openAndRun([&](frmIntermittence& d) {
            for (int mode : {0, 1}) {
                if (mode == 0)
                    d.resize(ScreenTwips::ToPixelsX(kDetailMinWidth, &d), ScreenTwips::ToPixelsY(kDetailMinHeight, &d));
                else
                    d.resize(1280, 800);
                d.optBrowse[size_t(mode)]->click();
                // The tag is set before Form_Resize, as the layout's range-frame placement reads
                // it, mirroring IrTag in the layout tests.
                d.fraIr->setProperty("Tag", QStringLiteral("True"));
                d.Form_Resize();
                QApplication::processEvents();
                const QStringList cut = CaptionsThatDoNotFit(&d);
                EXPECT_TRUE(cut.isEmpty()) << "mode " << mode << ":\n  " << cut.join("\n  ").toStdString();
            }
            if (QString(language) == "ja") {
                EXPECT_TRUE(d.windowTitle().endsWith(" [P.No.90417]")) << d.windowTitle().toStdString();
            }
        });
    }
    // Restores English so that later tests see the texts they expect.
    LoadResStrings("en");
}

TEST_F(TrendDetailWindowTest, AnIntervalTrendOpensWithItsSummaryTableAndGraph)
{
    storeLogs();
    viewData(1);
    // Aimed at the interval trend itself (kind 1) at the warning's moment, instead of going
    // through a click on the table.
    gMain().TrendSearchSeqNo = w->Browser().BrowseDatas.SeqNo;
    gMain().TrendSearchKind = 1;
    gMain().TrendSearchDate = kWarning;
    gMain().CondensedView = false; // every sample reloaded
    window->setModelName("QV-4820");
    bool ran = false;
    QTimer::singleShot(0, window, [&] {
        ran = true;
        frmIntermittence& d = *window;
        EXPECT_EQ(d.fraMenu->title(), "Data View(Interval Trend)");
        EXPECT_TRUE(d.chkEvent->isEnabled());
        EXPECT_TRUE(d.optBrowse[1]->isEnabled()) << "ten drawable samples";
        // Ten samples and the warning; channels 0 to 5 only.
        EXPECT_EQ(d.vfgBrowse->Rows(), 12);
        EXPECT_EQ(d.vfgBrowse->Cols(), 8);
        EXPECT_EQ(d.vfgSummary->Rows(), 18);
        EXPECT_EQ(d.vfgSummary->Cols(), 7);
        EXPECT_EQ(d.vfgSummary->TextMatrix(6, 1), "11");
        d.optBrowse[1]->click();
        // Six channel series and no temperature, unlike the alarm trend's seven.
        EXPECT_EQ(d.trendGraph->SampleDataCount(), 6) << "no temperature series";
        EXPECT_EQ(d.trendGraph->EventFlag(0, 0), "WARNING");
        d.cmdBrowse[4]->click();
    });
    window->ShowModal();
    EXPECT_TRUE(ran);
}

TEST_F(TrendDetailWindowTest, WhereTheDecimalSymbolIsACommaTheCommaFilterSeparatesBySemicolons)
{
    storeLogs();
    // In this locale the decimal symbol is a comma, so readings print as "0,0" and fields are
    // parted by semicolons: nine fields, eight semicolons.
    LocaleScope german{QLocale(QLocale::German, QLocale::Germany)};
    const QString csv = dir.filePath("de.csv");
    dialogs.answerSaveFile(csv, 1);
    openAndRun([&](frmIntermittence& d) { d.cmdBrowse[2]->click(); });
    const QList<QByteArray> lines = readAll(csv).split('\n');
    ASSERT_GT(lines.size(), 19);
    EXPECT_TRUE(lines[18].startsWith("1;")) << lines[18].toStdString();
    EXPECT_EQ(lines[18].count(';'), 8) << lines[18].toStdString();
    EXPECT_TRUE(lines[18].contains("0,0 %LEL")) << lines[18].toStdString();
}
