/*
 * Drives the data view's command buttons on a real main window: print, copy, export, summary and
 * return are cmdBrowse 0 to 4. The window's export text source and printer are replaced by
 * recording objects. SetUp stores a bar-hole interval log and an alarm trend through the real
 * stores and installs the recording text source. Each test opens one log with View Data, queues
 * answers to the save-file and message-box questions, clicks a button, and checks the written
 * bytes, the questions asked, LastExportFile and that the window ends idle. The recorders note the
 * run state, progress caption and wait pointer while they are called, so the busy state inside a
 * command can be checked after it ends.
 */
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "DataViewWindowFixture.h"
#include "app/data/ExportTextSource.h"
#include "print/ReportPrinter.h"
#include "app/data/LogBrowser.h"
#include "common/modSchema.h"
#include "link/gui/frmUpload.h"
#include "logs/alarm/clsAlarms.h"
#include "logs/history/clsHistory.h"
#include "logs/interval/clsIntervals.h"
#include "logs/leak/clsLeak.h"
#include "logs/setting/clsSettingEvent.h"
#include "logs/snapshot/clsSnapShot.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/gui/FlexGrid.h"
#include "support/AlarmImageBuilder.h"
#include "support/ImageBuilder.h"
#include "support/IntervalImageBuilder.h"
#include "support/LocaleScope.h"
#include "view/uclTrendGraph.h"

// The data view's commands on the real window, with a stored alarm trend (table and graph) and a
// bar-hole log opened by "View Data", the file choices and questions answered by the test.

namespace {

// Start times of the two stored logs; View Data finds each log by them.
const QDateTime kAlarm(QDate(2016, 3, 5), QTime(14, 7, 9));
const QDateTime kBarHole(QDate(2021, 3, 16), QTime(14, 5, 9));

// Compared with the title field of the last SaveFile question, where the dialog service keeps the
// filter string, so the text must match exactly.
const QString kTrendFilter = QStringLiteral(
    "Comma csv (*.csv)|*.csv|Tab csv (*.csv)|*.csv|Text Comma (*.txt)|*.txt|"
    "As a unit is indicated with the separation output (*.csv)|*.csv");
const QString kOtherFilter =
    QStringLiteral("Comma csv (*.csv)|*.csv|Tab csv (*.csv)|*.csv|Text Comma (*.txt)|*.txt");
const QString kBitmapFilter = QStringLiteral("Bitmap bmp (*.bmp)|*.bmp| ");

// An export text of three lines, "u" at the end of a line when the units stand in their own columns;
// it can fail after its first line, and notes what the window showed while it was asked.
class FakeExportText : public ExportTextSource
{
public:
    // One request for export text, with whether it came through the whole-text or the line-by-line
    // overload.
    struct Call
    {
        QString separator;
        bool unitColumns = false;
        bool lineByLine = false;
    };

    // Only the second and third lines take a unit column; the title line has no separator. For
    // example, with "," and units the lines are "No,Gas,u" and "1,ä 2,5,u". The "ä" makes the
    // UTF-8 check on the written file meaningful.
    QStringList lines(const QString& sep, bool units) const
    {
        const QString u = units ? sep + QStringLiteral("u") : QString();
        return {QStringLiteral("QV-4820 Data Sample (Test)"), QStringLiteral("No") + sep + QStringLiteral("Gas") + u,
                QStringLiteral("1") + sep + QStringLiteral("ä 2,5") + u};
    }
    // Every line ends in CRLF, the last one too; the tests build the expected file from lines()
    // the same way.
    QString MakeExportText(const QString& separator, bool unitColumns) override
    {
        noteCall({separator, unitColumns, false});
        return lines(separator, unitColumns).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }
    // Hands the lines one at a time. With failAfterFirstLine it throws VbError after the first
    // line, so the export fails with part of the file written.
    void MakeExportText(const QString& separator, bool unitColumns,
                        const std::function<void(const QString&)>& line) override
    {
        noteCall({separator, unitColumns, true});
        for (const QString& l : lines(separator, unitColumns)) {
            line(l);
            if (failAfterFirstLine)
                throw VbError(VbError::TypeMismatch);
        }
    }

