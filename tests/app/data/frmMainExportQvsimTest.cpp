/*
 * Runs a full download from the simulator into a new data base, then opens the first log of each
 * stored kind through the log browser. Every export format and the clipboard copy of each log are
 * checked against golden files. A query groups Log_head by Types, viewLog reaches each log as a
 * user would, and exportAs and copied drive the Export and To clipboard commands. A US English
 * locale and English texts hold for the whole test, so dates and wording match the golden files.
 */
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidget>

#include "ExportGolden.h"
#include "app/data/LogBrowser.h"
#include "app/window/MainWindowSimFixture.h"
#include "common/ResourceTexts.h"
#include "common/modHelpers.h"
#include "logs/browse/LogKinds.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "qvsim/DefaultImage.h"
#include "support/LocaleScope.h"

// The Export and To clipboard commands on every kind of log that a "Complete Download" from the
// simulator stored, each log opened from the log browser with "View Data", the files compared byte
// for byte with golden files (English table, US locale).

namespace {

// The UTF-8 byte order mark that begins each exported file but not the copied text.
const QByteArray kBom("\xEF\xBB\xBF");

class ExportOnSim : public MainWindowSimTest
{
protected:
    ExportOnSim() : MainWindowSimTest(60000) {}

    void SetUp() override
    {
        MainWindowSimTest::SetUp();
        LoadResStrings(QStringLiteral("en"));
        w->resize(1024, 768);
        w->show();
    }

    void download()
    {
        // A new data base and the simulator's default image make every run store the same logs
        // before the first download button is pressed.
        gMain().ModelSwitch = true;
        useNewDataBase();
        engine.image() = DefaultImage();
        ASSERT_NO_FATAL_FAILURE(connect());
        w->cmdDown[0]->click();
    }

    // Lists the kind's folder, clicks the log's item and presses "View Data".
    void viewLog(qint32 types, qint32 seq)
    {
        const LogKind* kind = KindByTypes(types);
        ASSERT_NE(kind, nullptr);
        w->LogListDirty = true;
        w->cmdInst_Click(2);
        QTreeWidgetItem* node = nullptr;
        // Walks the whole tree until it finds the node whose key ends with the kind's folder code;
        // a missing folder fails with the kind's Types in the message.
        for (QTreeWidgetItemIterator it(w->tvwLog); *it && !node; ++it)
            if (LastWord(LogBrowser::KeyOf(*it)) == QString(kind->FolderCode))
                node = *it;
        ASSERT_NE(node, nullptr) << types;
        w->Browser().tvwLog_NodeClick(node);
        // List items are keyed by the sequence number, a space and the kind's item code.
        QTreeWidgetItem* item = w->Browser().ListItem(QString::number(seq) + u' ' + kind->ItemCode);
        ASSERT_NE(item, nullptr) << types << " " << seq;
        w->Browser().lvwLog_ItemClick(item);
        ASSERT_TRUE(w->cmdDetail->isEnabled());
        w->cmdDetail->click();
        ASSERT_TRUE(w->fraMenu[3]->isVisible());
    }

    QByteArray exportAs(int fileType)
    {
        // Each export gets a new numbered file, so no existing file can bring up a replace
        // question, which the final count of message boxes would catch.
        const QString path = dir.filePath(QStringLiteral("export%1.csv").arg(++m_files));
        dialogs.answerSaveFile(path, fileType);
        w->cmdBrowse[2]->click();
        return ExportGolden::read(path);
    }

    QByteArray copied()
    {
        // The To clipboard button is hidden on this view, as checked below, so its handler is
        // called directly.
        w->cmdBrowse_Click(1);
        return QApplication::clipboard()->text().toUtf8();
    }

    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    ScriptedDialogService dialogs;

private:
    int m_files = 0;
};

TEST_F(ExportOnSim, EveryStoredKindIsExportedAndCopiedAsItsGoldenFile)
{
    download();
    Database db(gMain().DataBasePath);
    // One row per kind with its lowest SeqNo, so each kind is checked once, on its first stored
    // log.
    Recordset logs = db.OpenRecordset("SELECT Types, MIN(SeqNo) AS First FROM Log_head GROUP BY Types ORDER BY Types");
    QList<qint32> kinds;
    for (; !logs.Eof(); logs.MoveNext()) {
        const qint32 types = logs.Fields("Types").toInt();
        const qint32 seq = logs.Fields("First").toInt();
        kinds << types;
        SCOPED_TRACE(types);
        // The history and event kinds show the time of the download that stored them.
        const bool downloadTime = QList<qint32>{3, 5, 6, 7, 10, 14}.contains(types);
        const QString dates = downloadTime ? FormatDateTime(db.OpenRecordset("SELECT Dates FROM Log_head WHERE SeqNo = ?",
                                                                             {seq})
                                                                .Fields(0)
                                                                .toDateTime(),
                                                            "General Date")
                                           : QString();
        ASSERT_NO_FATAL_FAILURE(viewLog(types, seq));
        const QString name = QStringLiteral("kind%1").arg(types);
        const bool trend = types == 1 || types == 2;

        const QByteArray tab = exportAs(2);
        ASSERT_TRUE(tab.startsWith(kBom));
        ExportGolden::expectSame(name + "-tab.csv", tab, dates);
        EXPECT_EQ(copied(), tab.mid(kBom.size())) << "the copy is the tab file's text without the mark";
        ExportGolden::expectSame(name + "-comma.csv", exportAs(1), dates);
        // Only the two trend kinds have the units format. The copy taken after it follows that
        // last save and is compared with its own golden text.
        if (trend) {
            ExportGolden::expectSame(name + "-units.csv", exportAs(4), dates);
            ExportGolden::expectSame(name + "-units-copy.txt", copied(), dates);
        }
        EXPECT_TRUE(w->cmdBrowse[1]->isHidden());
    }
    for (qint32 k : {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 16})
        EXPECT_TRUE(kinds.contains(k)) << "the default image stores kind " << k;
    const auto messages = std::count_if(dialogs.asked().begin(), dialogs.asked().end(), [](const auto& q) {
        return q.kind == ScriptedDialogService::Kind::MsgBox;
    });
    // Any message box during the whole run, whether error or question, fails the test.
    EXPECT_EQ(messages, 0);
}

} // namespace
