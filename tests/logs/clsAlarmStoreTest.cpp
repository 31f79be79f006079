/*
 * Tests how clsAlarms stores alarm logs read from the image's sectors. Each log becomes one
 * Log_Head row of Types 2, kept once per alarm moment and identity. Tests write sectors with
 * MakeLog and WriteSector, then either download or read and call Update on each record with the
 * fixture's instrument. They check the stored columns, duplicates, the rule for a new SeqNo,
 * failure paths that must write nothing, and the order of a ring that wrapped.
 */
#include "AlarmLogFixture.h"

#include "platform/Recordset.h"
#include "support/ErrorNumber.h"

using namespace AlarmSectors;

namespace {

class AlarmStoreTest : public AlarmLogFixture
{
};

TEST_F(AlarmStoreTest, OneLogIsOneHeadRowOfKind2)
{
    Log log = MakeLog(Alarm, 2, 10, 12);
    // The apostrophe in StationID has to survive the insert.
    log.Header.StationID = "O'Hara";
    log.Header.Mode = 1;
    WriteSector(image, Sector(0), log);
    ASSERT_EQ(download().size(), 1);

    Database db(gMain().DataBasePath);
    Recordset rs = db.OpenRecordset("Select * From Log_Head;");
    ASSERT_EQ(rs.RecordCount(), 1);
    struct Column
    {
        const char* name;
        QVariant value;
    } columns[] = {
        {"SeqNo", 1},          {"Names", "al05140709_ABC123"}, {"Dates", Alarm},         {"LogNo", 12},
        {"UserID", QString(16, '-')},      {"StationID", "O'Hara"},        {"SerialNo", "ABC123"},  {"Types", 2},
        {"RomNum", 4821},      {"Interval", 10},               {"Sampling", 0},         {"Dcount", 720},
        {"LunchBreak", 1},     {"Model", "QV-4820"},           {"Gas1Name", "CH4"},     {"Gas1Name10", "CH4"},
        {"Gas1Full", 100.0},   {"Gas1Desit", 0.1},             {"Gas1Point", 1},
        {"Gas1Unit", "%LEL"},  {"Gas1Warning", 10.0},          {"Gas1Alarm", 20.0},     {"Gas1AlarmH", -10000.0},
        {"Gas1Max", -10000.0}, {"Gas1MaxDate", VbDate::EmptyDate()}, {"Gas1LoFlag", 0},
        {"Gas2Name", "O2"},    {"Gas2Unit", "%"},              {"Gas3Name", " "},
        {"Gas3Full", -10000.0}, {"Gas3Pos", 0},                {"Gas7Name", "Temperature"}, {"Gas7Full", 70.0},
        {"Gas7Desit", 0.1},    {"Gas7Unit_l", QString(QChar(0xB0)) + "C"},
    };
    // Each column is compared with its expected QVariant, and a mismatch prints the stored text.
    for (const Column& c : columns)
        EXPECT_EQ(rs.Fields(c.name), c.value) << c.name << " " << rs.Fields(c.name).toString().toStdString();
    EXPECT_TRUE(rs.Fields("Gas1Enable").toBool());
    EXPECT_FALSE(rs.Fields("Gas3Enable").toBool());
    EXPECT_FALSE(rs.Fields("Gas1A1H").toBool());
    EXPECT_TRUE(rs.Fields("FolderID").toString().startsWith("03"));
    // Gas8Name and Last are not columns of the table, so they read back invalid.
    EXPECT_FALSE(rs.Fields("Gas8Name").isValid());
    EXPECT_FALSE(rs.Fields("Last").isValid());
}

TEST_F(AlarmStoreTest, StoredOnce)
{
    WriteSector(image, Sector(0), MakeLog(Alarm));
    // A log with the same alarm moment and identity as sector 0 gives no second row. The O'Hara
    // log one second later gets SeqNo 2.
    Log sameMoment = MakeLog(Alarm, 3, 5, 2); // another sector, same alarm moment and IDs
    WriteSector(image, Sector(1), sameMoment);
    Log other = MakeLog(Alarm.addSecs(1), 1, 5, 3);
    other.Header.StationID = "O'Hara";
    WriteSector(image, Sector(2), other);
    EXPECT_EQ(download().size(), 3);
    EXPECT_EQ(rows("Select * From Log_Head;"), 2);
    // A second download finds them all; so does a reading that names no model.
    EXPECT_EQ(download().size(), 3);
    clsAlarms anyModel;
    ASSERT_TRUE(read(anyModel));
    // An empty model name still matches the rows already stored, so no row is added.
    anyModel.setModelName("");
    for (const auto& r : anyModel.Items()) {
        r->setModelName("");
        r->setInstrument(&instrument);
        r->Update();
        EXPECT_FALSE(r->Error());
    }
    EXPECT_EQ(rows("Select * From Log_Head;"), 2);
    EXPECT_EQ(rows("Select * From Log_Head Where SeqNo = 2 And StationID = ?;", {"O'Hara"}), 1);
}

TEST_F(AlarmStoreTest, NewSeqNoFollowsTheLargestAndFailuresStoreNothing)
{
    {
        Database db(gMain().DataBasePath);
        // An unrelated row with SeqNo 41 makes the next SeqNo 42.
        db.Execute("Insert Into Log_Head(SeqNo, Types) Values (41, 1);");
    }
    WriteSector(image, Sector(0), MakeLog(Alarm));
    WriteSector(image, Sector(1), MakeLog(Alarm.addDays(1)));
    clsAlarms logs;
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 2);

