/*
 * Drives PrintService::Print and PrintCertificate with no printer installed, so each run here
 * takes the PDF entry and writes a file. ScriptedDialogService answers the printer, save-file and
 * message-box questions the test queues, and it records each question asked. Each test checks the
 * file on disk and the last recorded question. For the failures here (a table too narrow, a
 * missing folder, a held data base, a full disk) the target is left as it was and one message says
 * why.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

#include "logs/history/clsHistory.h"
#include "logs/setting/clsSettingEvent.h"
#include "platform/DatabaseBusyWait.h"
#include "platform/ErrorReport.h"
#include "platform/gui/FlexGrid.h"
#include "print/CertificatePage.h"
#include "print/PrintService.h"
#include "qvsim/SimDatabaseHold.h"
#include "support/FullFolder.h"
#include "support/LocaleScope.h"
#include "support/NewDatabaseTest.h"
#include "support/ScriptedDialogService.h"

// The print run: the file choice when no printer is installed, the orientation of the kind, and a
// failure that leaves no file and one message, a data base failure put as every other one is.

namespace {

class PrintServiceTest : public NewDatabaseTest
{
protected:
    void SetUp() override
    {
        NewDatabaseTest::SetUp();
        // With an empty printer list, the printer dialog's only entry is the PDF one, which
        // answerPrinter(0) then picks.
        service.Printers = [] { return PrinterList{}; };
        // Nine columns let the kind 3 job run to the end; narrowing the table to five makes it
        // fail partway.
        table.setCols(9);
        table.setRows(3);
        summary.setRows(19);
        summary.setCols(9);
        request.DataType = 3;
        request.HistData = &history;
        request.SettingData = &setting;
        request.Summary = &summary;
        request.Table = &table;
    }
    // Returns the standard output of pdfinfo. If the tool is missing or runs past thirty seconds,
    // the text is empty, so the size check fails and prints it.
    QString pdfInfo(const QString& path)
    {
        QProcess p;
        p.start("pdfinfo", {path});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    ScriptedDialogService dialogs;
    PrintService service;
    clsHistory history;
    clsSettingEvent setting;
    FlexGrid summary;
    FlexGrid table;
    PrintRequest request;
};

TEST_F(PrintServiceTest, WithoutPrintersTheListOffersAPdfFileInTheKindsOrientation)
{
    for (qint32 kind : {3, 14}) {
        SCOPED_TRACE(kind);
        request.DataType = kind;
        const QString path = dir.filePath(QStringLiteral("k%1.pdf").arg(kind));
        // The save-file question follows the printer question, so the printer one is second from
        // the end of asked().
        dialogs.answerPrinter(0);
        dialogs.answerSaveFile(path);
        service.Print(request);
        EXPECT_EQ(dialogs.asked()[dialogs.asked().size() - 2].printers, QStringList{PrintService::PdfEntry()});
        EXPECT_EQ(dialogs.asked()[dialogs.asked().size() - 2].preselected, 0);  // chosen already
        const QString info = pdfInfo(path);
        // A4 is 595 by 842 points, so kind 14 must come out portrait and kind 3 landscape.
        EXPECT_TRUE(info.contains(kind == 14 ? "595 x 842" : "842 x 595")) << info.toStdString();
    }
}

TEST_F(PrintServiceTest, AFailureMidJobLeavesNoFileAndShowsOneMessage)
{
    table.setCols(5);  // the calibration table prints nine columns
    const QString path = dir.filePath("narrow.pdf");
    dialogs.answerPrinter(0);
    dialogs.answerSaveFile(path);
    dialogs.answerMsgBox(Vb::vbOK);
    service.Print(request);
    EXPECT_FALSE(QFile::exists(path));
    // Neither the target nor its ".part" companion may remain after the failure.
    EXPECT_FALSE(QFile::exists(path + ".part"));
    EXPECT_EQ(dialogs.asked().back().kind, ScriptedDialogService::Kind::MsgBox);
}

TEST_F(PrintServiceTest, AFileThatCannotBeWrittenIsReported)
{
    const QString path = dir.filePath("missing/folder.pdf");
    dialogs.answerPrinter(0);
    dialogs.answerSaveFile(path);
    dialogs.answerMsgBox(Vb::vbOK);
    service.Print(request);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(dialogs.asked().back().kind, ScriptedDialogService::Kind::MsgBox);
    // The message must name the file whose folder "missing" was never created.
    EXPECT_TRUE(dialogs.asked().back().prompt.contains("folder.pdf")) << dialogs.asked().back().prompt.toStdString();
}

// The event pages read the data base while they are printed; another program holds it.
TEST_F(PrintServiceTest, AHeldDataBaseIsSaidAsEveryDataBaseFailureIs)
{
    // The scope guard restores the default wording on every exit, so later tests never see this
    // prefix.
    setDataBaseErrorMessage([](const QString& reason) { return "The data base failed: " + reason; });
    const auto wordingBack = qScopeGuard([] { setDataBaseErrorMessage(nullptr); });
    request.DataType = 5;
    request.ModelName = "QV-4820";
    request.SeqNo = 1;
    const QString path = dir.filePath("events.pdf");
    // Another holder takes the data base file first; unless take succeeds, the test proves
    // nothing.
    SimDatabaseHold hold(gMain().DataBasePath);
    ASSERT_TRUE(hold.take(nullptr));
    dialogs.answerPrinter(0);
    dialogs.answerSaveFile(path);
    dialogs.answerMsgBox(Vb::vbOK);
    {
        // The budget keeps the event pages' wait on the busy data base short, and it ends before
        // the hold is released.
        DatabaseBusyWait::RunBudget shortWait(200);
        service.Print(request);
    }
    hold.release();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + ".part"));
    ASSERT_EQ(dialogs.asked().back().kind, ScriptedDialogService::Kind::MsgBox);
    // The prompt is the installed wording applied to the reason, as for any data base failure,
    // shown as critical.
    EXPECT_EQ(dialogs.asked().back().prompt, "The data base failed: error 3260: database is locked");
    EXPECT_EQ(dialogs.asked().back().style, Vb::vbCritical);
}

TEST_F(PrintServiceTest, ReplacingAFileKeepsTheOldOneUntilTheNewOneIsWhole)
{
    const QString path = dir.filePath("old.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    table.setCols(5);
    dialogs.answerPrinter(0);
    dialogs.answerSaveFile(path);
    dialogs.answerMsgBox(Vb::vbOK);
    service.Print(request);
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
}

TEST_F(PrintServiceTest, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    // The report job and the certificate job each get a fresh full folder.
    const std::function<void()> jobs[] = {[&] { service.Print(request); },
                                          [&] { service.PrintCertificate(CertificatePage{}); }};
    for (const auto& job : jobs) {
        FullFolder folder;
        ASSERT_TRUE(folder.put("old.pdf", "old"));
        folder.fill(0);
        // A folder that is neither mounted nor able to refuse writes cannot produce the failure,
        // so the test is skipped.
        if (!folder.mounted() && !folder.refuses())
            GTEST_SKIP() << "this machine has no way to refuse a write here";
        const QString path = folder.filePath("old.pdf");
        dialogs.answerPrinter(0);
        dialogs.answerSaveFile(path);
        dialogs.answerMsgBox(Vb::vbOK);
        job();
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "old");
        // Only the old file may remain, with no partial output beside it.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"old.pdf"});
        ASSERT_EQ(dialogs.asked().back().kind, ScriptedDialogService::Kind::MsgBox);
        const QString said = dialogs.asked().back().prompt;
        EXPECT_TRUE(said.contains("old.pdf")) << said.toStdString();
        // Only a mounted, full file system reports ENOSPC, so only there must its system text
        // appear.
        if (folder.mounted()) {
            EXPECT_TRUE(said.contains(QString::fromLocal8Bit(strerror(ENOSPC)))) << said.toStdString();
        }
    }
}

} // namespace