    // Snapshots the window at the moment the export asks for text, which is the only time the busy
    // run state, the progress caption and the wait pointer can be seen. Both the window and its
    // upload dialog may be null, hence the checks.
    void noteCall(const Call& c)
    {
        calls.append(c);
        runState = gMain().RunState;
        progress = w && w->UploadDialog ? w->UploadDialog->lblUpload->text() : QString();
        waitPointer = QApplication::overrideCursor() != nullptr;
    }

    // Set by SetUp once the window exists; until then the progress caption is recorded as empty.
    frmMain* w = nullptr;
    bool failAfterFirstLine = false;
    QList<Call> calls;
    qint16 runState = 0;
    QString progress;
    bool waitPointer = false;
};

// Records each print request and whether the wait pointer was on while printing.
class FakePrinter : public ReportPrinter
{
public:
    void GoPrinter(const PrintRequest& request) override
    {
        requests.append(request);
        waitPointer = QApplication::overrideCursor() != nullptr;
    }
    QList<PrintRequest> requests;
    bool waitPointer = false;
};

class DataViewCommands : public DataViewWindowTest
{
protected:
    // The base SetUp creates the window, so the logs are stored and the text source is pointed at
    // it only afterwards.
    void SetUp() override
    {
        DataViewWindowTest::SetUp();
        storeLogs();
        text.w = w.get();
        w->ExportText = text;
    }

    // Writes one bar-hole interval log into the image's ring and one alarm log into the first
    // alarm sector. Both are then stored through clsIntervals and clsAlarms, so View Data can open
    // them from the database.
    void storeLogs()
    {
        using namespace IntervalPages;
        Log barHole;
        barHole.Channels = {Channel{.Code = 0x42}};
        barHole.Start = kBarHole;
        RingWriter ring(image, 0xA0000);
        WriteLog(ring, barHole, {SampleRun(0x0064, 0, 2)}, kBarHole.addSecs(60), {Summary{}});
        AlarmSectors::WriteSector(image, AlarmSectors::Sector(0), AlarmSectors::MakeLog(kAlarm, 3));
        clsIntervals intervals;
        store(intervals);
        clsAlarms alarms;
        store(alarms);
    }

    // Opens the stored log of a kind with "View Data"; an alarm trend in the view asked for.
    void open(qint32 kind, bool graph = false)
    {
        // The assertion checks that the data page frame is shown. In graph mode, Form_Resize lays
        // the page out for the chosen view before the graph's visibility is checked.
        viewData(kind);
        ASSERT_TRUE(w->fraMenu[3]->isVisible());
        if (graph) {
            w->optBrowse[1]->setChecked(true);
            w->Form_Resize();
            ASSERT_TRUE(w->trendGraph->isVisible());
        }
    }

    void click(int index) { w->cmdBrowse[size_t(index)]->click(); }

