// The walk over the alarm event area and the store of its pages.
#include "EventLogFixture.h"

#include "common/ResourceTexts.h"
#include "logs/browse/BrowseDatasType.h"

namespace {

using EventPages::AlarmEventRecord;

// The empty class only gives these tests their suite name. Each test writes pages into the
// fixture's image and reads them back through clsAlarmEvents.
class AlarmEventLogs : public EventLogFixture
{
};

TEST_F(AlarmEventLogs, ErasedAreaGivesNoRecord)
{
    clsAlarmEvents logs;
    // An image with nothing written yields no page records, so nothing reaches Log_Head either.
    EXPECT_EQ(download(logs), 0);
    EXPECT_EQ(rows("Select * From Log_Head;"), 0);
}

TEST_F(AlarmEventLogs, EveryUsedPageOfTheAreaIsARecordUnderItsOffset)
{
    // Page n of the area is a record whose key is its byte offset in decimal, AlarmArea + n * 256,
    // followed by " L".
    EventPages::WriteAlarmPage(image, 0, EventPages::AlarmPage(header(), {{0xB0, 1, 10}}));
    EventPages::WriteAlarmPage(image, 255, EventPages::AlarmPage(header(), {{0xB0, 2, 20}}));
    // The two raw byte pairs at pages 3 and 4 carry no page mark, so neither becomes a record. The
    // trouble page lies in another area and is not walked here.
    image.bytes(EventPages::AlarmArea + 3 * 256, QByteArray("\xEE\x00", 2));  // no mark
    image.bytes(EventPages::AlarmArea + 4 * 256, QByteArray("\x00\xEE", 2));
    EventPages::WriteTroublePage(image, 0, EventPages::TroublePage(header(), 0xB0, 1)); // another area
    clsAlarmEvents logs;
    ASSERT_EQ(download(logs), 2);
    // Page 0 gives 393216, and page 255 gives 393216 + 255 * 256 = 458496, which is 0x6FF00, so
    // items follow the offset order.
    EXPECT_EQ(logs.Item(1)->Key(), "393216 L");
    EXPECT_EQ(logs.Item(2)->Key(), QString::number(0x6FF00) + " L");
    // Items are found by 1-based index or by key. Index 0 and an unknown key both give nullptr.
    EXPECT_EQ(logs.Item("393216 L"), logs.Item(1));
    EXPECT_EQ(logs.Item(0), nullptr);
    EXPECT_EQ(logs.Item("1 L"), nullptr);
}

TEST_F(AlarmEventLogs, EventListEndsAtTheEndMarkOrWhereNoRecordIsLeft)
{
    // The four bytes appended after the end mark would form another event if they were read, so
    // the count of 1 shows that reading stopped at the mark.
    QByteArray stopped = EventPages::AlarmPage(header(), {{0xB0, 1, 10}});
    stopped.append(QByteArray("\xB0\x02\x00\x14", 4)); // after the end mark: not read
    EventPages::WriteAlarmPage(image, 0, stopped);
    // An empty event list still makes a record, with no data.
    EventPages::WriteAlarmPage(image, 1, EventPages::AlarmPage(header(), {}));
    // A full page leaves two bytes that are no event; the next page is read all the same.
    IntervalPages::Log six = header(header().Start.addSecs(60));
    // Four more channels on the header make exactly ten events fill one page, as the assertion
    // below checks.
    for (quint8 c = 0x04; c <= 0x07; ++c)
        six.Channels << channel(c, "CO");
    QList<AlarmEventRecord> ten;
    for (int i = 0; i < 10; ++i)
        ten << AlarmEventRecord{quint8(0xB0 + i % 6), quint8(1 + i / 6), quint16(i)};
    ASSERT_EQ(EventPages::AlarmEventsPerPage(six), 10);
    // This full page has no room left for another event, so its list ends there rather than at a
    // mark.
    EventPages::WriteAlarmPage(image, 2, EventPages::AlarmPage(six, ten, false));
    EventPages::WriteAlarmPage(image, 3, EventPages::AlarmPage(header(header().Start.addSecs(120)), {{0xB1, 2, 5}}));

    clsAlarmEvents logs;
    ASSERT_EQ(download(logs), 4);
    EXPECT_EQ(logs.Item(1)->DataCount(), 1);
    EXPECT_EQ(logs.Item(2)->DataCount(), 0);
    EXPECT_EQ(logs.Item(3)->DataCount(), 10);
    EXPECT_EQ(logs.Item(4)->DataCount(), 1);
    EXPECT_EQ(logs.Skipped(), 0);
    // The stored event rows are the sum of the four data counts: 1 + 0 + 10 + 1 = 12.
    EXPECT_EQ(rows("Select * From Alarm_Event;"), 12);
}

TEST_F(AlarmEventLogs, PageWithARejectedSerialIsNeitherKeptNorStored)
{
    // The '#' in this serial gets the page rejected. It is counted in Skipped, is not listed, and
    // writes no head row, while the next page keeps its own offset key.
    IntervalPages::Log bad = header();
    bad.SerialNo = "AB#12";
    EventPages::WriteAlarmPage(image, 0, EventPages::AlarmPage(bad, {{0xB0, 1, 10}}));
    EventPages::WriteAlarmPage(image, 1, EventPages::AlarmPage(header(), {{0xB0, 1, 10}}));
    clsAlarmEvents logs;
    ASSERT_EQ(download(logs), 1);
    EXPECT_EQ(logs.Skipped(), 1);
    EXPECT_EQ(logs.Item(1)->Key(), QString::number(EventPages::AlarmArea + 256) + " L");
    EXPECT_EQ(rows("Select * From Log_Head;"), 1);
}

TEST_F(AlarmEventLogs, DebugModeAnnouncesEachInstrumentOnce)
{
    for (int page = 0; page < 10; ++page)
        EventPages::WriteAlarmPage(image, page, EventPages::AlarmPage(header(), {}));
    {
        clsAlarmEvents logs;
        download(logs);
        // Without debug mode, no message is collected.
        EXPECT_TRUE(logs.MessageString().isEmpty());
    }
    gMain().DebugMode = true;
    clsAlarmEvents logs;
    download(logs);
    // In debug mode the ten pages with one header share one known instrument, so the message is
    // the single resource text for this kind.
    EXPECT_EQ(logs.Known().Count(), 1);
    EXPECT_EQ(logs.MessageString(), GetResString(2001, QStringLiteral("Alarm Events")));
    // Clear empties both the items and the known instruments.
    logs.Clear();
    EXPECT_EQ(logs.Count(), 0);
    EXPECT_EQ(logs.Known().Count(), 0);
}

TEST_F(AlarmEventLogs, FirstPageInsertsTheHeadRowWithPointsAndRangeFlags)
{
    EventPages::WriteAlarmPage(image, 0,
                               EventPages::AlarmPage(header(), {{0xB0, 1, 10},       // CH4 WARNING 10
                                                                {0xB1, 2, 0x8005},   // H2S ALARM 50, second range
                                                                {0xB1, 3, 0x0064},   // H2S ALARM H 10.0
                                                                {0xB3, 4, 7},        // STEL on a channel not in use
                                                                {0xBF, 0x61, 0}}));  // body
    // The head row's RomNum comes from the fixture's instrument, not from the page.
    instrument.setRomNumber(4821);
    // Dates is stamped at store time, so a margin of one second absorbs the clock tick between
    // this stamp and the store.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_EQ(downloadAlarms(), 1);

    Recordset h = query("Select * From Log_Head;");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("SeqNo").toInt(), 1);
    EXPECT_EQ(h.Fields("Names").toString(), "Alarm Events");
    // Alarm event logs are head rows of Types 5.
    EXPECT_EQ(h.Fields("Types").toInt(), 5);
    EXPECT_EQ(h.Fields("FolderID").toString(), "-----");
    EXPECT_EQ(h.Fields("LogNo").toInt(), 3);
    EXPECT_EQ(h.Fields("RomNum").toInt(), 4821);
    EXPECT_EQ(h.Fields("UserID").toString(), "Alice");
    EXPECT_EQ(h.Fields("StationID").toString(), "North");
    EXPECT_EQ(h.Fields("SerialNo").toString(), "SN-0042");
    EXPECT_EQ(h.Fields("Model").toString(), "QV-4820");
    EXPECT_EQ(h.Fields("Interval").toInt(), 60);
    EXPECT_GE(h.Fields("Dates").toDateTime(), before);
    EXPECT_EQ(h.Fields("Gas1Name").toString(), "CH4");
    EXPECT_EQ(h.Fields("Gas1Name10").toString(), "CH4");
    EXPECT_DOUBLE_EQ(h.Fields("Gas1Warning").toDouble(), 10.0);
    // A threshold that no event set keeps the cleared -10000.
    EXPECT_DOUBLE_EQ(h.Fields("Gas1Alarm").toDouble(), -10000.0);
    EXPECT_DOUBLE_EQ(h.Fields("Gas1Full").toDouble(), 100.0);
    EXPECT_EQ(h.Fields("Gas1LoFlag").toInt(), 0);
    EXPECT_DOUBLE_EQ(h.Fields("Gas2Alarm").toDouble(), 50.0);
    // The raw 0x0064 is 100, and scaling it by the channel's resolution of 0.1 gives 10.0.
    EXPECT_DOUBLE_EQ(h.Fields("Gas2AlarmH").toDouble(), 10.0);
    EXPECT_EQ(h.Fields("Gas2LoFlag").toInt(), 2);
    EXPECT_DOUBLE_EQ(h.Fields("Gas2Desit").toDouble(), 0.1);
    EXPECT_EQ(h.Fields("Gas1AlarmH").toDouble(), 0.0);
    // A channel absent from the header keeps the kind's cleared values; its event still set a point.
    EXPECT_EQ(h.Fields("Gas4Name").toString(), " ");
    EXPECT_DOUBLE_EQ(h.Fields("Gas4Full").toDouble(), -10000.0);
    // For the channel not in use, the expected point is the raw 7 times the cleared -10000, which
    // is -70000.
    EXPECT_DOUBLE_EQ(h.Fields("Gas4Stel").toDouble(), -10000.0 * 7);
    EXPECT_EQ(h.Fields("Gas4Enable").toInt(), 0);
    EXPECT_EQ(h.Fields("Gas4MaxDate").toDateTime(), VbDate::EmptyDate());
    // Groups 7 and 8 hold the new record's zeros.
    EXPECT_DOUBLE_EQ(h.Fields("Gas7Full").toDouble(), 0.0);
    EXPECT_EQ(h.Fields("Gas8LoFlag").toInt(), 0);
    // Unused groups 7 and 8 keep the new record's zero date, while the unused channel above has
    // EmptyDate.
    EXPECT_EQ(h.Fields("Gas7MaxDate").toDateTime(), VbDate::Zero());
    // Second-range columns are not written.
    EXPECT_TRUE(h.Fields("Gas1Full_l").isNull());
    EXPECT_TRUE(h.Fields("Gas1Unit_l").isNull());

