/*
 * Runs the power event collection and its records against an image file and a data base set up by
 * PowerLogFixture. ReadBinaryLog walks the image page by page, making one clsPowerEvent per used
 * page, keyed by the page's byte offset. Storing puts each record under a Log_Head row found or
 * made for its station, user and model, with one Power_Event row per event not already stored. The
 * tests also cover debug-mode notices, failures that write nothing, and ReLoad reading a head row
 * back into a record's header values.
 */
#include "PowerLogFixture.h"

#include "common/ResourceTexts.h"
#include "logs/browse/BrowseDatasType.h"
#include "platform/VbDate.h"

using namespace PowerPages;

namespace {

// Whole seconds only, because stored event times are compared with it for equality.
const QDateTime On(QDate(2024, 5, 15), QTime(10, 0, 0));

class PowerEventLogs : public PowerLogFixture
{
protected:
    Event event(quint16 counter, const QDateTime& at, bool on = true) { return Event{counter, at, on, {}, {}}; }
    int headSeqNo(const QString& model = "QV-4820")
    {
        // Bound as a parameter so the model text needs no quoting; gives 0 when no power head row
        // (Types 7) exists for that model.
        Recordset rs = query("Select SeqNo From Log_Head Where Types = 7 And Model = ?;", {model});
        return rs.RecordCount() > 0 ? rs.Fields(0).toInt() : 0;
    }
};

TEST_F(PowerEventLogs, AnErasedAreaGivesNoRecord)
{
    clsPowerEvents logs;
    // An image with no page written still reads successfully and yields no record.
    EXPECT_TRUE(read(logs));
    EXPECT_EQ(logs.Count(), 0);
}

TEST_F(PowerEventLogs, EveryPageNotStartingFFFFIsUsedInPageOrder)
{
    // Only the first two bytes decide use. FF00, 00FF and an all-zero page all count as used,
    // while a page starting FF FF is skipped even with data after it.
    image.bytes(512, QByteArray::fromHex("FF00"));
    image.bytes(256 * 7, QByteArray::fromHex("00FF"));
    image.fill(256 * 9, 256, 0x00);                   // all zero: used
    image.bytes(256 * 11, QByteArray::fromHex("FFFF0000000000000001")); // FF FF: empty
    Write(image, 255, event(3, On));
    clsPowerEvents logs;
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 4);
    // Items are numbered from 1 in page order. Keys are the byte offset followed by " L": page 2
    // is 512, and page 255 is 255 × 256 = 65280.
    EXPECT_EQ(logs.Item(1)->Key(), "512 L");
    EXPECT_EQ(logs.Item(1)->LogCnt(0), 65280);
    EXPECT_EQ(logs.Item(2)->Key(), "1792 L");
    EXPECT_EQ(logs.Item(3)->Key(), "2304 L");
    // The all-zero page has month 0, so its date reads as the empty date.
    EXPECT_EQ(logs.Item(3)->Dates(0), VbDate::EmptyDate());
    EXPECT_EQ(logs.Item(4)->Key(), "65280 L");
    EXPECT_EQ(logs.Item(4)->Dates(0), On);
    // A walk alone gives one entry per record, no head row SeqNo and no instrument.
    for (qint32 i = 1; i <= logs.Count(); ++i) {
        EXPECT_EQ(logs.Item(i)->DataCount(), 1);
        EXPECT_EQ(logs.Item(i)->SeqNo(), 0);
        EXPECT_EQ(logs.Item(i)->Instrument(), nullptr);
    }
    // Pages past the area are not part of it.
    Write(image, 0, event(1, On));
    // 0x10000 is page 256, one past the last, so page 0 is the only page added, giving five
    // records.
    image.bytes(0x10000, QByteArray::fromHex("0001"));
    clsPowerEvents again;
    ASSERT_TRUE(read(again));
    EXPECT_EQ(again.Count(), 5);

    // A second walk gives every record a second entry.
    ASSERT_TRUE(again.ReadBinaryLog(imagePath()));
    // Records are matched by key, so the second walk adds no record.
    EXPECT_EQ(again.Count(), 5);
    EXPECT_EQ(again.Item(1)->DataCount(), 2);
}

