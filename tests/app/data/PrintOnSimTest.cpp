/*
 * Runs the main window against the simulator: SetUp downloads the logs into a new data base,
 * open() walks the log tree, the list and the Detail button to a stored log, and print() presses
 * Print with queued answers for the printer list and the file name, returning the PDF to read back
 * with poppler's tools. The tests check each kind's first-page texts and orientation, the graph
 * page, a print whose log was deleted, cancelling at either question, and the debug preview. A
 * ScriptedDialogService answers the dialogs, so each test queues answers before the click that
 * asks them.
 */
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "app/data/LogBrowser.h"
#include "app/data/PdfFile.h"
#include "app/window/MainWindowSimFixture.h"
#include "common/modHelpers.h"
#include "logs/browse/LogKinds.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "print/PrintService.h"
#include "print/frmPrint.h"
#include "qvsim/DefaultImage.h"

// Logs of every printable kind, stored by a "Complete Download" from the simulator and opened in the
// data view as a user opens them, printed from the window's Print button to a real PDF.

namespace {

class PrintOnSim : public MainWindowSimTest
{
protected:
    PrintOnSim() : MainWindowSimTest(60000) {}

    void SetUp() override
    {
        MainWindowSimTest::SetUp();
        useNewDataBase();
        w->resize(1024, 768);
        w->show();
        engine.image() = DefaultImage();
        // A failed connection stops SetUp before the download click.
        ASSERT_NO_FATAL_FAILURE(connect());
        // The first download button starts the Complete Download that stores the logs every test
        // prints.
        w->cmdDown[0]->click();
        // No printer is installed here: the list offers the PDF file.
        service().Printers = [] { return PrinterList{}; };
    }

    // The window's printer as the concrete PrintService, so tests can replace its printer list and
    // reach its preview; the reference cast throws if it is another type.
    PrintService& service() { return dynamic_cast<PrintService&>(w->Printer.get()); }

    // The first stored log of the kind, opened in the data view from the log list; false when the
    // download stored none.
    bool open(qint32 kind)
    {
        Database db(gMain().DataBasePath);
        // Lowest SeqNo of the kind, so repeated calls open the same log.
        Recordset head = db.OpenRecordset("SELECT SeqNo FROM Log_head WHERE Types = ? ORDER BY SeqNo", {kind});
        if (head.RecordCount() == 0)
            return false;
        const qint32 seq = head.Fields("SeqNo").toInt();
        head.Close();
        const LogKind* k = KindByTypes(kind);
        // The log list is rebuilt before the tree is searched for the kind's folder node, the one
        // whose key ends in the folder code.
        w->LogListDirty = true;
        w->cmdInst_Click(2);
        QTreeWidgetItem* node = nullptr;
        for (QTreeWidgetItemIterator it(w->tvwLog); *it && !node; ++it)
            if (LastWord(LogBrowser::KeyOf(*it)) == QString(k->FolderCode))
                node = *it;
        if (!node)
            return false;
        w->Browser().tvwLog_NodeClick(node);
        // List items are keyed "<SeqNo> <item code>", the same form ShowLogProperty takes.
        QTreeWidgetItem* item = w->Browser().ListItem(QString::number(seq) + u' ' + QString(k->ItemCode));
        if (!item) {
            ADD_FAILURE() << "no item";
            return false;
        }
        w->Browser().lvwLog_ItemClick(item);
        EXPECT_TRUE(w->cmdDetail->isEnabled());
        w->cmdDetail->click();
        // Success is read from the fourth menu frame, the data view, being visible after Detail.
        return w->fraMenu[3]->isVisible();
    }

    // Presses Print and answers the printer list and the file name.
    PdfFile print(const QString& name)
    {
        const QString path = dir.filePath(name);
        // Index 0 is the PDF entry while the printer list is empty, as SetUp leaves it.
        dialogs.answerPrinter(0);
        dialogs.answerSaveFile(path);
        w->cmdBrowse[0]->click();
        return PdfFile{path};
    }