    Recordset e = query("Select * From Alarm_Event Order By SeqNo;");
    ASSERT_EQ(e.RecordCount(), 5);
    // Each event row links to its head row through RelNo, here SeqNo 1.
    EXPECT_EQ(e.Fields("RelNo").toInt(), 1);
    EXPECT_EQ(e.Fields("GasNo").toInt(), 0);
    // GasName adds the full scale and the unit to the channel name, while GasName10 keeps only the
    // bare name.
    EXPECT_EQ(e.Fields("GasName").toString(), "CH4(100%LEL)");
    EXPECT_EQ(e.Fields("GasName10").toString(), "CH4");
    // Alarm_Type is -10000 minus the event's second byte. So 1 gives -10001, and 0x61 gives -10097
    // further down.
    EXPECT_EQ(e.Fields("Alarm_Type").toInt(), -10001);
    EXPECT_EQ(e.Fields("Dates").toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9)));
    e.MoveNext();
    EXPECT_EQ(e.Fields("GasName").toString(), "H2S(10.0ppm)");
    e.MoveLast();
    // The body event is stored under GasNo 15 with the name Body, not under a channel's name.
    EXPECT_EQ(e.Fields("GasNo").toInt(), 15);
    EXPECT_EQ(e.Fields("GasName").toString(), "Body");
    EXPECT_EQ(e.Fields("GasName10").toString(), "Body");
    EXPECT_EQ(e.Fields("Alarm_Type").toInt(), -10097);
}

