/*
 * Runs a complete download from the simulator's default image into a fresh database, then checks
 * what was stored with SQL counts. It also checks that the Data page tree shows the power events,
 * and that the power event and leak check logs load back through a BrowseDatasType selection.
 * query opens the database at gMain().DataBasePath anew on each call, so each count reads what is
 * in the file at that moment. A second click of the same download button shows that the power
 * events are not stored twice.
 */
#include <QDir>
#include <QPushButton>
#include <QTreeWidget>

#include "MainWindowSimFixture.h"
#include "common/modSchema.h"
#include "link/LinkClock.h"
#include "logs/browse/BrowseDatasType.h"
#include "logs/leak/clsLeak.h"
#include "logs/power/clsPowerEvent.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "qvsim/DefaultImage.h"

// Complete Download of the simulator's default image stores the power events once, the Data page
// lists them with the model switch, and a downloaded leak check log loads its power-on period.

namespace {

class PowerDownloadOnSim : public MainWindowSimTest
{
protected:
    PowerDownloadOnSim() : MainWindowSimTest(60000) {}

    void SetUp() override
    {
        MainWindowSimTest::SetUp();
        // A new, empty database for each test, so the row counts start from zero.
        useNewDataBase();
        engine.image() = DefaultImage();
        // The instrument whose logs the default image holds.
        engine.profile().set("IN,R,", "QV0001");
    }
    // Opens a Database for the single query; values binds any parameters.
    Recordset query(const QString& sql, const QVariantList& values = {})
    {
        Database db(gMain().DataBasePath);
        return db.OpenRecordset(sql, values);
    }
    // Walks the tree depth first, each parent before its children, so nodes at any depth are found
    // by name.
    static void collect(QTreeWidgetItem* item, QStringList& out)
    {
        out << item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            collect(item->child(i), out);
    }
};

} // namespace

TEST_F(PowerDownloadOnSim, CompleteDownloadStoresPowerEventsOnceAndALeakCheckLogLoadsItsPeriod)
{
    gMain().ModelSwitch = true;
    connect();
    w->cmdDown[0]->click();
    const QStringList lines = logLines();
    EXPECT_TRUE(lines.contains("QV-4820 Power Events Download Complete.")) << lines.join('|').toStdString();
    Recordset head = query("Select * From Log_Head Where Types = 7;");
    ASSERT_EQ(head.RecordCount(), 1);
    EXPECT_EQ(head.Fields("SerialNo").toString(), "QV0001");
    EXPECT_EQ(query("Select * From Power_Event;").RecordCount(), 10);
    // Of the ten stored events, five carry a nonzero Power_Type.
    EXPECT_EQ(query("Select * From Power_Event Where Power_Type <> 0;").RecordCount(), 5);

    // A second complete download of the same image leaves one head row and ten events.
    w->cmdDown[0]->click();
    EXPECT_EQ(query("Select * From Log_Head Where Types = 7;").RecordCount(), 1);
    EXPECT_EQ(query("Select * From Power_Event;").RecordCount(), 10);

    w->cmdInst[2]->click();
    QStringList nodes;
    for (int i = 0; i < w->tvwLog->topLevelItemCount(); ++i)
        collect(w->tvwLog->topLevelItem(i), nodes);
    EXPECT_TRUE(nodes.contains("Power Events")) << nodes.join('|').toStdString();

    // Loads the stored log as the Data page would: the model from the head row, then the sequence
    // number, then ReLoad.
    BrowseDatasType selection;
    selection.setModelName(head.Fields("Model").toString());
    clsPowerEvent& power = selection.Power();
    power.setSeqNo(head.Fields("SeqNo").toInt());
    power.setModelName(selection.ModelName());
    power.ReLoad();
    // Index 8 of the base information holds the serial number and index 0 the log's name.
    EXPECT_EQ(power.GasBaseInfo(8).toString(), "QV0001");
    EXPECT_EQ(power.GasBaseInfo(0).toString(), "Power Events");

    // The peak reading's log: its power-on period holds the peak and the base reading.
    Recordset leak = query("Select SeqNo, Dates From Log_Head Where Types = 13 Order By Dates;");
    // Sorted by Dates, the first record read is the earlier of the two leak check logs.
    ASSERT_EQ(leak.RecordCount(), 2);
    clsLeak& r = selection.Leak();
    r.ClearDatas();
    r.setSeqNo(leak.Fields("SeqNo").toInt());
    r.setModelName(selection.ModelName());
    r.ReLoad();
    const QDate day = leak.Fields("Dates").toDateTime().date();
    // The power-on period runs from 9:00 to 17:00 on that log's day.
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), QDateTime(day, QTime(9, 0, 0)));
    EXPECT_EQ(r.GasBaseInfo(5).toDateTime(), QDateTime(day, QTime(17, 0, 0)));
    ASSERT_EQ(r.LeakCount(), 2);
    EXPECT_EQ(r.GasMode(0), "PEAK");
    EXPECT_EQ(r.GasMode(1), "BASE");
}

// Without the model switch the events are still stored, ten of them, but no log line names them.
TEST_F(PowerDownloadOnSim, WithoutTheModelSwitchThePowerLoaderStoresSilently)
{
    connect();
    w->cmdDown[0]->click();
    for (const QString& l : logLines())
        EXPECT_FALSE(l.contains("Power Events")) << l.toStdString();
    EXPECT_EQ(query("Select * From Power_Event;").RecordCount(), 10);
}