    // Returns an empty array when the file cannot be opened, so a missing file compares as empty.
    QByteArray bytes(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString& path, const QByteArray& content) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The file name the last save dialog proposed.
    QString proposed() const { return lastSave().file.FileName; }
    // Walks the recorded questions newest first. With no SaveFile question it returns a default
    // one, so proposed() is then empty.
    ScriptedDialogService::Question lastSave() const
    {
        for (auto it = dialogs.asked().crbegin(); it != dialogs.asked().crend(); ++it)
            if (it->kind == ScriptedDialogService::Kind::SaveFile)
                return *it;
        return {};
    }
    // The window after a command: idle, default pointer, no progress dialog.
    void expectIdle() const
    {
        // A RunState of 0 is the idle state that the recorders saw as 8 during the command.
        EXPECT_EQ(gMain().RunState, 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(w->UploadDialog.isNull());
    }

    FakeExportText text;
};

} // namespace

TEST_F(DataViewCommands, AnExportWritesUtf8WithByteOrderMarkAndTheSeparatorOfItsFileType)
{
    struct Case
    {
        QLocale locale;
        int fileType;
        QString separator;
        bool units;
    };
    // The locale decides the list separator for the comma types: "," in English and ";" in German.
    // Type 2 is a tab in both, and type 4 adds the unit columns.
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QList<Case> cases = {
        {english, 1, ",", false}, {english, 2, "\t", false}, {english, 3, ",", false}, {english, 4, ",", true},
        {german, 1, ";", false},  {german, 2, "\t", false},  {german, 4, ";", true},
    };
    open(2);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileType);
        // Restores the previous locale at the end of each iteration.
        LocaleScope scope(c.locale);
        // A fresh name per case, so no overwrite question is asked and none needs an answer.
        const QString path = dir.filePath(QStringLiteral("out%1.csv").arg(++n));
        dialogs.answerSaveFile(path, c.fileType);
        // Cleared so that the single-call check covers only this click.
        text.calls.clear();
        click(2);
        ASSERT_EQ(text.calls.size(), 1);
        EXPECT_EQ(text.calls[0].separator, c.separator);
        EXPECT_EQ(text.calls[0].unitColumns, c.units);
        EXPECT_FALSE(text.calls[0].lineByLine) << "an alarm trend hands its text over whole";
        // Captured inside the export; expectIdle below shows it is back to 0 afterwards.
        EXPECT_EQ(text.runState, 8);
        EXPECT_EQ(text.progress, "Now Writing");
        EXPECT_TRUE(text.waitPointer);
        const QString body = text.lines(c.separator, c.units).join("\r\n") + "\r\n";
        // The file is the UTF-8 byte order mark followed by the UTF-8 text the source returned.
        EXPECT_EQ(bytes(path), QByteArray("\xEF\xBB\xBF") + body.toUtf8());
        EXPECT_EQ(lastSave().title, kTrendFilter) << "an alarm trend offers the four file types";
        // The dialog opens on the first file type even after an earlier case chose another.
        EXPECT_EQ(lastSave().file.FilterIndex, 1);
        EXPECT_EQ(w->LastExportFile, path);
        expectIdle();
    }
}

TEST_F(DataViewCommands, ABarHoleLogIsWrittenLineByLineWithThreeFileTypes)
{
    open(9);
    const QString path = dir.filePath("hole.csv");
    // File type 2 gives the tab separator; this log kind asks for its text line by line and offers
    // only three types.
    dialogs.answerSaveFile(path, 2);
    click(2);
    ASSERT_EQ(text.calls.size(), 1);
    EXPECT_TRUE(text.calls[0].lineByLine);
    EXPECT_EQ(text.calls[0].separator, "\t");
    EXPECT_EQ(lastSave().title, kOtherFilter);
    EXPECT_EQ(bytes(path), QByteArray("\xEF\xBB\xBF") + (text.lines("\t", false).join("\r\n") + "\r\n").toUtf8());
    EXPECT_EQ(text.runState, 8);
    expectIdle();
}

