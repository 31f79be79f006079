/*
 * Checks the summary sheet that the grid vfgLog shows for logs stored by a "Complete Download" of
 * the simulator's default image into a new data base. Each test calls download() first. listFolder
 * then walks the browser tree tvwLog for the node of an item code's folder and clicks it, and
 * clickLog or clickFirstLog clicks an item of the resulting list. Expected cells come from the
 * stored Log_head and cHistory rows, read back through Database.
 */
#include <QDir>
#include <QPushButton>
#include <QTreeWidget>

#include "app/window/MainWindowSimFixture.h"
#include "app/data/LogBrowser.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "common/modSchema.h"
#include "link/LinkClock.h"
#include "logs/browse/LogKinds.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/gui/FlexGrid.h"
#include "qvsim/DefaultImage.h"

// The summary sheets of logs that a "Complete Download" from the simulator stored.

namespace {

class SummarySheetOnSim : public MainWindowSimTest
{
protected:
    SummarySheetOnSim() : MainWindowSimTest(60000) {}

    // A "Complete Download" of the simulator's default image into a new data base.
    void download()
    {
        gMain().ModelSwitch = true;
        useNewDataBase();
        engine.image() = DefaultImage();
        // A fatal assertion inside connect() returns only from connect, so this wrapper stops
        // download() before the download button is clicked on an unconnected window.
        ASSERT_NO_FATAL_FAILURE(connect());
        w->cmdDown[0]->click();
    }

    // Lists the folder of the kind of `itemCode` in the browser.
    void listFolder(const QString& itemCode)
    {
        w->LogListDirty = true;
        w->cmdInst_Click(2);
        const QString folder = QString(KindByItemCode(itemCode)->FolderCode);
        QTreeWidgetItem* node = nullptr;
        // The `!node` condition ends the walk at the first node whose key's last word equals the
        // folder code.
        for (QTreeWidgetItemIterator it(w->tvwLog); *it && !node; ++it)
            if (LastWord(LogBrowser::KeyOf(*it)) == folder)
                node = *it;
        ASSERT_NE(node, nullptr) << folder.toStdString();
        w->Browser().tvwLog_NodeClick(node);
    }
    // Clicks the log's item.
    void clickLog(qint32 seq, const QString& itemCode)
    {
        listFolder(itemCode);
        // List items are keyed by sequence number, a space and the item code: seq 3 with "G" gives
        // "3 G".
        QTreeWidgetItem* item = w->Browser().ListItem(QString::number(seq) + u' ' + itemCode);
        ASSERT_NE(item, nullptr);
        w->Browser().lvwLog_ItemClick(item);
    }
    // Clicks the first item of the kind's list.
    void clickFirstLog(const QString& itemCode)
    {
        listFolder(itemCode);
        // An empty list fails here, naming the item code, instead of passing a null
        // topLevelItem(0) to the click.
        ASSERT_GT(w->lvwLog->topLevelItemCount(), 0) << itemCode.toStdString();
        w->Browser().lvwLog_ItemClick(w->lvwLog->topLevelItem(0));
    }

    // Records the dialogs the window asks for; the second test expects none to be asked.
    ScriptedDialogService dialogs;
};

TEST_F(SummarySheetOnSim, IntervalTrendLogOfADownloadShowsItsSheet)
{
    download();
    Database db(gMain().DataBasePath);
    // Ordered by SeqNo, the first Types 1 row is the log clicked below with item code "G".
    Recordset head = db.OpenRecordset("SELECT * FROM Log_head WHERE Types = 1 ORDER BY SeqNo");
    ASSERT_GT(head.RecordCount(), 0);
    const qint32 seq = head.Fields("SeqNo").toInt();
    const QString names = head.Fields("Names").toString();
    // Trimmed because the sheet shows twenty dashes in place of an empty serial (row 3, column 6).
    const QString serial = head.Fields("SerialNo").toString().trimmed();
    // Gas 1's title as GasNameUnit builds it from name, unit, full scale and point, expected in
    // row 8, column 1.
    const QString title = GasNameUnit(head.Fields("Gas1Name").toString(), head.Fields("Gas1Unit").toString(),
                                      head.Fields("Gas1Full").toFloat(), qint16(head.Fields("Gas1Point").toInt()));
    head.Close();

    clickLog(seq, "G");
    FlexGrid& grid = *w->vfgLog;
    ASSERT_EQ(grid.Rows(), 19);
    ASSERT_EQ(grid.Cols(), 7);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Property");
    EXPECT_EQ(grid.TextMatrix(1, 1), names);
    EXPECT_EQ(grid.TextMatrix(3, 6), serial.isEmpty() ? QString(20, '-') : serial);
    EXPECT_EQ(grid.TextMatrix(6, 0), "Data Count");
    EXPECT_EQ(grid.TextMatrix(8, 1), title);
    EXPECT_FALSE(grid.ColHidden(1));
    EXPECT_EQ(grid.TextMatrix(10, 0), "Max");
    EXPECT_FALSE(grid.TextMatrix(10, 1).isEmpty());
    EXPECT_TRUE(grid.MergeRow(1));
    EXPECT_EQ(grid.CellBackColor(8, 1), 0xE0E0E0);
}

TEST_F(SummarySheetOnSim, SnapshotLeakCheckAndHistoryOfADownloadShowTheirSheets)
{
    download();
    FlexGrid& grid = *w->vfgLog;

    clickFirstLog("e");
    // Row 9 may read either Concentration or STEL, so both are accepted.
    ASSERT_EQ(grid.Rows(), 10);
    ASSERT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.TextMatrix(8, 0), "Gas(FullScale)");
    EXPECT_FALSE(grid.TextMatrix(8, 1).isEmpty());
    EXPECT_TRUE(QStringList({"Concentration", "STEL"}).contains(grid.TextMatrix(9, 0)));
    EXPECT_FALSE(grid.TextMatrix(9, 1).isEmpty());

    clickFirstLog("d");
    ASSERT_EQ(grid.Rows(), 10);
    // Kind "d" gives 3 or 5 columns, and row 9 names PEAK or BASE.
    EXPECT_TRUE(grid.Cols() == 3 || grid.Cols() == 5) << grid.Cols();
    EXPECT_TRUE(QStringList({"PEAK", "BASE"}).contains(grid.TextMatrix(9, 0))) << grid.TextMatrix(9, 0).toStdString();
    EXPECT_FALSE(grid.TextMatrix(9, 1).isEmpty());

    clickFirstLog("H");
    Database db(gMain().DataBasePath);
    const int records = db.OpenRecordset("SELECT * FROM cHistory").RecordCount();
    ASSERT_EQ(grid.Cols(), 4);
    // Seven rows per history record plus the header row, capped at 16: 1 record gives 8 rows, 2
    // give 15, 3 or more give 16.
    ASSERT_EQ(grid.Rows(), records > 2 ? 16 : records * 7 + 1);
    EXPECT_EQ(grid.TextMatrix(0, 0), "DateTime");
    EXPECT_FALSE(grid.TextMatrix(1, 0).isEmpty());
    EXPECT_FALSE(grid.TextMatrix(1, 1).isEmpty());
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

} // namespace
