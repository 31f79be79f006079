/*
 * Checks how downloaded snapshot blocks are stored in the Log_Head, SnapShot and Leak tables. The
 * mode byte of each block picks the kind. Modes 0 and 1 store a Types 11 head row with a SnapShot
 * row; 2 and 3 a Types 13 head row with a Leak row marked PEAK or BASE; 4 and 5 a Types 16 head
 * row with a SnapShot row; 6 and 255 store nothing. Each detail row points to its head row through
 * RelNo, and each table numbers SeqNo from its own largest value. Further tests cover the values
 * each row carries, the skipping of copies on later downloads, failures from a missing table,
 * instrument or database or a record in error, and the loader from LogCollections.
 */
#include "SnapShotLogFixture.h"

#include <QFile>

#include "app/download/LogCollections.h"
#include "platform/VbDate.h"
#include "support/ErrorNumber.h"

using namespace SnapshotBlocks;

namespace {

const QDateTime Taken(QDate(2024, 3, 15), QTime(14, 5, 9));

class SnapShotStore : public SnapShotLogFixture
{
};

struct ModeCase
{
    quint8 mode;
    int types;       // 0: nothing stored
    // The detail table the block's row goes to.
    const char* detail;
    // The expected Mode column of a Leak row, or null for other kinds.
    const char* leakMode;
};

class SnapShotStoreByMode : public SnapShotLogFixture, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(SnapShotStoreByMode, StoresTheKindOfItsModeByte)
{
    const ModeCase& c = GetParam();
    put(0, Taken, c.mode);
    ASSERT_EQ(download(), 1);
    // download still reports 1 for modes 6 and 255, although nothing is stored.
    if (c.types == 0) {
        EXPECT_EQ(rows("Log_Head"), 0);
        EXPECT_EQ(rows("SnapShot"), 0);
        EXPECT_EQ(rows("Leak"), 0);
        return;
    }
    Recordset h = query("Select * From Log_Head;");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("Types").toInt(), c.types);
    // The head row keeps the mode byte in its LunchBreak column.
    EXPECT_EQ(h.Fields("LunchBreak").toInt(), c.mode);
    const QString detail = QString::fromLatin1(c.detail);
    EXPECT_EQ(rows("SnapShot"), detail == "SnapShot" ? 1 : 0);
    EXPECT_EQ(rows("Leak"), detail == "Leak" ? 1 : 0);
    Recordset d = query("Select * From " + detail + ";");
    ASSERT_EQ(d.RecordCount(), 1);
    // Head and detail numbering both start at 1, and RelNo points to the head row.
    EXPECT_EQ(d.Fields("SeqNo").toInt(), 1);
    EXPECT_EQ(d.Fields("RelNo").toInt(), 1);
    if (c.leakMode)
        EXPECT_EQ(d.Fields("Mode").toString(), c.leakMode);
}

INSTANTIATE_TEST_SUITE_P(Modes, SnapShotStoreByMode,
                         ::testing::Values(ModeCase{0, 11, "SnapShot", nullptr}, ModeCase{1, 11, "SnapShot", nullptr},
                                           ModeCase{2, 13, "Leak", "PEAK"}, ModeCase{3, 13, "Leak", "BASE"},
                                           ModeCase{4, 16, "SnapShot", nullptr}, ModeCase{5, 16, "SnapShot", nullptr},
                                           ModeCase{6, 0, nullptr, nullptr}, ModeCase{255, 0, nullptr, nullptr}));