TEST_F(DataViewCommands, TheProposedNamesFollowTheLastExportOfEitherKind)
{
    open(2);
    // An empty answer cancels the save dialog; nothing is written and LastExportFile is untouched.
    dialogs.answerSaveFile({});
    click(2);
    // Before any export the proposal is Sample.csv in the start folder.
    EXPECT_EQ(proposed(), dir.path() + "/Sample.csv") << "the first export proposes Sample.csv in the start folder";

    // A start folder that already ends in "/" must not give "//Sample.csv".
    gMain().StartFolder = dir.path() + "/";
    dialogs.answerSaveFile({});
    click(2);
    EXPECT_EQ(proposed(), dir.path() + "/Sample.csv") << "no doubled separator";

    const QString a = dir.filePath("a.txt");
    dialogs.answerSaveFile(a, 3);
    click(2);
    EXPECT_EQ(w->LastExportFile, a);

    // In graph mode the same button exports a bitmap, and the proposal keeps the last name with
    // its extension swapped: a.txt becomes a.bmp.
    w->optBrowse[1]->setChecked(true);
    w->Form_Resize();
    const QString g = dir.filePath("g.bmp");
    dialogs.answerSaveFile(g);
    click(2);
    EXPECT_EQ(proposed(), dir.filePath("a.bmp")) << "a bitmap after a text file";
    EXPECT_EQ(lastSave().title, kBitmapFilter);
    EXPECT_EQ(w->LastExportFile, g);

    dialogs.answerSaveFile({});
    click(2);
    EXPECT_EQ(proposed(), g) << "a bitmap after a bitmap";

    w->optBrowse[0]->setChecked(true);
    w->Form_Resize();
    dialogs.answerSaveFile({});
    click(2);
    // Back in the table, the bitmap name g.bmp becomes g.csv.
    EXPECT_EQ(proposed(), dir.filePath("g.csv")) << "a text file after a bitmap";
    EXPECT_EQ(w->LastExportFile, g) << "a cancelled dialog keeps the last name";
    // Bitmap exports do not ask the text source, so only the a.txt export shows up here.
    EXPECT_EQ(text.calls.size(), 1) << "only a.txt was written";
    expectIdle();
}

TEST_F(DataViewCommands, ADeclinedOverwriteKeepsTheFileAndTheName)
{
    open(2);
    const QString first = dir.filePath("first.csv");
    // A first successful export gives LastExportFile a value that a declined overwrite must keep.
    dialogs.answerSaveFile(first);
    click(2);
    const QString old = dir.filePath("old.csv");
    writeFile(old, "old text");

    dialogs.answerSaveFile(old);
    // An existing file asks before overwriting; No ends the command without writing.
    dialogs.answerMsgBox(Vb::vbNo);
    click(2);
    const auto question = dialogs.asked().back();
    EXPECT_EQ(question.prompt, "File Found. Over Write OK?");
    EXPECT_EQ(question.title, "Override");
    EXPECT_EQ(question.style, Vb::vbYesNo | Vb::vbQuestion);
    EXPECT_EQ(bytes(old), "old text");
    EXPECT_EQ(w->LastExportFile, first);
    EXPECT_EQ(text.calls.size(), 1);
    expectIdle();

    dialogs.answerSaveFile({});
    click(2);
    // The proposal still follows the last written file, not the declined one.
    EXPECT_EQ(proposed(), first);

    // Yes replaces the file.
    dialogs.answerSaveFile(old);
    dialogs.answerMsgBox(Vb::vbYes);
    click(2);
    EXPECT_TRUE(bytes(old).startsWith("\xEF\xBB\xBFQV-4820 Data Sample"));
    EXPECT_EQ(w->LastExportFile, old);
}