TEST_F(AlarmEventLogs, DuplicatesAreStoredOnceAndASecondDownloadOnlyRefreshesTheHeadRow)
{
    // Four events on two pages of one identity give three event rows, and both pages share a
    // single head row.
    EventPages::WriteAlarmPage(image, 0, EventPages::AlarmPage(header(), {{0xB1, 2, 5}, {0xB1, 2, 6}}));
    EventPages::WriteAlarmPage(image, 1,
                               EventPages::AlarmPage(header(header().Start.addSecs(60)), {{0xB1, 2, 5}, {0xB0, 1, 1}}));
    // An empty page stores nothing, not even its head row.
    IntervalPages::Log other = header();
    other.SerialNo = "EMPTY-1";
    EventPages::WriteAlarmPage(image, 2, EventPages::AlarmPage(other, {}));
    // The count covers all three pages, including the empty one, although only two of them store
    // anything.
    EXPECT_EQ(downloadAlarms(), 3);
    EXPECT_EQ(rows("Select * From Log_Head;"), 1);
    EXPECT_EQ(rows("Select * From Alarm_Event;"), 3);
    {
        Database db(gMain().DataBasePath);
        // Backdating the head row shows whether the second download touches it.
        db.Execute("Update Log_Head Set Dates=?;", {QDateTime(QDate(2020, 1, 1), QTime(0, 0))});
    }
    // The second download adds no rows, but it moves Dates past 2020 again.
    EXPECT_EQ(downloadAlarms(), 3);
    EXPECT_EQ(rows("Select * From Log_Head;"), 1);
    EXPECT_EQ(rows("Select * From Alarm_Event;"), 3);
    EXPECT_GT(query("Select Dates From Log_Head;").Fields(0).toDateTime().date().year(), 2020);
}

