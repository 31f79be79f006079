// The walk over the setting-change area and the store of its pages.
#include "SettingLogFixture.h"

#include "support/ErrorNumber.h"

namespace {

using namespace SettingPages;

class SettingEventLogs : public SettingLogFixture
{
};

TEST_F(SettingEventLogs, ErasedAreaGivesNoRecord)
{
    clsSettingEvents logs;
    EXPECT_EQ(download(logs), 0);
    EXPECT_EQ(logs.Count(), 0);
    EXPECT_EQ(rows("Select * From Log_Head;"), 0);
}

TEST_F(SettingEventLogs, FirstAndLastPagesAreKeyedByTheirOffsets)
{
    Write(image, 0, change(at(0)));
    Write(image, PageCount - 1, change(at(5)));
    clsSettingEvents logs;
    download(logs);
    ASSERT_EQ(logs.Count(), 2);
    // A record's key is its page's byte offset in the image followed by " L". Page 0 reads 65536
    // and the last page reads 130560, so the two keys differ by (PageCount - 1) * PageSize.
    EXPECT_EQ(logs.Item(1)->Key(), "65536 L");
    EXPECT_EQ(logs.Item(2)->Key(), "130560 L");
    EXPECT_EQ(logs.Item(1)->DataCount(), 1);
    EXPECT_EQ(logs.Item(2)->DataCount(), 1);
    EXPECT_EQ(logs.Item(2)->Event(0).ChangeDate, at(5));
    // Item also finds a record by its key. ModelName carries the "QV-4820" that download gives the
    // collection, as setModelName does in the tests below.
    EXPECT_EQ(logs.Item("130560 L")->ModelName(), "QV-4820");
}

TEST_F(SettingEventLogs, OnlyBothFirstBytesErasedSkipAPage)
{
    // The three pages start FF 00, 00 FF and FF FF. Only the third, with both first bytes 0xFF, is
    // taken as erased, so the walk yields two records.
    image.fill(First, PageSize, 0x00).bytes(First, QByteArray("\xFF\x00", 2));
    image.fill(First + PageSize, PageSize, 0x00).bytes(First + PageSize, QByteArray("\x00\xFF", 2));
    image.fill(First + 2 * PageSize, PageSize, 0x00).bytes(First + 2 * PageSize, QByteArray("\xFF\xFF", 2));
    clsSettingEvents logs;
    download(logs);
    ASSERT_EQ(logs.Count(), 2);
    // Not a date: still a change, at the empty date.
    EXPECT_EQ(logs.Item(1)->Event(0).ChangeDate, VbDate::EmptyDate());
    // The second record is the page at First + PageSize, which shows that the skipped page was the
    // FF FF one.
    EXPECT_EQ(logs.Item(2)->Key(), QString::number(First + PageSize) + " L");
}

TEST_F(SettingEventLogs, MissingImageReadsNothing)
{
    clsSettingEvents logs;
    EXPECT_FALSE(logs.ReadBinaryLog(dir.filePath("none.DAT")));
    EXPECT_EQ(logs.Count(), 0);
}

TEST_F(SettingEventLogs, FirstStoreInsertsTheHeadRowAndTheChange)
{
    // The Pno carries a quote and a trailing NUL. Setting byte 99 of the settings gives the stored
    // hex something to tell it from the page's other blocks.
    Page p = change(at(0), QByteArray("P'1\0", 4));
    p.Settings.byte(99, 3);
    Write(image, 0, p);
    // The bound is one second back, so a store in the same second as this line still passes the
    // Dates check below.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_EQ(download(), 0);

    Recordset h = query("Select * From Log_Head;");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("SeqNo").toInt(), 1);
    // Names and Types 14 mark the head row's kind. UserID, StationID and SerialNo come from the
    // fixture's instrument.
    EXPECT_EQ(h.Fields("Names").toString(), "Setting Events");
    EXPECT_EQ(h.Fields("Types").toInt(), 14);
    EXPECT_EQ(h.Fields("UserID").toString(), "Alice");
    EXPECT_EQ(h.Fields("StationID").toString(), "North");
    EXPECT_EQ(h.Fields("SerialNo").toString(), "SN-0042");
    EXPECT_EQ(h.Fields("Model").toString(), "QV-4820");
    EXPECT_EQ(h.Fields("RomNum").toInt(), 4821);
    EXPECT_EQ(h.Fields("FolderID").toString(), "-----");
    for (const char* zero : {"Interval", "Sampling", "Dcount", "LunchBreak"})
        EXPECT_EQ(h.Fields(zero).toInt(), 0) << zero;
    // LogNo stays null. The channel groups Gas1 to Gas6 get cleared values (name " ", limits
    // -10000, empty MaxDate), while Gas7 is left null.
    EXPECT_TRUE(h.Fields("LogNo").isNull());
    EXPECT_EQ(h.Fields("Gas1Name").toString(), " ");
    EXPECT_DOUBLE_EQ(h.Fields("Gas6Full").toDouble(), -10000);
    EXPECT_DOUBLE_EQ(h.Fields("Gas6AlarmH").toDouble(), -10000);
    EXPECT_EQ(h.Fields("Gas6MaxDate").toDateTime(), VbDate::EmptyDate());
    EXPECT_TRUE(h.Fields("Gas7Name").isNull());

