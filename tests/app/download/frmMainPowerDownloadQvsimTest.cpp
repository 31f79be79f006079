#include "DefaultImageSimFixture.h"
#include "logs/browse/BrowseDatasType.h"
#include "logs/leak/clsLeak.h"
#include "logs/power/clsPowerEvent.h"

// Complete Download of the simulator's default image stores the power events once, the Data page
// lists them with the model switch, and a downloaded leak check log loads its power-on period.

namespace {

// The simulated instrument reports the serial number of the default image's logs.
class PowerDownloadOnSim : public DefaultImageSimTest
{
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
    EXPECT_EQ(head.Fields("SerialNo").toString(), "QV0000001");
    EXPECT_EQ(query("Select * From Power_Event;").RecordCount(), 10);
    EXPECT_EQ(query("Select * From Power_Event Where Power_Type <> 0;").RecordCount(), 5);

    w->cmdDown[0]->click();
    EXPECT_EQ(query("Select * From Log_Head Where Types = 7;").RecordCount(), 1);
    EXPECT_EQ(query("Select * From Power_Event;").RecordCount(), 10);

    w->cmdInst[2]->click();
    const QStringList nodes = treeNodes();
    EXPECT_TRUE(nodes.contains("Power Events")) << nodes.join('|').toStdString();

    BrowseDatasType selection;
    selection.setModelName(head.Fields("Model").toString());
    clsPowerEvent& power = selection.Power();
    power.setSeqNo(head.Fields("SeqNo").toInt());
    power.setModelName(selection.ModelName());
    power.ReLoad();
    EXPECT_EQ(power.GasBaseInfo(8).toString(), "QV0000001");
    EXPECT_EQ(power.GasBaseInfo(0).toString(), "Power Events");

    // The peak reading's log: its power-on period holds the peak and the base reading.
    Recordset leak = query("Select SeqNo, Dates From Log_Head Where Types = 13 Order By Dates;");
    ASSERT_EQ(leak.RecordCount(), 2);
    clsLeak& r = selection.Leak();
    r.ClearDatas();
    r.setSeqNo(leak.Fields("SeqNo").toInt());
    r.setModelName(selection.ModelName());
    r.ReLoad();
    const QDate day = leak.Fields("Dates").toDateTime().date();
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), QDateTime(day, QTime(9, 0, 0)));
    EXPECT_EQ(r.GasBaseInfo(5).toDateTime(), QDateTime(day, QTime(17, 0, 0)));
    ASSERT_EQ(r.LeakCount(), 2);
    EXPECT_EQ(r.GasMode(0), "PEAK");
    EXPECT_EQ(r.GasMode(1), "BASE");
}

TEST_F(PowerDownloadOnSim, WithoutTheModelSwitchThePowerLoaderStoresSilently)
{
    connect();
    w->cmdDown[0]->click();
    for (const QString& l : logLines())
        EXPECT_FALSE(l.contains("Power Events")) << l.toStdString();
    EXPECT_EQ(query("Select * From Power_Event;").RecordCount(), 10);
}