TEST_F(DataViewCommands, AFailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    open(9);
    const QString old = dir.filePath("old.csv");
    writeFile(old, "old text");
    text.failAfterFirstLine = true;
    dialogs.answerSaveFile(old);
    // Three answers are queued: the file, Yes to overwrite, and OK to the error report raised when
    // the source throws after its first line.
    dialogs.answerMsgBox(Vb::vbYes);
    dialogs.answerMsgBox(Vb::vbOK);
    click(2);
    ASSERT_EQ(dialogs.asked().size(), 3);
    EXPECT_TRUE(dialogs.asked()[2].prompt.contains(old)) << dialogs.asked()[2].prompt.toStdString();
    // Only the icon bits of the style are compared.
    EXPECT_EQ(dialogs.asked()[2].style & Vb::IconMask, Vb::vbExclamation);
    EXPECT_EQ(text.runState, 8);
    EXPECT_EQ(bytes(old), "old text");
    // No earlier export succeeded in this test, so the name stays empty after the failure.
    EXPECT_TRUE(w->LastExportFile.isEmpty());
    // Only old.csv matches, so the failed write leaves no other file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList({"old.csv*"}, QDir::Files), QStringList({"old.csv"})) << "no leftover";
    expectIdle();

    // A folder that cannot hold the file.
    text.failAfterFirstLine = false;
    // "plain" is a file, so "plain/x.csv" cannot be created. No overwrite question comes first, so
    // one OK is enough.
    writeFile(dir.filePath("plain"), "x");
    const QString inside = dir.filePath("plain/x.csv");
    dialogs.answerSaveFile(inside);
    dialogs.answerMsgBox(Vb::vbOK);
    click(2);
    EXPECT_TRUE(dialogs.asked().back().prompt.contains(inside));
    EXPECT_TRUE(w->LastExportFile.isEmpty());
    expectIdle();
}

TEST_F(DataViewCommands, TheBitmapExportSavesTheGraphAsABmpFile)
{
    open(2, true);
    const QString path = dir.filePath("graph.bmp");
    const QByteArray before = bytes(path);
    dialogs.answerSaveFile(path);
    click(2);
    EXPECT_TRUE(text.calls.isEmpty());
    const QByteArray file = bytes(path);
    // "BM" starts every BMP file.
    ASSERT_TRUE(file.startsWith("BM"));
    QImage saved;
    ASSERT_TRUE(saved.loadFromData(file, "BMP"));
    const QImage graph = w->trendGraph->Picture();
    ASSERT_FALSE(graph.isNull());
    EXPECT_EQ(saved.size(), graph.size());
    // Both sides are converted to RGB32 so the pixels are compared, not the storage formats.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), graph.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(w->LastExportFile, path);
    expectIdle();
}

TEST_F(DataViewCommands, TheClipboardHoldsTabTextInTableFormAndTheGraphPictureOtherwise)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    open(2);
    click(1);
    // In the table the copy uses a tab separator and no unit columns.
    EXPECT_EQ(clipboard->text(), text.lines("\t", false).join("\r\n") + "\r\n");
    expectIdle();

    // The file type last chosen for an export decides the unit columns of the copy too.
    dialogs.answerSaveFile(dir.filePath("units.csv"), 4);
    click(2);
    click(1);
    EXPECT_EQ(clipboard->text(), text.lines("\t", true).join("\r\n") + "\r\n");

    w->optBrowse[1]->setChecked(true);
    w->Form_Resize();
    text.calls.clear();
    // In graph mode the copy asks no text and puts only the graph picture on the clipboard.
    click(1);
    EXPECT_TRUE(text.calls.isEmpty());
    const QImage copied = clipboard->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              w->trendGraph->Picture().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(clipboard->text().isEmpty());

    // A bar-hole log is always a table.
    open(9);
    click(1);
    // The unit choice from the earlier type-4 export still applies to this log.
    EXPECT_EQ(clipboard->text(), text.lines("\t", true).join("\r\n") + "\r\n");
    expectIdle();
}

