/*
 * Downloads interval logs from a memory image into the database and checks what Update stores.
 * That covers the Log_Head row with its per-gas columns, one Interval_Event row per event time,
 * keys that continue from the largest stored ones, and no second copy of a log already stored.
 * Other tests take away the trend file or the instrument, or fill the disk, and check that the
 * log's store then fails and leaves both tables empty. The fixture supplies the image, the
 * instrument and the download, read and rows helpers.
 */
#include "IntervalLogFixture.h"

#include "platform/Recordset.h"
#include "platform/VbError.h"
#include "support/FullFolder.h"

using namespace IntervalPages;

namespace {

constexpr qint32 Area = 0xA0000;
const QDateTime Start(QDate(2021, 3, 15), QTime(14, 5, 9));

class IntervalStoreTest : public IntervalLogFixture
{
protected:
    Recordset head(const QString& where = "1=1", const QVariantList& values = {})
    {
        // The where text is joined into the query and its values are passed alongside it. Rows
        // come back ordered by SeqNo.
        Database db(gMain().DataBasePath);
        return db.OpenRecordset("Select * From Log_Head Where " + where + " Order By SeqNo;", values);
    }
    Recordset events()
    {
        Database db(gMain().DataBasePath);
        return db.OpenRecordset("Select * From Interval_Event Order By SeqNo;");
    }
};

TEST_F(IntervalStoreTest, StoresTheHeadRowAndTheEventRows)
{
    Log log;
    // An apostrophe in the user ID checks that the text reaches the row intact.
    log.UserID = "O'NEIL";
    RingWriter ring(image, Area);
    WriteLog(ring, log,
             {SampleRun(0x0064, 0, 3), Event(0, 0, 7), Event(0, 1, 8),
              Event(5, 2, 140, QByteArray("remark text 0001"))},
             Start.addSecs(3600));
    ASSERT_EQ(download(), 1);

    Recordset h = head();
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("SeqNo").toInt(), 1);
    EXPECT_EQ(h.Fields("Names").toString(), "iv15140509_ABC123");
    EXPECT_EQ(h.Fields("Dates").toDateTime(), Start);
    EXPECT_EQ(h.Fields("Last").toDateTime(), Start.addSecs(3600));
    EXPECT_EQ(h.Fields("UserID").toString(), "O'NEIL");
    // Fields the log does not fill get the same 16-dash placeholder that a new record reads.
    EXPECT_EQ(h.Fields("StationID").toString(), QString(16, '-'));
    EXPECT_EQ(h.Fields("SerialNo").toString(), "ABC123");
    EXPECT_EQ(h.Fields("Types").toInt(), 1);
    EXPECT_EQ(h.Fields("RomNum").toInt(), 4821);
    EXPECT_EQ(h.Fields("Interval").toInt(), 10);
    // FolderID comes from the start date, March 2021.
    EXPECT_EQ(h.Fields("FolderID").toString(), "03/21");
    // Dcount counts three samples plus two event rows.
    EXPECT_EQ(h.Fields("Dcount").toInt(), 3 + 2);
    EXPECT_EQ(h.Fields("Model").toString(), "QV-4820");
    EXPECT_EQ(h.Fields("Gas1Name").toString(), "CH4");
    EXPECT_EQ(h.Fields("Gas1Name10").toString(), "CH4");
    EXPECT_DOUBLE_EQ(h.Fields("Gas1Full").toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(h.Fields("Gas1Desit").toDouble(), 0.1);
    EXPECT_TRUE(h.Fields("Gas1Enable").toBool());
    EXPECT_EQ(h.Fields("Gas1Unit").toString(), "%LEL");
    // A disabled gas stores a single space as its name and -10000 for its numbers.
    EXPECT_EQ(h.Fields("Gas2Name").toString(), " ");
    EXPECT_FALSE(h.Fields("Gas2Enable").toBool());
    EXPECT_DOUBLE_EQ(h.Fields("Gas2Full").toDouble(), -10000.0);
    EXPECT_EQ(h.Fields("Gas2MaxDate").toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(h.Fields("Gas7Name").toString(), "Temperature");
    EXPECT_DOUBLE_EQ(h.Fields("Gas7Desit").toDouble(), 0.1);

    Recordset e = events();
    // Three events make two rows. The events on channels 0 and 1 at the same time share the first
    // row, and the remark event has the second.
    ASSERT_EQ(e.RecordCount(), 2);
    EXPECT_EQ(e.Fields("SeqNo").toInt(), 1);
    EXPECT_EQ(e.Fields("RelNo").toInt(), 1);
    // The event time is Start + 30, and BaseDate ties the row to its log's start.
    EXPECT_EQ(e.Fields("Datetimes").toDateTime(), Start.addSecs(30));
    EXPECT_EQ(e.Fields("BaseDate").toDateTime(), Start);
    EXPECT_EQ(e.Fields("Gas1Event").toInt(), -10007);
    EXPECT_EQ(e.Fields("Gas2Event").toInt(), -10008);
    EXPECT_EQ(e.Fields("Gas3Event").toInt(), -10000);
    EXPECT_EQ(e.Fields("CommonData").toString(), "");
    EXPECT_FALSE(e.Fields("CommonData").isNull());  // the empty text, which readers of the file rely on
    e.MoveNext();
    EXPECT_EQ(e.Fields("Gas3Event").toInt(), -10140);
    EXPECT_EQ(e.Fields("CommonData").toString(), "remark text 0001");
}

TEST_F(IntervalStoreTest, ASecondDownloadStoresNothingNew)
{
    Log log, bar;
    // A different channel code and interval make the second log another kind with the same start,
    // stored under Types 9.
    bar.Channels[0].Code = 0x42;
    bar.Interval = 45;
    RingWriter ring(image, Area);
    WriteLog(ring, log, {SampleRun(1, 0, 1), Event(0, 0, 3)}, Start.addSecs(10));
    WriteLog(ring.nextPage(), bar, {SampleRun(1, 0, 1)}, Start.addSecs(45)); // same start, other kind
    ASSERT_EQ(download(), 2);
    EXPECT_EQ(rows("Select * From Log_Head Where Types=1;"), 1);
    EXPECT_EQ(rows("Select * From Log_Head Where Types=9;"), 1);
    EXPECT_EQ(rows("Select * From Interval_Event;"), 1);
    // The second download still reads both logs but stores no new rows, so an already stored log
    // is recognised and skipped.
    ASSERT_EQ(download(), 2);
    EXPECT_EQ(rows("Select * From Log_Head;"), 2);
    EXPECT_EQ(rows("Select * From Interval_Event;"), 1);
}

TEST_F(IntervalStoreTest, NewKeysFollowTheLargestStoredOnes)
{
    {
        Database db(gMain().DataBasePath);
        // Keys start after the largest stored ones: head 7 becomes 8 and event 3 becomes 4, and
        // the new event's RelNo points at head 8.
        db.Execute("Insert Into Log_Head(SeqNo, Types) Values (7, 2);");
        db.Execute("Insert Into Interval_Event(SeqNo, RelNo) Values (3, 99);");
    }
    RingWriter ring(image, Area);
    WriteLog(ring, Log{}, {SampleRun(1, 0, 1), Event(0, 0, 3)}, Start.addSecs(10));
    download();
    EXPECT_EQ(rows("Select * From Log_Head Where SeqNo=8 And Types=1;"), 1);
    EXPECT_EQ(rows("Select * From Interval_Event Where SeqNo=4 And RelNo=8;"), 1);
}

TEST_F(IntervalStoreTest, LogWithoutDataIsStoredWithNoSamples)
{
    RingWriter ring(image, Area);
    // A log with no records still gets its head row, with Dcount 0.
    WriteLog(ring, Log{}, {}, Start.addSecs(10));
    ASSERT_EQ(download(), 1);
    Recordset h = head();
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("Dcount").toInt(), 0);
}

TEST_F(IntervalStoreTest, AMissingTrendFileIsAnErrorAndStoresNothing)
{
    RingWriter ring(image, Area);
    WriteLog(ring, Log{}, {SampleRun(1, 0, 1)}, Start.addSecs(10));
    clsIntervals logs;
    ASSERT_TRUE(read(logs));
    auto r = logs.Item(1);
    // With the trend file removed after the read, Update sets Error instead of throwing. Its
    // reason names the file and carries the system's message, and nothing is stored.
    ASSERT_TRUE(QFile::remove(r->TrendFilePath()));
    r->setInstrument(&instrument);
    r->Update();
    EXPECT_TRUE(r->Error());
    EXPECT_TRUE(r->FailReason().contains(r->TrendFilePath())) << r->FailReason().toStdString();
    EXPECT_TRUE(r->FailReason().contains("No such file")) << r->FailReason().toStdString();
    EXPECT_EQ(rows("Select * From Log_Head;"), 0);
}

TEST_F(IntervalStoreTest, ATrendFileTheDiskRefusedFailsItsLogsStoreUntilThereIsRoom)
{
    FullFolder trendRoot;
    gMain().TrendDataFolder = trendRoot.path();
    RingWriter ring(image, Area);
    WriteLog(ring, Log{}, {SampleRun(1, 0, 200), Event(0, 0, 7)}, Start.addSecs(10));
    // Once the folder is filled, the test skips unless the folder is a mount or refuses writes,
    // since otherwise nothing would fail.
    trendRoot.fill(0);
    if (!trendRoot.mounted() && !trendRoot.refuses())
        GTEST_SKIP() << "this machine has no way to refuse a write here";
    {
        clsIntervals logs;
        read(logs); // a folder that cannot be made fails the whole walk, a file its own log
        for (qint32 i = 1; i <= logs.Count(); ++i) {
            auto r = logs.Item(i);
            // Each log read while the disk refused its file carries a TrendFailure. Update then
            // throws a VbError whose description is that same text.
            EXPECT_FALSE(r->TrendFailure().isEmpty());
            r->setInstrument(&instrument);
            try {
                r->Update();
                ADD_FAILURE() << "a log without its samples was stored";
            } catch (const VbError& e) {
                EXPECT_EQ(e.Description(), r->TrendFailure());
            }
        }
    }
    EXPECT_EQ(rows("Select * From Log_Head;"), 0);
    EXPECT_EQ(rows("Select * From Interval_Event;"), 0);

    // Once the folder has room again, a new download stores the head row and the event row.
    trendRoot.empty();
    ASSERT_EQ(download(), 1);
    EXPECT_EQ(rows("Select * From Log_Head;"), 1);
    EXPECT_EQ(rows("Select * From Interval_Event;"), 1);
}

TEST_F(IntervalStoreTest, StoreNeedsTheInstrument)
{
    RingWriter ring(image, Area);
    WriteLog(ring, Log{}, {SampleRun(1, 0, 1)}, Start.addSecs(10));
    clsIntervals logs;
    ASSERT_TRUE(read(logs));
    // Without setInstrument, Update throws ObjectNotSet and no row is written.
    try {
        logs.Item(1)->Update();
        FAIL() << "stored without an instrument";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), VbError::ObjectNotSet);
    }
    EXPECT_EQ(rows("Select * From Log_Head;"), 0);
}

TEST_F(IntervalStoreTest, EmptyModelNameIsNotPartOfTheDuplicateTest)
{
    RingWriter ring(image, Area);
    WriteLog(ring, Log{}, {SampleRun(1, 0, 1)}, Start.addSecs(10));
    ASSERT_EQ(download(), 1);
    clsIntervals logs;
    ASSERT_TRUE(read(logs));
    auto r = logs.Item(1);
    // With the model name empty, the duplicate check still finds the stored row, so Update stores
    // nothing new and reports no error.
    r->setModelName("");
    r->setInstrument(&instrument);
    r->Update();
    EXPECT_FALSE(r->Error());
    EXPECT_EQ(rows("Select * From Log_Head;"), 1);
}

} // namespace