    ScriptedDialogService dialogs;
};

TEST_F(PrintOnSim, EveryKindPrintsItsHeaderSummaryAndTableInItsOrientation)
{
    struct Case
    {
        qint32 kind;
        QString title;
        bool portrait;
        QStringList lines;  // texts of the first page besides the title
    };
    const QList<Case> cases = {
        {1, "(Interval Trend)", false, {"Property", "Serial No.", "Data Count", "Gas(FullScale)", "No"}},
        {9, "(Bar Hole)", false, {"Property", "Interval Time (sec)", "-----"}},
        {2, "Trend)", false, {"Alarm Date/Time", "Data Count", "Warning"}},
        {3, "(Calibration History)", false, {"Last Download", "Ch1", "Ch6"}},
        {10, "(Bump Test)", false, {"Last Download", "Ch1"}},
        {11, "(Normal Op Snap Log)", false, {"Sampling Date/Time", "Serial No."}},
        {16, "(Benzene Select)", false, {"Sampling Date/Time", "User ID"}},
        {13, "(Leak Check Snap Log)", false, {"Sampling Date/Time"}},
        {14, "(Setting Event)", true, {"Station ID", "Last Download"}},
        {5, "(Alarm Event)", true, {"Property", "Serial No.", "Last Download", "Event"}},
        {6, "(Trouble Event)", true, {"Property", "Gas/Body"}},
        {7, "(Power Event)", true, {"Property", "Power"}},
    };
    int printed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Kinds the download did not store are skipped, but at least eight must print.
        if (!open(c.kind))
            continue;
        // First browse option: the table, not the graph.
        w->optBrowse[0]->click();
        const PdfFile pdf = print(QStringLiteral("kind%1.pdf").arg(c.kind));
        ASSERT_TRUE(QFile::exists(pdf.Path));
        // No ".part" file may remain once the PDF is written.
        EXPECT_FALSE(QFile::exists(pdf.Path + ".part"));
        ++printed;
        const QSizeF size = pdf.PageSize();
        // Portrait pages are higher than wide; only the event kinds print portrait.
        EXPECT_EQ(size.height() > size.width(), c.portrait) << size.width() << " x " << size.height();
        const QString first = pdf.Text(1);
        EXPECT_TRUE(first.contains("QV-4820 Data Logger")) << first.toStdString();
        EXPECT_TRUE(first.contains(c.title)) << first.toStdString();
        for (const QString& line : c.lines)
            EXPECT_TRUE(first.contains(line)) << line.toStdString() << "\n" << first.toStdString();
        // Every further page starts with the header and the heading, and holds rows.
        for (int page = 2; page <= pdf.Pages(); ++page) {
            const QStringList text = pdf.Text(page).split('\n', Qt::SkipEmptyParts);
            ASSERT_GE(text.size(), 3) << "page " << page;
            EXPECT_TRUE(text[0].contains("QV-4820 Data Logger")) << page;
            // The second text line is the table heading, which contains "No".
            EXPECT_TRUE(text[1].contains("No")) << text[1].toStdString();
        }
    }
    EXPECT_GE(printed, 8);
    EXPECT_EQ(dialogs.pending(), 0);
    // No kind may raise a message box while printing.
    for (const auto& q : dialogs.asked())
        EXPECT_NE(q.kind, ScriptedDialogService::Kind::MsgBox) << q.prompt.toStdString();
}

TEST_F(PrintOnSim, TrendGraphPagesPrint)
{
    int printed = 0;
    for (qint32 kind : {1, 2}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(open(kind));
        if (!w->optBrowse[1]->isEnabled())
            continue;  // too few samples for a graph
        ++printed;
        w->optBrowse[1]->click();
        const PdfFile pdf = print(QStringLiteral("graph%1.pdf").arg(kind));
        ASSERT_TRUE(QFile::exists(pdf.Path));
        // A graph prints on one landscape page.
        EXPECT_EQ(pdf.Pages(), 1);
        const QSizeF size = pdf.PageSize();
        EXPECT_GT(size.width(), size.height());
        const QString text = pdf.Text();
        EXPECT_TRUE(text.contains("Data Browse")) << text.toStdString();
        EXPECT_TRUE(text.contains("Property"));
    }
    EXPECT_GE(printed, 1);
    for (const auto& q : dialogs.asked())
        EXPECT_NE(q.kind, ScriptedDialogService::Kind::MsgBox) << q.prompt.toStdString();
}