TEST_F(DataViewCommands, PrintHandsOverTheRecordOfEachKind)
{
    FakePrinter printer;
    w->Printer = printer;
    open(2);
    // An arbitrary value, checked only to be passed through unchanged.
    w->UnitIR = -10133;
    BrowseDatasType& opened = w->Browser().BrowseDatas;
    opened.setModelName("QV-4820");
    struct Case
    {
        qint32 kind;
        const void* record;
    };
    // Each kind is paired with the record the print request must carry. Kinds 5 to 8 carry none.
    const QList<Case> cases = {
        {1, &opened.Interval()},     {9, &opened.Interval()}, {2, &opened.Alarm()},    {11, &opened.Snap()},
        {16, &opened.Benzene()},     {13, &opened.Leak()},    {14, &opened.Setting()}, {3, &opened.History()},
        {10, &opened.History()},     {5, nullptr},            {6, nullptr},            {7, nullptr},
        {8, nullptr},
    };
    ASSERT_TRUE(w->optBrowse[0]->isChecked());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        opened.Types = c.kind;
        // 40000 plus the kind lies above the qint16 range, which the check on SeqNo guards
        // against.
        opened.SeqNo = 40000 + c.kind;
        printer.requests.clear();
        click(0);
        ASSERT_EQ(printer.requests.size(), 1);
        const PrintRequest& r = printer.requests[0];
        EXPECT_EQ(r.PrintType, 0);
        EXPECT_EQ(r.UnitIR, -10133);
        EXPECT_EQ(r.DataType, c.kind);
        EXPECT_EQ(r.SeqNo, 40000 + c.kind) << "numbers above 32767 print too";
        EXPECT_EQ(r.ModelName, "QV-4820");
        EXPECT_EQ(r.Summary, w->vfgSummary);
        EXPECT_EQ(r.Table, w->vfgBrowse);
        const QList<const void*> handed = {r.IntervalData, r.AlarmData, r.SnapData,
                                           r.LeakData,     r.SettingData, r.HistData};
        for (const void* p : handed)
            EXPECT_TRUE(p == c.record || p == nullptr);
        EXPECT_EQ(handed.count(nullptr), c.record ? 5 : 6);
        EXPECT_TRUE(printer.waitPointer);
        expectIdle();
    }

    // The graph page when the graph is shown.
    open(2, true);
    printer.requests.clear();
    click(0);
    ASSERT_EQ(printer.requests.size(), 1);
    // The graph is printed with PrintType -1 instead of the table's 0, and still gets the alarm
    // record.
    EXPECT_EQ(printer.requests[0].PrintType, -1);
    EXPECT_EQ(printer.requests[0].AlarmData, &opened.Alarm());
    // Printing asks no questions.
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(DataViewCommands, SummaryTwiceRestoresThePage)
{
    open(2);
    const QRect table = w->vfgBrowse->geometry();
    ASSERT_TRUE(w->vfgSummary->isHidden()) << "the page opens without the summary";
    click(3);
    EXPECT_FALSE(w->vfgSummary->isHidden());
    EXPECT_LT(w->vfgBrowse->height(), table.height()) << "the summary takes room from the table";
    click(3);
    EXPECT_TRUE(w->vfgSummary->isHidden());
    // The second click restores the table's exact geometry, not just its height.
    EXPECT_EQ(w->vfgBrowse->geometry(), table);
}

TEST_F(DataViewCommands, ReturnShowsTheDataPage)
{
    open(2, true);
    click(4);
    EXPECT_TRUE(w->fraMenu[2]->isVisible());
    EXPECT_FALSE(w->fraMenu[3]->isVisible());
    // Return shows the data page and leaves cmdInst[2] enabled.
    EXPECT_TRUE(w->cmdInst[2]->isEnabled());
}

TEST_F(DataViewCommands, AfterACommandTheShownGraphIsRedrawnAndHasTheFocus)
{
    open(2, true);
    // The window is activated and events processed so that setFocus and hasFocus take effect.
    w->activateWindow();
    QApplication::processEvents();
    w->cmdBrowse[3]->setFocus();
    ASSERT_FALSE(w->trendGraph->hasFocus());
    dialogs.answerSaveFile(dir.filePath("x.bmp"));
    click(2);
    EXPECT_TRUE(w->trendGraph->hasFocus());

    // Not after a cancelled choice, which ends the command.
    w->cmdBrowse[3]->setFocus();
    dialogs.answerSaveFile({});
    // A cancelled save ends the command before the graph is redrawn, so the focus stays on the
    // button.
    click(2);
    EXPECT_FALSE(w->trendGraph->hasFocus());
}