TEST_F(PowerEventLogs, AMissingImageFailsTheWalk)
{
    clsPowerEvents logs;
    // A path that does not exist makes ReadBinaryLog return false, with no record made.
    EXPECT_FALSE(logs.ReadBinaryLog(dir.filePath("none.DAT")));
    EXPECT_EQ(logs.Count(), 0);
}

TEST_F(PowerEventLogs, DebugModeAnnouncesTheBlankIdentityOnce)
{
    WriteRun(image, OnOffPairs({On}, 30));
    {
        clsPowerEvents logs;
        ASSERT_TRUE(read(logs));
        EXPECT_EQ(logs.Known().Count(), 0);
        EXPECT_EQ(logs.MessageString(), "");
    }
    // With DebugMode on, the blank identity goes into Known once, and MessageString holds resource
    // text 2001 with the log name.
    gMain().DebugMode = true;
    clsPowerEvents logs;
    ASSERT_TRUE(read(logs));
    EXPECT_EQ(logs.Known().Count(), 1);
    EXPECT_EQ(logs.MessageString(), GetResString(2001, QStringLiteral("Power Events")));
}

TEST_F(PowerEventLogs, AFirstDownloadStoresTheHeadRowAndEachEventTime)
{
    // Each start time gives an on and an off 30 minutes (1800 s) later, with counters 1 to 4 here.
    QList<Event> events = OnOffPairs({On, On.addSecs(7200)}, 30);
    Event invalid = event(9, On);
    // Month 13 makes the date invalid, so both invalid events are stored with the empty date.
    invalid.DateBytes = QByteArray::fromHex("180D01000000");
    Event secondInvalid = invalid;
    secondInvalid.Counter = 10;
    secondInvalid.On = false;
    Event sameSecond = event(11, On, false); // an off in the second of an on: an event of its own
    Event copy = event(12, On);                 // the on again: a copy, stored once
    events << invalid << secondInvalid << sameSecond << copy;
    WriteRun(image, events);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // download gives 8 for the eight events written, yet only 7 rows are stored. The copy at On
    // with the same on state is dropped although its counter differs.
    ASSERT_EQ(download(), 8);

    Recordset head = query("Select * From Log_Head;");
    ASSERT_EQ(head.RecordCount(), 1);
    EXPECT_EQ(head.Fields("SeqNo").toInt(), 1);
    EXPECT_EQ(head.Fields("Names").toString(), "Power Events");
    EXPECT_EQ(head.Fields("Types").toInt(), 7);
    EXPECT_EQ(head.Fields("FolderID").toString(), "-----");
    EXPECT_EQ(head.Fields("UserID").toString(), "Alice");
    EXPECT_EQ(head.Fields("StationID").toString(), "North");
    EXPECT_EQ(head.Fields("SerialNo").toString(), "SN-0042");
    EXPECT_EQ(head.Fields("Model").toString(), "QV-4820");
    EXPECT_EQ(head.Fields("RomNum").toInt(), 4821);
    // The head row's Dates is the time of the download, not of any event.
    EXPECT_GE(head.Fields("Dates").toDateTime(), before);
    for (const char* zero : {"Interval", "Sampling", "Dcount", "LunchBreak", "Gas1LoFlag", "Gas6Enable"})
        EXPECT_EQ(head.Fields(zero).toInt(), 0) << zero;
    // Channel values not known from the image are stored as the -10000 sentinel and names as one
    // space. Gas7Name stays null, as the record carries channels 1 to 6 only.
    for (const char* sentinel : {"Gas1Full", "Gas3Desit", "Gas6AlarmH", "Gas2Twa", "Gas4Ratio"})
        EXPECT_EQ(head.Fields(sentinel).toDouble(), -10000.0) << sentinel;
    EXPECT_EQ(head.Fields("Gas1Name").toString(), " ");
    EXPECT_EQ(head.Fields("Gas6Unit").toString(), " ");
    EXPECT_EQ(head.Fields("Gas5MaxDate").toDateTime(), VbDate::EmptyDate());
    EXPECT_TRUE(head.Fields("Gas7Name").isNull());

    Recordset events2 = query("Select * From Power_Event Order By SeqNo;");
    ASSERT_EQ(events2.RecordCount(), 7);
    const QList<std::tuple<int, QDateTime, bool>> expected = {{1, On, true},
                                                               {2, On.addSecs(1800), false},
                                                               {3, On.addSecs(7200), true},
                                                               {4, On.addSecs(9000), false},
                                                               {9, VbDate::EmptyDate(), true},
                                                               {10, VbDate::EmptyDate(), false},
                                                               {11, On, false}};
    // Rows are numbered in page order under head row 1, and Power_Type is nonzero exactly for an
    // on event.
    for (int i = 0; i < expected.size(); ++i, events2.MoveNext()) {
        EXPECT_EQ(events2.Fields("SeqNo").toInt(), i + 1);
        EXPECT_EQ(events2.Fields("RelNo").toInt(), 1);
        EXPECT_EQ(events2.Fields("LogCnt").toInt(), std::get<0>(expected[i])) << i;
        EXPECT_EQ(events2.Fields("Dates").toDateTime(), std::get<1>(expected[i])) << i;
        EXPECT_EQ(events2.Fields("Power_Type").toInt() != 0, std::get<2>(expected[i])) << i;
    }
    EXPECT_EQ(query("Select * From Power_Event Where Power_Type <> 0;").RecordCount(), 3);

    // A repeat download reads the same 8 events but adds no row.
    ASSERT_EQ(download(), 8);
    EXPECT_EQ(rows("Power_Event"), 7);
}