    Recordset e = query("Select * From Setting_Event;");
    ASSERT_EQ(e.RecordCount(), 1);
    EXPECT_EQ(e.Fields("SeqNo").toInt(), 1);
    EXPECT_EQ(e.Fields("RelNo").toInt(), 1);
    EXPECT_EQ(e.Fields("ChangeDate").toDateTime(), at(0));
    // The NUL is padded out to five characters with spaces, and the quote is stored as it is.
    EXPECT_EQ(e.Fields("Pno").toString(), "P'1  ");
    EXPECT_EQ(e.Fields("SettingData").toString(), p.Settings.hex());
    // Dates is the time of the store, not the time of the change.
    EXPECT_GE(e.Fields("Dates").toDateTime(), before);
}

TEST_F(SettingEventLogs, SecondDownloadStoresNothingNew)
{
    for (int i = 0; i < 3; ++i)
        Write(image, i, change(at(i)));
    EXPECT_EQ(download(), 0);
    Recordset e = query("Select SeqNo, ChangeDate From Setting_Event Order By SeqNo;");
    ASSERT_EQ(e.RecordCount(), 3);
    for (int i = 0; i < 3; ++i, e.MoveNext()) {
        EXPECT_EQ(e.Fields("SeqNo").toInt(), i + 1);
        EXPECT_EQ(e.Fields("ChangeDate").toDateTime(), at(i));
    }
    {
        Database db(gMain().DataBasePath);
        // This pushes the head row's Dates back, so the second download can be seen refreshing it.
        db.Execute("Update Log_Head Set Dates=?;", {QDateTime(QDate(2001, 1, 1), QTime(0, 0))});
    }
    // The second download finds all three changes already stored and adds no event row and no head
    // row. The existing head row's Dates still moves to the new store time.
    EXPECT_EQ(download(), 0);
    EXPECT_EQ(rows("Select * From Setting_Event;"), 3);
    EXPECT_EQ(rows("Select * From Log_Head;"), 1);
    EXPECT_GT(query("Select Dates From Log_Head;").Fields("Dates").toDateTime().date().year(), 2001);
}

// A settings upload writes several blocks within one second: each is a change; only a page whose
// time and block are both stored already is a copy.
TEST_F(SettingEventLogs, ChangesOfTheSameSecondStoreEachBlockOnce)
{
    Page a = change(at(0), "AAAAA");
    Page b = change(at(0), "BBBBB");
    // Block b differs from a's. copyOfA keeps a's time and block but has another Pno, and it is
    // still skipped, so Pno takes no part in the copy test.
    b.Settings.byte(99, 1);
    Page copyOfA = change(at(0), "CCCCC");
    Write(image, 0, a);
    Write(image, 1, b);
    Write(image, 2, copyOfA);
    EXPECT_EQ(download(), 0);
    Recordset e = query("Select * From Setting_Event Order By SeqNo;");
    ASSERT_EQ(e.RecordCount(), 2);
    EXPECT_EQ(e.Fields("Pno").toString(), "AAAAA");
    e.MoveNext();
    EXPECT_EQ(e.Fields("Pno").toString(), "BBBBB");
    EXPECT_EQ(e.Fields("SettingData").toString(), b.Settings.hex());

    // A second download finds both blocks stored and adds neither.
    EXPECT_EQ(download(), 0);
    EXPECT_EQ(rows("Select * From Setting_Event;"), 2);
}