TEST_F(AlarmEventLogs, IdentitiesApartByStationGetHeadRowsOfTheirOwn)
{
    // A different StationID gives a head row of its own. The apostrophe in the UserID must pass
    // through the inserts and queries unchanged.
    IntervalPages::Log south = header();
    south.StationID = "South";
    IntervalPages::Log hara = header();
    hara.UserID = "O'Hara";
    EventPages::WriteAlarmPage(image, 0, EventPages::AlarmPage(header(), {{0xB0, 1, 1}}));
    EventPages::WriteAlarmPage(image, 1, EventPages::AlarmPage(south, {{0xB0, 1, 1}}));
    EventPages::WriteAlarmPage(image, 2, EventPages::AlarmPage(hara, {{0xB0, 1, 1}}));
    // Both O'Hara pages share one head row, so their two events carry the same RelNo.
    EventPages::WriteAlarmPage(image, 3, EventPages::AlarmPage(hara, {{0xB0, 2, 1}}));
    downloadAlarms();
    EXPECT_EQ(rows("Select * From Log_Head Where Types=5;"), 3);
    const qint32 haraRow = query("Select SeqNo From Log_Head Where UserID=?;", {"O'Hara"}).Fields(0).toInt();
    EXPECT_EQ(rows("Select * From Alarm_Event Where RelNo=?;", {haraRow}), 2);
    // Downloading again finds every event already stored and keeps the count at four.
    downloadAlarms();
    EXPECT_EQ(rows("Select * From Alarm_Event;"), 4);
}

TEST_F(AlarmEventLogs, RecordWithoutInstrumentFailsAndWritesNothing)
{
    EventPages::WriteAlarmPage(image, 0, EventPages::AlarmPage(header(), {{0xB0, 1, 1}}));
    // The record is read straight from the saved image and is never given an instrument.
    ASSERT_TRUE(image.save(imagePath()));
    clsAlarmEvents logs;
    ASSERT_TRUE(logs.ReadBinaryLog(imagePath()));
    // Update throws VbError and sets the record's Error flag, and both tables stay empty.
    EXPECT_THROW(logs.Item(1)->Update(), VbError);
    EXPECT_TRUE(logs.Item(1)->Error());
    EXPECT_EQ(rows("Select * From Log_Head;"), 0);
    EXPECT_EQ(rows("Select * From Alarm_Event;"), 0);
}