TEST_F(PowerEventLogs, ASecondDownloadOnlyRefreshesTheHeadRowsDate)
{
    WriteRun(image, OnOffPairs({On, On.addDays(1)}, 30));
    ASSERT_EQ(download(), 4);
    {
        Database db(gMain().DataBasePath);
        // Backdating the head row shows that the next download rewrites its Dates.
        db.Execute("Update Log_Head Set Dates = ?;", {On});
    }
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_EQ(download(), 4);
    EXPECT_EQ(rows("Log_Head"), 1);
    EXPECT_EQ(rows("Power_Event"), 4);
    EXPECT_GE(query("Select Dates From Log_Head;").Fields(0).toDateTime(), before);

    // New events after the stored ones go in under the same head row.
    Write(image, 4, event(5, On.addDays(2)));
    ASSERT_EQ(download(), 5);
    EXPECT_EQ(rows("Power_Event"), 5);
    // The new event continues the SeqNo run under RelNo 1.
    EXPECT_EQ(query("Select Max(SeqNo) From Power_Event Where RelNo = 1;").Fields(0).toInt(), 5);
}

TEST_F(PowerEventLogs, AnotherStationUserOrModelHasAHeadRowOfItsOwn)
{
    WriteRun(image, OnOffPairs({On}, 30));
    // Each change of station, user or model makes a new head row with its own two events. The
    // repeated user reuses its row, so 4 head rows and 8 events are stored.
    ASSERT_EQ(download(), 2);
    instrument.setStationID("South");
    ASSERT_EQ(download(), 2);
    instrument.setUserID("O'Brien");
    ASSERT_EQ(download(), 2);
    ASSERT_EQ(download(), 2); // found again with its apostrophe
    ASSERT_EQ(download("QV-OTHER"), 2);
    EXPECT_EQ(rows("Log_Head"), 4);
    EXPECT_EQ(rows("Power_Event"), 8);
    EXPECT_EQ(query("Select * From Log_Head Where UserID = ?;", {"O'Brien"}).RecordCount(), 2);
}

TEST_F(PowerEventLogs, ARecordWithoutEventsOpensNothing)
{
    clsPowerEvent r;
    r.setInstrument(&instrument);
    r.setDbPath(dir.filePath("none.mdb"));
    // With no entries, and then with a negative count, Update returns before opening the data
    // base, so the file is never created.
    r.Update();
    r.setDataCount(-3);
    r.Update();
    EXPECT_FALSE(QFile::exists(dir.filePath("none.mdb")));
    EXPECT_EQ(rows("Log_Head"), 0);
}