TEST_F(SnapShotStore, HeadRowCarriesEveryChannelGroupAndTheTemperature)
{
    // Channel 1 (code 0x03) only, read in its second range below full scale.
    Snapshot s = Sample(0);
    // Channel code 0x03 is channel 1, which is stored in the Gas2 group.
    IntervalPages::Channel co;
    co.Code = 0x03;
    co.Name = "CO";
    co.FullL = 1000;
    co.DesitCountL = 5;
    // DesitCountL 5 with PointUnitL 0x21 gives 0.5 per count in the second range, so FullL 1000
    // makes a full scale of 500.
    co.PointUnitL = 0x21;
    s.Header.Channels = {co};
    s.Header.UserID = "O'NEIL";
    s.Header.StationID = "DOCK 'B'";
    s.Header.LogNo = 42;
    s.Header.Interval = 30;
    s.Header.Start = Taken;
    // In 0x8014 the top bit picks the second range and 0x14 = 20 counts × 0.5 = 10.0. Status 0x40
    // makes the M value one count lower, 9.5.
    s.Readings = {{0x8014, 0x40}};
    // Alarm bit 1 belongs to channel 1 and adds 256 to its status.
    s.Alarm = 0x02;
    s.Temperature = 215;
    Write(image, 0, s);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_EQ(download(), 1);

    Recordset h = query("Select * From Log_Head;");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("SeqNo").toInt(), 1);
    // The name is "ss", then ddHHmmss of Taken, then "_" and the serial.
    EXPECT_EQ(h.Fields("Names").toString(), "ss15140509_ABC123");
    EXPECT_EQ(h.Fields("Dates").toDateTime(), Taken);
    // Last is the time of the store, while Dates is the snapshot's own time.
    EXPECT_GE(h.Fields("Last").toDateTime(), before);
    EXPECT_EQ(h.Fields("LogNo").toInt(), 42);
    EXPECT_EQ(h.Fields("UserID").toString(), "O'NEIL");
    EXPECT_EQ(h.Fields("StationID").toString(), "DOCK 'B'");
    EXPECT_EQ(h.Fields("SerialNo").toString(), "ABC123");
    EXPECT_EQ(h.Fields("RomNum").toInt(), 4821);
    EXPECT_EQ(h.Fields("Interval").toInt(), 30);
    EXPECT_EQ(h.Fields("Sampling").toInt(), 0);
    EXPECT_EQ(h.Fields("FolderID").toString(), "03/24");
    // Dcount 1 counts the one reading.
    EXPECT_EQ(h.Fields("Dcount").toInt(), 1);
    EXPECT_EQ(h.Fields("Model").toString(), "QV-4820");
    // The channel the block carries.
    EXPECT_EQ(h.Fields("Gas2Name").toString(), "CO");
    EXPECT_EQ(h.Fields("Gas2Name10").toString(), "CO");
    EXPECT_TRUE(h.Fields("Gas2Enable").toBool());
    EXPECT_DOUBLE_EQ(h.Fields("Gas2Desit_l").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(h.Fields("Gas2Full_l").toDouble(), 500.0);
    // LowerLimit carries the reading's M value.
    EXPECT_DOUBLE_EQ(h.Fields("Gas2LowerLimit").toDouble(), 9.5);
    // The channel's own range flags, not the reading's.
    EXPECT_EQ(h.Fields("Gas2LoFlag").toInt(), 0);
    // A channel the block does not carry keeps its cleared values; the cleared unit is stored whole.
    EXPECT_EQ(h.Fields("Gas1Name").toString(), " ");
    EXPECT_FALSE(h.Fields("Gas1Enable").toBool());
    EXPECT_DOUBLE_EQ(h.Fields("Gas1Full").toDouble(), -10000.0);
    EXPECT_DOUBLE_EQ(h.Fields("Gas1Desit").toDouble(), 0.0);
    EXPECT_EQ(h.Fields("Gas1Unit_l").toString(), "-10000");
    EXPECT_EQ(h.Fields("Gas1MaxDate").toDateTime(), VbDate::EmptyDate());
    // Gas7 is the temperature channel, with a fixed full scale of 70 and 0.1 per count. Gas8 is
    // cleared to " " and 0, not -10000.
    EXPECT_EQ(h.Fields("Gas7Name").toString(), "Temperature");
    EXPECT_DOUBLE_EQ(h.Fields("Gas7Full").toDouble(), 70.0);
    EXPECT_DOUBLE_EQ(h.Fields("Gas7Desit").toDouble(), 0.1);
    EXPECT_EQ(h.Fields("Gas7Unit").toString(), QString(QChar(0xB0)) + "C");
    EXPECT_EQ(h.Fields("Gas8Name").toString(), " ");
    EXPECT_DOUBLE_EQ(h.Fields("Gas8Full").toDouble(), 0.0);

    Recordset d = query("Select * From SnapShot;");
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(d.Fields("UserID").toString(), "O'NEIL");
    EXPECT_EQ(d.Fields("StationID").toString(), "DOCK 'B'");
    EXPECT_EQ(d.Fields("SerialNo").toString(), "ABC123");
    EXPECT_EQ(d.Fields("Dates").toDateTime(), Taken);
    EXPECT_GE(d.Fields("WriteDates").toDateTime(), before);
    // The detail row's LoFlag is 2 for the second-range reading, unlike the head row's channel
    // flag.
    EXPECT_EQ(d.Fields("LoFlag").toInt(), 2);
    EXPECT_DOUBLE_EQ(d.Fields("Gas2val").toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(d.Fields("Gas2Mval").toDouble(), 9.5);
    EXPECT_EQ(d.Fields("Gas2sts").toInt(), 0x40 + 256);
    EXPECT_EQ(d.Fields("Gas2Name10").toString(), "CO");
    EXPECT_DOUBLE_EQ(d.Fields("Gas1val").toDouble(), -10000.0);
    EXPECT_EQ(d.Fields("Gas7Name").toString(), "Temperature");
    // 215 tenths is 21.5 degrees.
    EXPECT_DOUBLE_EQ(d.Fields("Gas7val").toDouble(), 21.5);
    EXPECT_EQ(d.Fields("Gas7sts").toInt(), 0);
    // The detail row leaves the whole Gas8 group null.
    EXPECT_TRUE(d.Fields("Gas8Name").isNull());
    EXPECT_TRUE(d.Fields("Gas8val").isNull());
}

TEST_F(SnapShotStore, LeakRowHasItsFolderAndNoMValues)
{
    // Mode 2 is the peak and mode 3 the base.
    put(0, Taken, 2);
    put(1, Taken.addSecs(60), 3);
    ASSERT_EQ(download(), 2);
    Recordset d = query("Select * From Leak Order By SeqNo;");
    ASSERT_EQ(d.RecordCount(), 2);
    EXPECT_EQ(d.Fields("Mode").toString(), "PEAK");
    EXPECT_EQ(d.Fields("FolderID").toString(), "03/24");
    EXPECT_DOUBLE_EQ(d.Fields("Gas1val").toDouble(), 10.0);
    // Leak rows carry no M value in any group.
    for (int g = 1; g <= 8; ++g)
        EXPECT_TRUE(d.Fields(QStringLiteral("Gas%1Mval").arg(g)).isNull()) << g;
    EXPECT_TRUE(d.Fields("Gas8Name").isNull());
    d.MoveNext();
    EXPECT_EQ(d.Fields("Mode").toString(), "BASE");
    // The base row points to the second head row, because each leak reading has its own.
    EXPECT_EQ(d.Fields("RelNo").toInt(), 2);
    EXPECT_EQ(query("Select * From Log_Head Where Types = 13;").RecordCount(), 2);
}

TEST_F(SnapShotStore, ASecondDownloadStoresNothingTwice)
{
    put(0, Taken, 0);
    put(1, Taken, 4);  // same identity and time, other kind: both stored
    put(2, Taken.addSecs(10), 2);
    put(3, Taken.addSecs(10), 3);  // peak and base of one second: two readings
    ASSERT_EQ(download(), 4);
    EXPECT_EQ(rows("Log_Head"), 4);
    EXPECT_EQ(rows("SnapShot"), 2);
    EXPECT_EQ(rows("Leak"), 2);
    EXPECT_EQ(query("Select Mode From Leak Order By SeqNo;").RecordCount(), 2);
    // The second download reads the same four blocks, finds each one stored and adds no row
    // anywhere.
    ASSERT_EQ(download(), 4);
    EXPECT_EQ(rows("Log_Head"), 4);
    EXPECT_EQ(rows("SnapShot"), 2);
    EXPECT_EQ(rows("Leak"), 2);
}

TEST_F(SnapShotStore, OnlyATrueCopyOfALeakCheckReadingIsSkipped)
{
    put(0, Taken, 3); // the base reading first, the peak of the same second after it
    put(1, Taken, 2);
    put(2, Taken, 2); // the same peak again
    ASSERT_EQ(download(), 3);
    // The join checks that each Leak row sits under a head row carrying its own mode byte.
    Recordset d = query("Select l.Mode, h.LunchBreak From Leak l Join Log_Head h On h.SeqNo = l.RelNo "
                        "Order By l.SeqNo;");
    // The repeated peak, with the same time and mode, is the only block skipped. Base and peak of
    // one second are both kept.
    ASSERT_EQ(d.RecordCount(), 2);
    EXPECT_EQ(d.Fields("Mode").toString(), "BASE");
    EXPECT_EQ(d.Fields("LunchBreak").toInt(), 3);
    d.MoveNext();
    EXPECT_EQ(d.Fields("Mode").toString(), "PEAK");
    EXPECT_EQ(d.Fields("LunchBreak").toInt(), 2);
}

TEST_F(SnapShotStore, NumbersFollowEachTablesLargest)
{
    {
        Database db(gMain().DataBasePath);
        // A head row with SeqNo 7 already exists while SnapShot is still empty.
        db.Execute("Insert Into Log_Head(SeqNo, Types) Values (7, 1);");
    }
    put(0, Taken);
    ASSERT_EQ(download(), 1);
    Recordset d = query("Select * From SnapShot;");
    EXPECT_EQ(d.Fields("SeqNo").toInt(), 1);
    // The new head row gets 7 + 1 = 8 and the SnapShot row starts at 1, so each table counts from
    // its own largest SeqNo.
    EXPECT_EQ(d.Fields("RelNo").toInt(), 8);
}

TEST_F(SnapShotStore, AFailedDuplicateTestStoresNothingAndIsReported)
{
    put(0, Taken);
    ASSERT_TRUE(image.save(imagePath()));
    {
        Database db(gMain().DataBasePath);
        // Without Log_Head, the duplicate test itself cannot run.
        db.Execute("Drop Table Log_Head;");
    }
    auto loader = LogCollections::SnapShots();
    ASSERT_NE(loader, nullptr);
    loader->setModelName("QV-4820");
    ASSERT_TRUE(loader->ReadBinaryLog(imagePath()));
    ASSERT_EQ(loader->Count(), 1);
    // Store reports the failure as false and writes no SnapShot row.
    EXPECT_FALSE(loader->Store(1, instrument));
    EXPECT_EQ(rows("SnapShot"), 0);
}

TEST_F(SnapShotStore, AFailedDetailInsertLeavesNoHeadRow)
{
    put(0, Taken);
    {
        Database db(gMain().DataBasePath);
        // Dropping SnapShot makes the detail insert fail.
        db.Execute("Drop Table SnapShot;");
    }
    clsSnapShots logs;
    ASSERT_TRUE(read(logs));
    auto r = logs.Item(1);
    r->setInstrument(&instrument);
    EXPECT_THROW(r->Update(), std::exception);
    // Once the detail insert has failed, no head row is left behind.
    EXPECT_EQ(rows("Log_Head"), 0);
}

TEST_F(SnapShotStore, ARecordInErrorOrWithoutInstrumentStoresNothing)
{
    put(0, Taken);
    clsSnapShots logs;
    ASSERT_TRUE(read(logs));
    auto r = logs.Item(1);
    // Without an instrument, Update raises ObjectNotSet.
    EXPECT_EQ(ErrorNumber([&] { r->Update(); }), int(VbError::ObjectNotSet));
    r->setInstrument(&instrument);
    r->setError(true);
    // A record marked in error is skipped without raising anything.
    r->Update();
    EXPECT_EQ(rows("Log_Head"), 0);
    r->setError(false);
    // Clearing the flag lets the same record store its head row.
    r->Update();
    EXPECT_EQ(rows("Log_Head"), 1);
}

TEST_F(SnapShotStore, AModeThatIsNotStoredNeverOpensTheDataBase)
{
    put(0, Taken, 6);
    clsSnapShots logs;
    ASSERT_TRUE(read(logs));
    auto r = logs.Item(1);
    r->setDbPath(dir.filePath("missing.mdb"));
    // Mode 6 is not stored, so Update returns with no error and no database file appears at that
    // path.
    EXPECT_EQ(ErrorNumber([&] { r->Update(); }), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.mdb")));
}

TEST_F(SnapShotStore, TheLoaderStoresEverySnapshotOfTheImage)
{
    put(0, Taken, 1);
    put(1, Taken.addSecs(1), 3);
    put(2, Taken.addSecs(2), 5);
    ASSERT_TRUE(image.save(imagePath()));
    // LogCollections::SnapShots gives a loader that reads the image and then stores records by
    // index.
    auto loader = LogCollections::SnapShots();
    ASSERT_NE(loader, nullptr);
    loader->setModelName("QV-4820");
    ASSERT_TRUE(loader->ReadBinaryLog(imagePath()));
    ASSERT_EQ(loader->Count(), 3);
    for (qint32 i = 1; i <= 3; ++i)
        EXPECT_TRUE(loader->Store(i, instrument)) << i;
    EXPECT_EQ(query("Select * From Log_Head Order By Types;").RecordCount(), 3);
    // Modes 1, 3 and 5 give one head row each, of Types 11, 13 and 16.
    EXPECT_EQ(query("Select * From Log_Head Where Types In (11, 13, 16);").RecordCount(), 3);
}

} // namespace