TEST_F(AlarmEventLogs, ReadBackGivesTheStoredHeadRow)
{
    EventPages::WriteAlarmPage(image, 0, EventPages::AlarmPage(header(), {{0xB1, 2, 0x8005}}));
    downloadAlarms();
    // A fresh record is filled only from the stored row that matches its SeqNo and model.
    clsAlarmEvent r;
    r.setGasListInfo(7, 0, "kept"); // gases beyond the row's are read, record 8 never
    r.Channel(8).Name = "ninth";
    r.setSeqNo(1);
    r.setModelName("QV-4820");
    r.ReLoad();
    // GasBaseInfo indexes 0, 6, 7, 8, 9 and 10 give the row's Names, UserID, StationID, SerialNo,
    // FolderID and Interval.
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "Alarm Events");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "SN-0042");
    EXPECT_EQ(r.GasBaseInfo(7).toString(), "North");
    EXPECT_EQ(r.GasBaseInfo(6).toString(), "Alice");
    EXPECT_EQ(r.GasBaseInfo(9).toString(), "-----");
    EXPECT_EQ(r.GasBaseInfo(10).toInt(), 60);
    EXPECT_EQ(r.GasListInfo(1, 0).toString(), "H2S");
    // Gas index 1 is the H2S channel: 12 is its alarm, 17 its LoFlag and 4 its unit.
    EXPECT_FLOAT_EQ(r.GasListInfo(1, 12).toFloat(), 50.0f);
    EXPECT_EQ(r.GasListInfo(1, 17).toInt(), 2);
    EXPECT_EQ(r.GasListInfo(1, 4).toString(), "ppm");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 14).toFloat(), -10000.0f);
    // Second-range columns are Null: the read-back defaults.
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 19).toFloat(), -10000.0f);
    EXPECT_EQ(r.GasListInfo(0, 21).toInt(), -10000);
    EXPECT_EQ(r.GasListInfo(0, 22).toString(), "-10000");
    // The seeded "kept" on gas 7 is replaced by the row's blank name, while channel 8 keeps
    // "ninth".
    EXPECT_EQ(r.GasListInfo(7, 0).toString(), " ");
    EXPECT_EQ(r.Channel(8).Name, "ninth");
}

TEST_F(AlarmEventLogs, ReadBackOfNullColumnsGivesTheDefaults)
{
    {
        Database db(gMain().DataBasePath);
        // This bare row sets only these columns, and all the others stay Null.
        db.Execute("Insert Into Log_Head(SeqNo, Model, Types, Sampling, LunchBreak, LogNo) Values (?,?,?,?,?,?);",
                   {9, "QV-4820", 1, 1, 3, 7});
    }
    clsAlarmEvent r;
    r.setSeqNo(9);
    r.setModelName("QV-4820");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    r.ReLoad();
    // The log number, sampling and mode byte are the page's, never the row's.
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 0);
    EXPECT_EQ(r.GasBaseInfo(11).toInt(), 0);
    EXPECT_EQ(r.GasBaseInfo(13).toInt(), 0);
    // Null text columns come back as placeholders: "Name None", "00/00", 16 dashes and 20 dashes.
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "Name None");
    EXPECT_EQ(r.GasBaseInfo(9).toString(), "00/00");
    EXPECT_EQ(r.GasBaseInfo(6).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    // A Null Dates reads back as the load time, hence the one-second margin.
    EXPECT_GE(r.GasBaseInfo(2).toDateTime(), before);
    EXPECT_EQ(r.GasListInfo(2, 8).toDateTime(), VbDate::UnsetDate());
    EXPECT_EQ(r.GasListInfo(2, 22).toString(), "-10000");
    EXPECT_EQ(r.GasListInfo(2, 17).toInt(), -10000);

    // A row of another model, and a missing data base, change nothing.
    clsAlarmEvent other;
    other.setSeqNo(9);
    other.setModelName("QV-9999");
    // The model QV-9999 matches no row, so nothing is loaded and the name stays empty.
    other.ReLoad();
    EXPECT_EQ(other.GasBaseInfo(0).toString(), "");
    clsAlarmEvent gone;
    // A data base path that doesn't exist loads nothing and raises no error.
    gone.setDbPath(dir.filePath("missing.mdb"));
    gone.setSeqNo(9);
    gone.setModelName("QV-4820");
    gone.ReLoad();
    EXPECT_EQ(gone.GasBaseInfo(0).toString(), "");
}