TEST_F(PowerEventLogs, AFailedHeadRowStepWritesNothingOfItsRecord)
{
    WriteRun(image, OnOffPairs({On}, 30));
    {
        clsPowerEvents logs;
        ASSERT_TRUE(read(logs));
        // Without a connected instrument there is no identity.
        auto first = logs.Item(1);
        EXPECT_THROW(first->Update(), VbError);
        EXPECT_TRUE(first->Error());
        // The failure comes before any row of either table is written.
        EXPECT_EQ(rows("Log_Head"), 0);
        EXPECT_EQ(rows("Power_Event"), 0);
    } // the collection's store session ends with it

    // A head row that cannot be written fails its record only.
    {
        Database db(gMain().DataBasePath);
        // The trigger aborts every insert into Log_Head, so the head row step fails even for a
        // record with a full identity.
        db.Execute("Create Trigger NoHead Before Insert On Log_Head Begin Select Raise(Abort, 'refused'); End;");
    }
    clsPowerEvent r;
    r.SetData(Page(event(1, On)));
    r.setInstrument(&instrument);
    r.setModelName("QV-4820");
    EXPECT_ANY_THROW(r.Update());
    EXPECT_TRUE(r.Error());
    // Without its head row the record's events are not written either.
    EXPECT_EQ(rows("Power_Event"), 0);
}

TEST_F(PowerEventLogs, AStoredLogReadsItsHeadRowBack)
{
    WriteRun(image, OnOffPairs({On}, 30));
    ASSERT_EQ(download(), 2);
    BrowseDatasType selection;
    selection.setModelName("QV-4820");
    clsPowerEvent& r = selection.Power();
    // Power() returns the same record each time, so settings made through one call are seen by the
    // next.
    EXPECT_EQ(&r, &selection.Power());
    r.setGasBaseInfo(1, 77);
    r.setGasListInfo(2, 13, 12);
    r.setSeqNo(headSeqNo());
    r.setModelName(selection.ModelName());
    // ReLoad finds the head row by SeqNo and model and fills header and channel values from it.
    r.ReLoad();
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "Power Events");
    EXPECT_EQ(r.GasBaseInfo(6).toString(), "Alice");
    EXPECT_EQ(r.GasBaseInfo(7).toString(), "North");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "SN-0042");
    EXPECT_EQ(r.GasBaseInfo(9).toString(), "-----");
    EXPECT_EQ(r.GasBaseInfo(12).toInt(), 0);
    // GasBaseInfo 2 takes the stored Dates.
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), query("Select Dates From Log_Head;").Fields(0).toDateTime());
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), " ");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), -10000.0f);
    EXPECT_EQ(r.GasListInfo(5, 8).toDateTime(), VbDate::EmptyDate());
    // Untouched: the log number and the high alarm points.
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 77);
    EXPECT_FLOAT_EQ(r.GasListInfo(2, 13).toFloat(), 12.0f);
}

TEST_F(PowerEventLogs, NullColumnsReadBackAsTheirDefaults)
{
    {
        Database db(gMain().DataBasePath);
        db.Execute("Insert Into Log_Head(SeqNo, Types, Model, StationID, SerialNo, Gas1Name) "
                   "Values (3, 14, 'QV-4820', '  West  ', '   ', 'CO');");
        db.Execute("Update Log_Head Set Gas4Enable = NULL, Dcount = NULL Where SeqNo = 3;");
    }
    clsPowerEvent r;
    r.setSeqNo(3);
    r.setModelName("QV-4820");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // The row loads although its Types is 14. Null columns read back as defaults: Names as "Name
    // None", Dates as the current time, UserID as 16 dashes and FolderID as "00/00". A blank
    // SerialNo gives 20 dashes, StationID comes back trimmed, and a null enable reads true.
    r.ReLoad();
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "Name None");
    EXPECT_GE(r.GasBaseInfo(2).toDateTime(), before);
    EXPECT_EQ(r.GasBaseInfo(6).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(7).toString(), "West");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(r.GasBaseInfo(9).toString(), "00/00");
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), "CO");
    EXPECT_EQ(r.GasListInfo(1, 0).toString(), "");
    EXPECT_EQ(r.GasListInfo(2, 8).toDateTime(), VbDate::UnsetDate());
    EXPECT_TRUE(r.GasListInfo(3, 10).toBool());
    EXPECT_EQ(r.GasListInfo(0, 3).toInt(), -10000);

    // No row of that model, or no data base file: nothing changes.
    r.setModelName("QV-OTHER");
    r.ReLoad();
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), "CO");
    r.setDbPath(dir.filePath("none.mdb"));
    r.setModelName("QV-4820");
    r.ReLoad();
    EXPECT_EQ(r.GasBaseInfo(7).toString(), "West");
}

} // namespace
