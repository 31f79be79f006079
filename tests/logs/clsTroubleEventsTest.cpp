// The walk over the trouble event area and the store of its pages.
#include "EventLogFixture.h"

#include "common/ResourceTexts.h"

namespace {

class TroubleEventLogs : public EventLogFixture
{
};

TEST_F(TroubleEventLogs, EachUsedPageStoresItsOneEvent)
{
    // Pages 0, 3 and 4 are used, with times 0, 5 and 9 seconds after the header start.
    EventPages::WriteTroublePage(image, 0, EventPages::TroublePage(header(), 0xB1, 0x60));
    EventPages::WriteTroublePage(image, 3, EventPages::TroublePage(header(header().Start.addSecs(5)), 0xBF, 0x62));
    EventPages::WriteTroublePage(image, 4, EventPages::TroublePage(header(header().Start.addSecs(9)), 0xB7, 0x60));
    // A page in the alarm area must not appear among trouble events.
    EventPages::WriteAlarmPage(image, 0, EventPages::AlarmPage(header(), {{0xB0, 1, 1}})); // another area
    int failed = -1;
    // The count returned is the number of events read, and failed receives the number that could
    // not be stored.
    ASSERT_EQ(downloadTroubles(&failed), 3);
    EXPECT_EQ(failed, 0);

    Recordset h = query("Select * From Log_Head;");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("Names").toString(), "Trouble Events");
    // All trouble events share one Log_Head row of type 6 with no log number.
    EXPECT_EQ(h.Fields("Types").toInt(), 6);
    EXPECT_TRUE(h.Fields("LogNo").isNull());
    EXPECT_EQ(h.Fields("FolderID").toString(), "-----");

    Recordset e = query("Select * From Trouble_Event Order By SeqNo;");
    ASSERT_EQ(e.RecordCount(), 3);
    EXPECT_EQ(e.Fields("GasName").toString(), "H2S(10.0ppm)");
    // Code 0x60 is 96, so the stored type is -10000 - 96 = -10096.
    EXPECT_EQ(e.Fields("Alarm_Type").toInt(), -10096);
    e.MoveNext();
    // Gas byte 0xBF less 0xB0 gives gas 15.
    EXPECT_EQ(e.Fields("GasNo").toInt(), 15);
    EXPECT_EQ(e.Fields("GasName").toString(), "Body");
    e.MoveNext();
    // A channel record the header did not fill.
    EXPECT_EQ(e.Fields("GasNo").toInt(), 7);
    EXPECT_EQ(e.Fields("GasName").toString(), "----(---)");
    EXPECT_EQ(e.Fields("GasName10").toString(), "");

    // A second download adds no rows to either table.
    downloadTroubles();
    EXPECT_EQ(rows("Select * From Trouble_Event;"), 3);
    EXPECT_EQ(rows("Select * From Log_Head;"), 1);
}

TEST_F(TroubleEventLogs, ErasedEventRecordStoresNothing)
{
    // Gas and code of 0xFF mark an erased event.
    EventPages::WriteTroublePage(image, 0, EventPages::TroublePage(header(), 0xFF, 0xFF));
    int failed = -1;
    // The erased event still counts as read, yet stores nothing.
    ASSERT_EQ(downloadTroubles(&failed), 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(rows("Select * From Log_Head;"), 0);
    EXPECT_EQ(rows("Select * From Trouble_Event;"), 0);
}

TEST_F(TroubleEventLogs, ReadBackTakesSixGasesWithTheirDefaults)
{
    EventPages::WriteTroublePage(image, 0, EventPages::TroublePage(header(), 0xB0, 0x60));
    downloadTroubles();
    clsTroubleEvent r;
    // Only the first six gases are reloaded, so a value set on gas 6 survives ReLoad.
    r.setGasListInfo(6, 0, "kept");
    r.setSeqNo(1);
    r.setModelName("QV-4820");
    // ReLoad finds the stored record by SeqNo and model name.
    r.ReLoad();
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "Trouble Events");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "SN-0042");
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), "CH4");
    EXPECT_TRUE(r.GasListInfo(0, 10).toBool());
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 19).toFloat(), -10000.0f);
    EXPECT_EQ(r.GasListInfo(0, 22).toString(), "-10000");
    // Gases the page did not fill come back as a single space.
    EXPECT_EQ(r.GasListInfo(5, 0).toString(), " ");
    EXPECT_EQ(r.GasListInfo(6, 0).toString(), "kept");
}

TEST_F(TroubleEventLogs, RefusedPagesAreSkippedAndDebugModeAnnouncesTheInstrument)
{
    gMain().DebugMode = true;
    IntervalPages::Log bad = header();
    bad.SerialNo = "T#1";
    EventPages::WriteTroublePage(image, 0, EventPages::TroublePage(bad, 0xB0, 0x60));
    for (int page = 1; page <= 3; ++page)
        EventPages::WriteTroublePage(image, page, EventPages::TroublePage(header(header().Start.addSecs(page)), 0xB0, 0x60));
    clsTroubleEvents logs;
    // One of the four pages is refused, so three are read and stored.
    ASSERT_EQ(download(logs), 3);
    EXPECT_EQ(logs.Skipped(), 1);
    // The refused page's serial is not added to Known.
    EXPECT_EQ(logs.Known().Count(), 1);
    EXPECT_EQ(logs.MessageString(), GetResString(2001, QStringLiteral("Trouble Events")));
    EXPECT_EQ(rows("Select * From Trouble_Event;"), 3);
}

TEST_F(TroubleEventLogs, MissingImageIsNotRead)
{
    clsTroubleEvents logs;
    EXPECT_FALSE(logs.ReadBinaryLog(dir.filePath("none.DAT")));
    EXPECT_EQ(logs.Count(), 0);
}

} // namespace