TEST_F(AlarmEventLogs, LoaderStoresInOneTransactionWhereAFailedRecordLeavesNothing)
{
    IntervalPages::Log south = header();
    south.StationID = "South";
    EventPages::WriteAlarmPage(image, 0, EventPages::AlarmPage(header(), {{0xB0, 1, 1}}));
    EventPages::WriteAlarmPage(image, 1, EventPages::AlarmPage(south, {{0xB0, 1, 1}, {0xB0, 2, 1}}));
    EventPages::WriteAlarmPage(image, 2, EventPages::AlarmPage(header(header().Start.addSecs(1)), {{0xB0, 1, 1}}));
    ASSERT_TRUE(image.save(imagePath()));
    clsAlarmEvents logs;
    logs.setModelName("QV-4820");
    ASSERT_TRUE(logs.ReadBinaryLog(imagePath()));
    // Gas 20 names no channel, so storing record 2 throws.
    logs.Item(2)->setGasNo(1, 20); // its second event names no channel
    auto store = [&](qint32 i) {
        logs.Item(i)->setInstrument(&instrument);
        logs.Item(i)->Update();
        return !logs.Item(i)->Error();
    };

    EXPECT_TRUE(store(1));
    // After the first record nothing is visible yet, because the writes are committed only with
    // the last record.
    EXPECT_EQ(rows("Select * From Alarm_Event;"), 0); // not committed before the last record
    EXPECT_THROW(store(2), VbError);
    // The last record commits. Records 1 and 3 share one head row and store their two events,
    // while the failed South record leaves no row.
    EXPECT_TRUE(store(3));
    EXPECT_EQ(rows("Select * From Log_Head;"), 1);
    EXPECT_EQ(rows("Select * From Log_Head Where StationID='South';"), 0);
    EXPECT_EQ(rows("Select * From Alarm_Event;"), 2);
}

TEST_F(AlarmEventLogs, TheSelectionReloadsStoredEventLogsOfBothKinds)
{
    EventPages::WriteAlarmPage(image, 0, EventPages::AlarmPage(header(), {{0xB0, 1, 1}}));
    IntervalPages::Log station = header();
    station.StationID = "West";
    // The trouble page lies in its own area and has another station. It is downloaded after the
    // alarm page, so it gets SeqNo 2.
    EventPages::WriteTroublePage(image, 0, EventPages::TroublePage(station, 0xB0, 0x60));
    downloadAlarms();
    downloadTroubles();
    BrowseDatasType selection;
    selection.setModelName("QV-4820");
    for (qint32 seqNo : {1, 2}) {
        // Types 5 marks an alarm event head row, and any other value is taken as a trouble log.
        const bool alarm = query("Select Types From Log_Head Where SeqNo=?;", {seqNo}).Fields(0).toInt() == 5;
        // Both kinds are set up through their shared PageLogRecord base, but each is reloaded
        // through its own type.
        PageLogRecord& r = alarm ? static_cast<PageLogRecord&>(selection.AlarmEvent())
                                 : static_cast<PageLogRecord&>(selection.Trouble());
        r.setSeqNo(seqNo);
        r.setModelName(selection.ModelName());
        if (alarm)
            selection.AlarmEvent().ReLoad();
        else
            selection.Trouble().ReLoad();
        EXPECT_EQ(r.GasBaseInfo(8).toString(), "SN-0042");
        EXPECT_EQ(r.GasBaseInfo(7).toString(), alarm ? "North" : "West");
        EXPECT_EQ(r.GasBaseInfo(6).toString(), "Alice");
    }
}

} // namespace