TEST_F(SettingEventLogs, AnotherIdentityKeepsItsOwnHeadRow)
{
    Write(image, 0, change(at(0)));
    download();
    // A changed station is a new identity, with its own head row and its own copy of the change.
    instrument.setStationID("South");
    download();
    instrument.setStationID("North");
    // The station is North again but the user differs, so this is a new head row. The next
    // download repeats this identity and adds nothing, giving three head rows and three events.
    instrument.setUserID("O'Neil");
    download();
    download();
    EXPECT_EQ(rows("Select * From Log_Head Where Types=14;"), 3);
    EXPECT_EQ(rows("Select * From Setting_Event;"), 3);
    EXPECT_EQ(rows("Select * From Log_Head Where UserID=?;", {"O'Neil"}), 1);
    // An empty user ID is stored as sixteen dashes, in a fourth head row.
    instrument.setUserID("");
    download();
    EXPECT_EQ(rows("Select * From Log_Head Where UserID=?;", {QString(16, u'-')}), 1);
}

TEST_F(SettingEventLogs, NothingToStoreWritesNothing)
{
    Write(image, 0, change(at(0)));
    Write(image, 1, change(at(1)));
    EXPECT_TRUE(image.save(imagePath()));
    clsSettingEvents logs;
    logs.setModelName("QV-4820");
    ASSERT_TRUE(logs.ReadBinaryLog(imagePath()));
    // With DataCount 0, Update writes nothing, not even the head row.
    logs.Item(1)->setDataCount(0);
    logs.Item(1)->setInstrument(&instrument);
    logs.Item(1)->Update();
    EXPECT_EQ(rows("Select * From Log_Head;"), 0);
    // The session still commits the other record.
    logs.Item(2)->setInstrument(&instrument);
    logs.Item(2)->Update();
    EXPECT_EQ(rows("Select * From Setting_Event;"), 1);
}

TEST_F(SettingEventLogs, WithoutAnInstrumentTheRecordFailsWhole)
{
    Write(image, 0, change(at(0)));
    Write(image, 1, change(at(1)));
    EXPECT_TRUE(image.save(imagePath()));
    clsSettingEvents logs;
    logs.setModelName("QV-4820");
    ASSERT_TRUE(logs.ReadBinaryLog(imagePath()));
    // Update without an instrument raises ObjectNotSet and marks the record with Error(). Nothing
    // of this record is stored.
    EXPECT_EQ(ErrorNumber([&] { logs.Item(1)->Update(); }), VbError::ObjectNotSet);
    EXPECT_TRUE(logs.Item(1)->Error());
    logs.Item(2)->setInstrument(&instrument);
    logs.Item(2)->Update();
    EXPECT_EQ(rows("Select * From Setting_Event;"), 1);
    // The only stored change is the second record's, at(1).
    EXPECT_EQ(query("Select ChangeDate From Setting_Event;").Fields("ChangeDate").toDateTime(), at(1));
}

TEST_F(SettingEventLogs, ASecondWalkAppendsThePageAgainAndTheStoreSkipsIt)
{
    Write(image, 0, change(at(0)));
    EXPECT_TRUE(image.save(imagePath()));
    clsSettingEvents logs;
    ASSERT_TRUE(logs.ReadBinaryLog(imagePath()));
    // Reading the same image again into the same collection adds the page to the record with that
    // key. DataCount becomes 2 while Count stays 1.
    ASSERT_TRUE(logs.ReadBinaryLog(imagePath()));
    ASSERT_EQ(logs.Count(), 1);
    EXPECT_EQ(logs.Item(1)->DataCount(), 2);
    logs.Item(1)->setInstrument(&instrument);
    logs.Item(1)->Update();
    // Update stores the page once, because the second copy has the same time and block as the
    // first.
    EXPECT_EQ(rows("Select * From Setting_Event;"), 1);
}

TEST_F(SettingEventLogs, MissingDataBaseFailsTheStore)
{
    Write(image, 0, change(at(0)));
    EXPECT_TRUE(image.save(imagePath()));
    // With the database file gone, Update throws rather than returning quietly.
    QFile::remove(gMain().DataBasePath);
    clsSettingEvents logs;
    ASSERT_TRUE(logs.ReadBinaryLog(imagePath()));
    logs.Item(1)->setInstrument(&instrument);
    EXPECT_ANY_THROW(logs.Item(1)->Update());
}

} // namespace