    // No instrument: the object error, nothing written.
    EXPECT_EQ(ErrorNumber([&] { logs.Item(1)->Update(); }), VbError::ObjectNotSet);
    // A trend file gone before the store: Error, nothing written.
    QFile::remove(logs.Item(2)->TrendFilePath());
    logs.Item(2)->setInstrument(&instrument);
    logs.Item(2)->Update();
    EXPECT_TRUE(logs.Item(2)->Error());
    // The failure's line says which file and why.
    EXPECT_TRUE(logs.Item(2)->FailReason().contains(logs.Item(2)->TrendFilePath())) << logs.Item(2)->FailReason().toStdString();
    EXPECT_TRUE(logs.Item(2)->FailReason().contains("No such file")) << logs.Item(2)->FailReason().toStdString();
    EXPECT_EQ(rows("Select * From Log_Head;"), 1);

    logs.Item(1)->setInstrument(&instrument);
    logs.Item(1)->Update();
    EXPECT_FALSE(logs.Item(1)->Error());
    EXPECT_TRUE(logs.Item(1)->FailReason().isEmpty());
    // Item 1 still gets 42 after both earlier failures, so a failed store uses up no SeqNo.
    EXPECT_EQ(rows("Select * From Log_Head Where SeqNo = 42 And Types = 2;"), 1);
    // GasBaseInfo 12 is the sample count, 720.
    EXPECT_EQ(logs.Item(1)->GasBaseInfo(12).toInt(), 720);
}

TEST_F(AlarmStoreTest, AnInsertThatFailsLeavesNothing)
{
    WriteSector(image, Sector(0), MakeLog(Alarm));
    {
        Database db(gMain().DataBasePath);
        // Dropping Gas7Pos makes the head row insert fail.
        db.Execute("Alter Table Log_Head Drop Column Gas7Pos;");
    }
    clsAlarms logs;
    ASSERT_TRUE(read(logs));
    logs.Item(1)->setInstrument(&instrument);
    EXPECT_NE(ErrorNumber([&] { logs.Item(1)->Update(); }), 0);
    EXPECT_EQ(rows("Select * From Log_Head;"), 0);
}

} // namespace

namespace {

TEST_F(AlarmStoreTest, AWrappedRingIsStoredInRecordingOrder)
{
    // The ring wrapped past its top; the sector after the newest log is erased.
    constexpr int Erased = 2;
    for (int i = 1; i < Count; ++i)
        WriteSector(image, Sector((Erased + i) % Count), MakeLog(Alarm.addSecs(qint64(i) * 600), 1, 5, quint16(i)));
    EXPECT_EQ(download().size(), Count - 1);
    Database db(gMain().DataBasePath);
    // SeqNo order must follow LogNo from 1 upward, not the order of the sectors.
    Recordset rs = db.OpenRecordset("Select LogNo, Dates From Log_Head Order By SeqNo;");
    ASSERT_EQ(rs.RecordCount(), Count - 1);
    for (int i = 1; i < Count; ++i, rs.MoveNext()) {
        EXPECT_EQ(rs.Fields("LogNo").toInt(), i);
        EXPECT_EQ(rs.Fields("Dates").toDateTime(), Alarm.addSecs(qint64(i) * 600));
    }
    // Log 1 was taken 600 s after Alarm, so its trend file name shows 141709 where Alarm's shows
    // 140709.
    const QByteArray trend = fileBytes(trendPath("16", "03", "al05140709_ABC123").replace("140709", "141709"));
    ASSERT_EQ(trend.size(), 720 * 42);
    // The file holds 720 records of 42 bytes, and record 361 carries the log's alarm moment.
    EXPECT_EQ(cellTime(trend, 361), Alarm.addSecs(600));
}

} // namespace