TEST_F(PrintOnSim, APrintOfALogDeletedSinceItWasOpenedLeavesNoFileAndOneMessage)
{
    ASSERT_TRUE(open(5));
    {
        Database db(gMain().DataBasePath);
        db.Execute("DELETE FROM Log_head WHERE Types = 5");
    }
    const QString path = dir.filePath("gone.pdf");
    dialogs.answerPrinter(0);
    dialogs.answerSaveFile(path);
    // One OK is queued for the message reporting the missing log.
    dialogs.answerMsgBox(Vb::vbOK);
    w->cmdBrowse[0]->click();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + ".part"));
    EXPECT_EQ(dialogs.asked().back().kind, ScriptedDialogService::Kind::MsgBox);
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(PrintOnSim, CancelPrintsNothingAndAsksNothingMore)
{
    ASSERT_TRUE(open(1));
    service().Printers = [] { return PrinterList{{"Office", "Lab", "Lab", "Desk"}, "Lab"}; };
    // Answering -1 cancels at the printer list, so no file question follows and no file is
    // written.
    dialogs.answerPrinter(-1);
    w->cmdBrowse[0]->click();
    const auto& q = dialogs.asked().back();
    EXPECT_EQ(q.kind, ScriptedDialogService::Kind::Printer);
    EXPECT_EQ(q.printers, QStringList({"Office", "Lab", "Lab", "Desk"}));
    EXPECT_EQ(q.preselected, 2) << "the last equal name wins";
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.pdf*"}, QDir::Files).isEmpty());

    // A default name that is not in the list preselects nothing.
    service().Printers = [] { return PrinterList{{"Office"}, "Gone"}; };
    dialogs.answerPrinter(-1);
    w->cmdBrowse[0]->click();
    EXPECT_EQ(dialogs.asked().back().preselected, -1);
    // Without printers the list holds the PDF file, and no name ends the print too.
    service().Printers = [] { return PrinterList{}; };
    dialogs.answerPrinter(0);
    dialogs.answerSaveFile(QString());
    w->cmdBrowse[0]->click();
    // The printer question is second to last, before the file question answered with no name.
    EXPECT_EQ(dialogs.asked()[dialogs.asked().size() - 2].printers, QStringList{PrintService::PdfEntry()});
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.pdf*"}, QDir::Files).isEmpty());
}

TEST_F(PrintOnSim, UnderDebugThePreviewShowsAndItsPrintRunsThePrint)
{
    ASSERT_TRUE(open(1));
    w->optBrowse[0]->click();
    // With DebugMode on, Print opens the preview instead of the printer list.
    gMain().DebugMode = true;
    w->cmdBrowse[0]->click();
    frmPrint* preview = service().Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), "Print Preview");
    EXPECT_TRUE(dialogs.asked().isEmpty() || dialogs.asked().back().kind != ScriptedDialogService::Kind::Printer);
    const QImage face = preview->grab().toImage();
    EXPECT_FALSE(face.isNull());

    const QString path = dir.filePath("preview.pdf");
    dialogs.answerPrinter(0);
    dialogs.answerSaveFile(path);
    // The preview's Print hides it, then asks the same printer and file questions as the window's
    // Print.
    preview->cmdPrint->click();
    EXPECT_FALSE(preview->isVisible());
    EXPECT_TRUE(PdfFile{path}.Text(1).contains("(Interval Trend)"));
    // DebugMode lives in the shared main state, so it is switched back off.
    gMain().DebugMode = false;
}

} // namespace
