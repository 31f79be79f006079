/*
 * Downloads history blocks written with HistoryBlocks and checks the rows that are stored. There
 * is one Log_Head row per serial number, station and kind. Calibrations go to cHistory and bump
 * tests to Bump. A date that is already stored gets no second entry. The tests also cover a
 * look-up or insert that the data base refuses. The tests expect download() to return the number
 * of accepted blocks. head() lists Log_Head rows in SeqNo order.
 */
#include "HistoryLogFixture.h"

#include "platform/VbError.h"
#include "support/ErrorNumber.h"

namespace {

using HistoryBlocks::Block;
using HistoryBlocks::Result;

const QDateTime When(QDate(2021, 3, 15), QTime(14, 5, 9));

class HistoryStoreTest : public HistoryLogFixture
{
protected:
    // The where text is pasted into the SQL, so callers pass their values as parameters.
    Recordset head(const QString& where = "1=1", const QVariantList& values = {})
    {
        return query("Select * From Log_Head Where " + where + " Order By SeqNo;", values);
    }
};

TEST_F(HistoryStoreTest, CalibrationStoresAHeadRowAndADetailRow)
{
    Block b = HistoryBlocks::Calibration("ABC123", When);
    b.Log.LogNo = 7;
    // A quote in the user id must come through unchanged into both rows.
    b.Log.UserID = "O'NEIL";
    b.Log.Mode = 2;
    b.Log.Interval = 30;
    b.Log.Alarms.front().Points[0] = 100;
    b.Results = {Result{0xA0, 500, 0x8000 | 495, 1, 1, 1}};
    HistoryBlocks::Write(image, 0, b);
    // One second of slack, since the head row's Dates is the time of storing, not the block's
    // time.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_EQ(download(), 1);

    Recordset h = head();
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("SeqNo").toInt(), 1);
    EXPECT_EQ(h.Fields("Names").toString(), "Calibration Histories");
    EXPECT_GE(h.Fields("Dates").toDateTime(), before);
    EXPECT_EQ(h.Fields("LogNo").toInt(), 7);
    EXPECT_EQ(h.Fields("UserID").toString(), "O'NEIL");
    EXPECT_EQ(h.Fields("StationID").toString(), QString(16, '-'));
    EXPECT_EQ(h.Fields("SerialNo").toString(), "ABC123");
    EXPECT_EQ(h.Fields("Types").toInt(), 3);
    EXPECT_EQ(h.Fields("RomNum").toInt(), 4821);
    EXPECT_EQ(h.Fields("Interval").toInt(), 30);
    EXPECT_EQ(h.Fields("Sampling").toInt(), 0);
    EXPECT_EQ(h.Fields("FolderID").toString(), "-----");
    EXPECT_EQ(h.Fields("Dcount").toInt(), 0);
    EXPECT_EQ(h.Fields("LunchBreak").toInt(), 2);
    EXPECT_EQ(h.Fields("Model").toString(), "QV-4820");
    EXPECT_EQ(h.Fields("Gas1Name").toString(), "CH4");
    EXPECT_EQ(h.Fields("Gas1Name10").toString(), "CH4");
    EXPECT_DOUBLE_EQ(h.Fields("Gas1Full").toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(h.Fields("Gas1Desit").toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(h.Fields("Gas1Warning").toDouble(), 10.0);
    EXPECT_TRUE(h.Fields("Gas1Enable").toBool());
    // An empty name is one blank in the head row.
    EXPECT_EQ(h.Fields("Gas2Name").toString(), " ");
    EXPECT_EQ(h.Fields("Gas2Name10").toString(), " ");
    EXPECT_EQ(h.Fields("Gas2Point").toInt(), -10000);
    // These head row columns read as invalid: gas 1's low range, gas 8's name and Last.
    EXPECT_FALSE(h.Fields("Gas1Full_l").isValid());
    EXPECT_FALSE(h.Fields("Gas8Name").isValid());
    EXPECT_FALSE(h.Fields("Last").isValid());

    Recordset d = query("Select * From cHistory;");
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(d.Fields("SeqNo").toInt(), 1);
    EXPECT_EQ(d.Fields("RelNo").toInt(), 1);
    EXPECT_EQ(d.Fields("UserID").toString(), "O'NEIL");
    EXPECT_EQ(d.Fields("SerialNo").toString(), "ABC123");
    EXPECT_GE(d.Fields("WriteDates").toDateTime(), before);
    // The detail row keeps the block's own date, unlike the head row.
    EXPECT_EQ(d.Fields("Dates").toDateTime(), When);
    EXPECT_EQ(d.Fields("LunchBreak").toInt(), 2);
    EXPECT_EQ(d.Fields("Gas1Name").toString(), "CH4");
    EXPECT_DOUBLE_EQ(d.Fields("Gas1Before").toDouble(), -50.0);
    EXPECT_DOUBLE_EQ(d.Fields("Gas1After").toDouble(), 49.5);
    EXPECT_EQ(d.Fields("Gas1Judge").toInt(), 1);
    EXPECT_EQ(d.Fields("Gas1LoFlag").toInt(), 2);
    EXPECT_EQ(d.Fields("Gas1LifeWarning").toInt(), 1);
    EXPECT_EQ(d.Fields("Gas1Range").toInt(), 0xA0);
    EXPECT_EQ(d.Fields("Gas1Unit_l").toString(), "%LEL");
    // An empty name is an empty text in the detail row.
    EXPECT_TRUE(d.Fields("Gas2Name").isValid());
    EXPECT_EQ(d.Fields("Gas2Name").toString(), "");
    EXPECT_DOUBLE_EQ(d.Fields("Gas2Before").toDouble(), -10000.0);
    EXPECT_EQ(d.Fields("Gas2LifeWarning").toInt(), -10000);
    // Detail rows have no ratio, Name10, dock serial or gas 8 value.
    EXPECT_FALSE(d.Fields("Gas1Ratio").isValid());
    EXPECT_FALSE(d.Fields("Gas1Name10").isValid());
    EXPECT_FALSE(d.Fields("DockSerialNo").isValid());
    EXPECT_FALSE(d.Fields("Gas8Name").isValid());
    // A calibration writes nothing to Bump.
    EXPECT_EQ(rows("Bump"), 0);
}

TEST_F(HistoryStoreTest, BumpTestRowsHaveNoRangeAndNoLifeWarning)
{
    // Passing true builds a bump test block, which is stored in Bump with Types 10 and Sampling 1.
    HistoryBlocks::Write(image, 0, HistoryBlocks::Calibration("ABC123", When, true));
    ASSERT_EQ(download(), 1);
    Recordset h = head();
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("Names").toString(), "Bump Test");
    EXPECT_EQ(h.Fields("Types").toInt(), 10);
    EXPECT_EQ(h.Fields("Sampling").toInt(), 1);
    Recordset d = query("Select * From Bump;");
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(d.Fields("Gas1Before").toDouble(), 50.0);
    EXPECT_FALSE(d.Fields("Gas1Range").isValid());
    EXPECT_EQ(rows("cHistory"), 0);
}

TEST_F(HistoryStoreTest, IdentitiesAndKindsKeepTheirOwnHeadRows)
{
    // Two calibrations and a bump test of one instrument, one calibration at another station, one
    // of another instrument; a refused block between them.
    HistoryBlocks::Write(image, 0, HistoryBlocks::Calibration("ABC123", When));
    HistoryBlocks::Write(image, 1, HistoryBlocks::Calibration("ABC123", When.addDays(1), true));
    Block refused = HistoryBlocks::Calibration("ABC123", When.addDays(2));
    // Header B's log number differs, so this block is refused and its date never reaches cHistory.
    refused.HeaderBLogNo = 9;
    HistoryBlocks::Write(image, 2, refused);
    Block station = HistoryBlocks::Calibration("ABC123", When.addDays(3));
    station.Log.StationID = "ST2";
    HistoryBlocks::Write(image, 3, station);
    Block later = HistoryBlocks::Calibration("ABC123", When.addDays(4));
    later.Log.LogNo = 5;
    // Block 4 is left unwritten. Block 5 adds a second calibration to ABC123's first head row,
    // whose LogNo becomes 5.
    HistoryBlocks::Write(image, 5, later);
    HistoryBlocks::Write(image, 255, HistoryBlocks::Calibration("XYZ9", When.addDays(5)));
    // Six blocks are written and one is refused, so five are read.
    ASSERT_EQ(download(), 5);

    Recordset h = head();
    ASSERT_EQ(h.RecordCount(), 4);
    struct Row
    {
        QString serial, station;
        int types, seqNo, logNo, details;
    } expected[] = {{"ABC123", QString(16, '-'), 3, 1, 5, 2},
                    {"ABC123", QString(16, '-'), 10, 2, 1, 1},
                    {"ABC123", "ST2", 3, 3, 1, 1},
                    {"XYZ9", QString(16, '-'), 3, 4, 1, 1}};
    // Head rows are numbered in order of first appearance: ABC123's calibrations 1, its bump test
    // 2, station ST2 3 and XYZ9 4. Row 1 has two detail rows, from blocks 0 and 5.
    for (const Row& e : expected) {
        Recordset r = head("SerialNo=? And StationID=? And Types=?", {e.serial, e.station, e.types});
        ASSERT_EQ(r.RecordCount(), 1) << e.serial.toStdString() << e.types;
        EXPECT_EQ(r.Fields("SeqNo").toInt(), e.seqNo);
        EXPECT_EQ(r.Fields("LogNo").toInt(), e.logNo);
        const QString table = e.types == 3 ? "cHistory" : "Bump";
        EXPECT_EQ(query("Select * From " + table + " Where RelNo=?;", {e.seqNo}).RecordCount(), e.details);
    }
    EXPECT_EQ(query("Select * From cHistory Where Dates=?;", {When.addDays(2)}).RecordCount(), 0);
}

TEST_F(HistoryStoreTest, ASecondDownloadAddsNoRowAndKeepsEachSeqNo)
{
    HistoryBlocks::Write(image, 0, HistoryBlocks::Calibration("ABC123", When));
    HistoryBlocks::Write(image, 1, HistoryBlocks::Calibration("ABC123", When.addDays(1), true));
    Block quoted = HistoryBlocks::Calibration("Q1", When);
    quoted.Log.StationID = "O'HARA";
    HistoryBlocks::Write(image, 2, quoted);
    ASSERT_EQ(download(), 3);
    // Downloading the same image again stores nothing new.
    ASSERT_EQ(download(), 3);
    Recordset second = head();
    ASSERT_EQ(second.RecordCount(), 3);
    // SeqNo stays 1, 2, 3, so the station whose name has a quote is matched again, not added.
    for (int i = 0; i < 3; ++i, second.MoveNext())
        EXPECT_EQ(second.Fields("SeqNo").toInt(), i + 1);
    EXPECT_EQ(rows("cHistory"), 2);
    EXPECT_EQ(rows("Bump"), 1);

    // A new calibration of the same instrument joins its history.
    HistoryBlocks::Write(image, 3, HistoryBlocks::Calibration("ABC123", When.addDays(7)));
    ASSERT_EQ(download(), 4);
    EXPECT_EQ(head().RecordCount(), 3);
    EXPECT_EQ(query("Select * From cHistory Where RelNo=1;").RecordCount(), 2);
    // Detail SeqNo counts across the whole table: the two calibrations already stored plus this
    // one make 3.
    EXPECT_EQ(query("Select Max(SeqNo) As M From cHistory;").Fields("M").toInt(), 3);
}

TEST_F(HistoryStoreTest, AnEntryOfAStoredDateIsNotStoredAgain)
{
    HistoryBlocks::Write(image, 0, HistoryBlocks::Calibration("ABC123", When));
    Block same = HistoryBlocks::Calibration("ABC123", When);
    // Same serial and date but a different Before: the second entry is dropped and the first one's
    // 50 stays.
    same.Results.front().Before = 999;
    HistoryBlocks::Write(image, 1, same);
    ASSERT_EQ(download(), 2);
    Recordset d = query("Select * From cHistory;");
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(d.Fields("Gas1Before").toDouble(), 50.0);
}

TEST_F(HistoryStoreTest, EdgeBlocksStoreWhatTheyHold)
{
    // H2 result, an undefined channel's result only, a block without results.
    Block h2 = HistoryBlocks::Calibration("H2A", When);
    // A CO channel with an H2 block. Its result is stored as gas 3, named H2_CO-H2, and its range
    // code is stored as Gas7Range.
    IntervalPages::Channel co;
    co.Code = 0x04;
    co.Name = "CO";
    co.PointUnit = 0x20;
    co.PointUnitL = 0x20;
    h2.Log.Channels.append(co);
    h2.Log.H2Block = IntervalPages::H2{0x59, 2000, 5, 0x21};
    h2.Results = {Result{0xA6, 40, 10, 0, 0, 0}};
    HistoryBlocks::Write(image, 0, h2);
    Block undefined = HistoryBlocks::Calibration("UND", When);
    // A result for a channel that the log does not define.
    undefined.Results = {Result{0xA4, 40, 10, 0, 0, 0}};
    HistoryBlocks::Write(image, 1, undefined);
    // A calibration in the last record of its block, behind records of no known code.
    Block last = HistoryBlocks::Calibration("END", When);
    // Fills the block with records of code 0x10 up to offset 504, so the one calibration result
    // sits in the last record. The filler count is (504 - first result offset) / 8.
    last.Results = QList<Result>((504 - HistoryBlocks::FirstResult(last)) / 8, Result{0x10, 1, 1, 0, 0, 0});
    last.Results << Result{0xA0, 100, 100, 0, 0, 1};
    ASSERT_EQ(HistoryBlocks::FirstResult(last) + 8 * (last.Results.size() - 1), 504);
    HistoryBlocks::Write(image, 2, last);
    ASSERT_EQ(download(), 3);

    Recordset e = query("Select * From cHistory Where SerialNo='END';");
    ASSERT_EQ(e.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(e.Fields("Gas1Before").toDouble(), 10.0);
    EXPECT_EQ(e.Fields("Gas1LifeWarning").toInt(), 1);

    Recordset d = query("Select * From cHistory Where SerialNo='H2A';");
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(d.Fields("Gas3Name").toString(), "H2_CO-H2");
    EXPECT_DOUBLE_EQ(d.Fields("Gas3Before").toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(d.Fields("Gas3Full_l").toDouble(), 1000.0);
    EXPECT_DOUBLE_EQ(d.Fields("Gas3Desit_l").toDouble(), 0.5);
    EXPECT_EQ(d.Fields("Gas3Point_l").toInt(), 1);
    EXPECT_EQ(d.Fields("Gas3Unit_l").toString(), "ppm");
    EXPECT_EQ(d.Fields("Gas7Range").toInt(), 0xA6);
    Recordset h = head("SerialNo='H2A'");
    EXPECT_EQ(h.Fields("Gas3Name").toString(), "H2_CO-H2");

    // No result was taken: the head row is still written, without a detail row.
    EXPECT_EQ(head("SerialNo='UND'").RecordCount(), 1);
    EXPECT_EQ(query("Select * From cHistory Where SerialNo='UND';").RecordCount(), 0);
}

TEST_F(HistoryStoreTest, AFailedLookUpStoresNothing)
{
    HistoryBlocks::Write(image, 0, HistoryBlocks::Calibration("ABC123", When));
    // The image is saved so ReadBinaryLog can read it directly, without going through download().
    EXPECT_TRUE(image.save(imagePath()));
    {
        Database db(gMain().DataBasePath);
        // Renaming Types makes the head row look-up fail before anything is written.
        db.Execute("Alter Table Log_head Rename Column Types To Kind;");
    }
    clsHistorys logs;
    logs.setModelName("QV-4820");
    ASSERT_TRUE(logs.ReadBinaryLog(imagePath()));
    ASSERT_EQ(logs.Count(), 1);
    auto r = logs.Item(1);
    r->setInstrument(&instrument);
    r->HistoryUpdate();
    // The failure shows as Error -1, not as a raised error.
    EXPECT_EQ(r->Error(), -1);
    // The look-up's own reason, for the failure's line.
    EXPECT_TRUE(r->FailReason().contains("Types")) << r->FailReason().toStdString();
    EXPECT_EQ(rows("Log_Head"), 0);
    EXPECT_EQ(rows("cHistory"), 0);
}

TEST_F(HistoryStoreTest, AFailingRecordLeavesNothingAndTheOthersStay)
{
    HistoryBlocks::Write(image, 0, HistoryBlocks::Calibration("ABC123", When));
    HistoryBlocks::Write(image, 1, HistoryBlocks::Calibration("ABC123", When, true));
    HistoryBlocks::Write(image, 2, HistoryBlocks::Calibration("XYZ9", When));
    EXPECT_TRUE(image.save(imagePath()));
    {
        Database db(gMain().DataBasePath);
        // Dropping Bump makes only the bump test's store fail.
        db.Execute("Drop Table Bump;");
    }
    clsHistorys logs;
    logs.setModelName("QV-4820");
    ASSERT_TRUE(logs.ReadBinaryLog(imagePath()));
    ASSERT_EQ(logs.Count(), 3);
    int failed = 0;
    for (qint32 i = 1; i <= logs.Count(); ++i) {
        logs.Item(i)->setInstrument(&instrument);
        // ErrorNumber catches the raised error, so the loop goes on to the next record.
        failed += ErrorNumber([&] { logs.Item(i)->HistoryUpdate(); }) != 0;
    }
    EXPECT_EQ(failed, 1);
    // The failed bump test left no head row, while the two calibrations kept theirs.
    EXPECT_EQ(head().RecordCount(), 2);
    EXPECT_EQ(head("Types=10").RecordCount(), 0);
    EXPECT_EQ(rows("cHistory"), 2);
}

TEST_F(HistoryStoreTest, StoringWithoutAnInstrumentIsAnError)
{
    clsHistory r;
    // With no instrument set, HistoryUpdate raises ObjectNotSet and writes nothing.
    EXPECT_EQ(ErrorNumber([&] { r.HistoryUpdate(); }), VbError::ObjectNotSet);
    EXPECT_EQ(rows("Log_Head"), 0);

    // A record on its own commits by itself.
    r.setInstrument(&instrument);
    r.setModelName("QV-4820");
    r.HistoryUpdate();
    EXPECT_EQ(rows("Log_Head"), 1);
}

} // namespace
