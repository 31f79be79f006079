/*
 * Checks how clsSnapShot, opened on a stored snapshot's head row, reloads that row and the list of
 * snapshot rows it shows. Each test writes snapshot blocks into the fixture's image and downloads
 * them into the database. It then finds the head row's SeqNo by its Dates and Types and opens it;
 * some tests first add interval-log head rows (Types 1) or edit the tables. The listed rows share
 * the opened row's serial number and mode group and lie within the period set by the surrounding
 * interval logs, or within the same second when there are none. They come in time order, at most
 * 273 of them. Null columns, a blank serial number, and a missing head row or database each fall
 * back to fixed defaults.
 */
#include "SnapShotLogFixture.h"

#include "logs/browse/BrowseDatasType.h"
#include "platform/VbDate.h"

using namespace SnapshotBlocks;

namespace {

// The snapshots' time, from which the name's "15140509" and the folder's "03/24" are derived.
const QDateTime Taken(QDate(2024, 3, 15), QTime(14, 5, 9));

class SnapShotReload : public SnapShotLogFixture
{
protected:
    // An interval trend log of the instrument running from `from` to `to`.
    void intervalLog(const QDateTime& from, const QDateTime& to, const QString& serial = "ABC123")
    {
        Database db(gMain().DataBasePath);
        // SeqNo starts at 1000 plus the head rows already present, which keeps these rows apart
        // from the downloads' own numbering from 1.
        const int seqNo = 1000 + db.OpenRecordset("Select * From Log_Head;").RecordCount();
        // Types 1 makes the row an interval log. Dates and Last bound its period, and the serial
        // number ties it to the snapshots of that instrument.
        db.Execute("Insert Into Log_Head(SeqNo, Types, Dates, Last, SerialNo, Model) Values (?, 1, ?, ?, ?, ?);",
                   {seqNo, from, to, serial, "QV-4820"});
    }
    // The SeqNo of the head row of the snapshot taken at `at` in a mode group.
    int seqNoOf(const QDateTime& at, int types = 11)
    {
        // Types defaults to 11, the normal snapshot kind. When several rows share a time, the
        // lowest SeqNo is taken; the result is 0 when there is none.
        Recordset rs = query("Select SeqNo From Log_Head Where Dates = ? And Types = ? Order By SeqNo;", {at, types});
        return rs.RecordCount() > 0 ? rs.Fields("SeqNo").toInt() : 0;
    }
    static QList<QDateTime> times(const clsSnapShot& r)
    {
        QList<QDateTime> out;
        for (qint32 i = 0; i < r.SnapCount(); ++i)
            out << r.GasDate(i);
        return out;
    }
};

TEST_F(SnapShotReload, ReadsTheHeadRowAndTheReading)
{
    Snapshot s = Sample(2);
    s.Header.Start = Taken;
    s.Header.UserID = "O'NEIL";
    s.Header.StationID = "DOCK 1";
    s.Header.Interval = 30;
    s.Header.Mode = 1;
    // Channel 0 reads 0x64 = 100 counts, 10.0, with status 0x40. Channel 1's code has its top bit
    // set, which gives the second range and LoFlag 2 below.
    s.Readings = {{0x0064, 0x40}, {0x80C8, 0x00}};
    // Alarm bit 0 adds 256 to channel 0's status.
    s.Alarm = 0x01;
    // 215 tenths reads back as 21.5 degrees on channel 6.
    s.Temperature = 215;
    Write(image, 0, s);
    ASSERT_EQ(download(), 1);

    clsSnapShot r;
    open(r, seqNoOf(Taken));
    // The name is "ss", then the day, hour, minute and second of Taken (15 14 05 09), "_" and the
    // serial. Index 9 is month and two-digit year, 03/24.
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "ss15140509_ABC123");
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), Taken);
    // Without an interval log, the period's start and end (indices 4 and 5) are both the
    // snapshot's own time.
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), Taken);
    EXPECT_EQ(r.GasBaseInfo(5).toDateTime(), Taken);
    EXPECT_EQ(r.GasBaseInfo(6).toString(), "O'NEIL");
    EXPECT_EQ(r.GasBaseInfo(7).toString(), "DOCK 1");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "ABC123");
    EXPECT_EQ(r.GasBaseInfo(9).toString(), "03/24");
    EXPECT_EQ(r.GasBaseInfo(10).toInt(), 30);
    EXPECT_EQ(r.GasBaseInfo(13).toInt(), 1);
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), "CH4");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), 100.0f);
    EXPECT_EQ(r.GasListInfo(1, 0).toString(), "O2");
    EXPECT_TRUE(r.GasListInfo(1, 10).toBool());
    EXPECT_EQ(r.GasListInfo(6, 0).toString(), "Temperature");
    // A channel the block does not carry reads back the cleared name " ".
    EXPECT_EQ(r.GasListInfo(2, 0).toString(), " ");

    ASSERT_EQ(r.SnapCount(), 1);
    EXPECT_EQ(r.GasDate(0), Taken);
    EXPECT_EQ(r.UserID(0), "O'NEIL");
    EXPECT_EQ(r.StationID(0), "DOCK 1");
    EXPECT_EQ(r.LunchBreak(0), 1);
    EXPECT_EQ(r.LoFlag(0), 2);
    EXPECT_FLOAT_EQ(r.GasValue(0, 0), 10.0f);
    EXPECT_FLOAT_EQ(r.GasEvent(0, 0).toFloat(), 0x40 + 256.0f);
    EXPECT_FLOAT_EQ(r.GasValue(1, 0), 20.0f);
    EXPECT_FLOAT_EQ(r.GasValue(6, 0), 21.5f);
    // M values are not read back.
    EXPECT_FLOAT_EQ(r.MGasValue(0, 0), -10000.0f);
}

TEST_F(SnapShotReload, WithoutIntervalLogOnlyTheSameSecondIsListed)
{
    put(0, Taken);
    Snapshot other = Sample(1);
    other.Header.Start = Taken;
    other.Header.UserID = "SECOND";
    // A second snapshot of the same second with another user ID is listed too. The one a second
    // later is not.
    Write(image, 1, other);
    put(2, Taken.addSecs(1));
    ASSERT_EQ(download(), 3);
    clsSnapShot r;
    open(r, seqNoOf(Taken));
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), Taken);
    EXPECT_EQ(r.GasBaseInfo(5).toDateTime(), Taken);
    EXPECT_EQ(times(r), (QList<QDateTime>{Taken, Taken}));
}

TEST_F(SnapShotReload, ListsTheIntervalLogsPeriodOfItsGroupInTimeOrder)
{
    // An interval log covering an hour either side of Taken sets the period.
    const QDateTime from = Taken.addSecs(-3600), to = Taken.addSecs(3600);
    intervalLog(from, to);
    // put's third argument is the mode byte. Modes 0 and 1 share the normal group, 4 is the
    // benzene group and 2 a leak check reading.
    put(0, Taken.addSecs(1800), 1);
    put(1, to, 0);
    put(2, Taken, 0);
    put(3, from, 1);
    put(4, to.addSecs(1), 0);         // after the period
    put(5, Taken.addSecs(600), 4);    // benzene group
    put(6, Taken.addSecs(700), 2);    // leak check reading
    Snapshot other = Sample(1);       // another instrument
    other.Header.Start = Taken.addSecs(60);
    other.Header.SerialNo = "XYZ999";
    Write(image, 7, other);
    downloadAs("QV-4820");
    put(0, Taken.addSecs(900), 0);    // another model of the same serial number
    // The second download stores a snapshot under another model name with the same serial number.
    // Because it is listed, the list is not narrowed by model.
    downloadAs("QV-OTHER");

    clsSnapShot r;
    open(r, seqNoOf(Taken));
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), from);
    EXPECT_EQ(r.GasBaseInfo(5).toDateTime(), to);
    // The list is in time order and includes both ends of the period. It leaves out the snapshot
    // one second past the end, the benzene and leak rows, and the other serial number.
    EXPECT_EQ(times(r), (QList<QDateTime>{from, Taken, Taken.addSecs(900), Taken.addSecs(1800), to}));
    // LunchBreak reads each listed row's own mode byte: 1 for `from` and 0 for Taken.
    EXPECT_EQ(r.LunchBreak(0), 1);
    EXPECT_EQ(r.LunchBreak(1), 0);

    // An opened benzene snapshot lists the benzene group only.
    clsSnapShot b;
    // 16 is the Types of a benzene head row.
    open(b, seqNoOf(Taken.addSecs(600), 16));
    EXPECT_EQ(times(b), (QList<QDateTime>{Taken.addSecs(600)}));
    EXPECT_EQ(b.LunchBreak(0), 4);

    // Any other mode byte in the opened row reads the normal group.
    {
        Database db(gMain().DataBasePath);
        // The head row at +1800 now carries mode 7 and drops out of the normal group's list.
        db.Execute("Update Log_Head Set LunchBreak = 7 Where SeqNo = ?;", {seqNoOf(Taken.addSecs(1800))});
    }
    open(r, seqNoOf(Taken));
    EXPECT_EQ(times(r), (QList<QDateTime>{from, Taken, Taken.addSecs(900), to}));
}

TEST_F(SnapShotReload, BetweenTwoIntervalLogsThePeriodSpansBoth)
{
    // One interval log ends an hour before Taken and the next begins an hour after. The period
    // runs from the first one's start to the second one's end, so the snapshots at -7000 and +7000
    // seconds are listed with Taken.
    intervalLog(Taken.addSecs(-7200), Taken.addSecs(-3600));
    intervalLog(Taken.addSecs(3600), Taken.addSecs(7200));
    put(0, Taken);
    put(1, Taken.addSecs(-7000));
    put(2, Taken.addSecs(7000));
    ASSERT_EQ(download(), 3);
    clsSnapShot r;
    open(r, seqNoOf(Taken));
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), Taken.addSecs(-7200));
    EXPECT_EQ(r.GasBaseInfo(5).toDateTime(), Taken.addSecs(7200));
    EXPECT_EQ(r.SnapCount(), 3);
}

TEST_F(SnapShotReload, APeriodHoldsAtMostTheRecordsRows)
{
    // A one-day interval log holds all 280 snapshots in its period.
    intervalLog(Taken, Taken.addDays(1));
    for (int round = 0; round < 2; ++round) {
        // Round 0 writes the even seconds 0 to 278 and round 1 the odd seconds 1 to 279, giving
        // one row for each second from Taken to +279.
        for (int b = 0; b < 140; ++b)
            put(b, Taken.addSecs(2 * b + round));
        downloadAs("QV-4820");
    }
    ASSERT_EQ(rows("SnapShot"), 280);
    clsSnapShot r;
    open(r, seqNoOf(Taken.addSecs(1)));
    // Opening the snapshot at +1 lists the first 273 in time order, +0 to +272, and the rest are
    // dropped.
    EXPECT_EQ(r.SnapCount(), 273);
    for (qint32 i = 0; i < 273; ++i)
        ASSERT_EQ(r.GasDate(i), Taken.addSecs(i)) << i;

    {
        Database db(gMain().DataBasePath);
        // With the rows after +272 deleted, exactly 273 remain and all are still listed.
        db.Execute("Delete From SnapShot Where Dates > ?;", {Taken.addSecs(272)});
    }
    open(r, seqNoOf(Taken.addSecs(1)));
    EXPECT_EQ(r.SnapCount(), 273);
    EXPECT_EQ(r.GasDate(272), Taken.addSecs(272));
}

TEST_F(SnapShotReload, NullColumnsTakeTheirDefaults)
{
    put(0, Taken);
    ASSERT_EQ(download(), 1);
    {
        Database db(gMain().DataBasePath);
        // Null value and status columns read back as -10000, and null head columns take their own
        // defaults.
        db.Execute("Update SnapShot Set Gas1val = NULL, Gas1sts = NULL;");
        db.Execute("Update Log_Head Set Gas5Name = NULL, Gas2Unit_l = NULL, Gas3Full = NULL, Gas3Point = NULL, "
                   "Gas3MaxDate = NULL, Names = NULL, FolderID = NULL;");
    }
    clsSnapShot r;
    open(r, seqNoOf(Taken));
    ASSERT_EQ(r.SnapCount(), 1);
    EXPECT_FLOAT_EQ(r.GasValue(0, 0), -10000.0f);
    EXPECT_FLOAT_EQ(r.GasEvent(0, 0).toFloat(), -10000.0f);
    // Gas5Name is channel 4 and reads as an empty name. Gas2Unit_l is field (1, 22) and reads as
    // the string "-10000". Gas3Full and Gas3Point read -10000, and Gas3MaxDate reads the unset
    // date.
    EXPECT_EQ(r.GasListInfo(4, 0).toString(), "");
    EXPECT_EQ(r.GasListInfo(1, 22).toString(), "-10000");
    EXPECT_FLOAT_EQ(r.GasListInfo(2, 1).toFloat(), -10000.0f);
    EXPECT_EQ(r.GasListInfo(2, 3).toInt(), -10000);
    EXPECT_EQ(r.GasListInfo(2, 8).toDateTime(), VbDate::UnsetDate());
    // A null Names reads as "Name None" and a null FolderID as "00/00".
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "Name None");
    EXPECT_EQ(r.GasBaseInfo(9).toString(), "00/00");
}

TEST_F(SnapShotReload, ABlankSerialNumberIsSearchedAsDashes)
{
    Snapshot s = Sample(1);
    s.Header.Start = Taken;
    // A serial number of 20 NUL bytes is stored and read as 20 dashes, and the row list still
    // finds the snapshot under that serial.
    s.Header.SerialNo = QByteArray(20, '\0');
    Write(image, 0, s);
    ASSERT_EQ(download(), 1);
    clsSnapShot r;
    open(r, seqNoOf(Taken));
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(r.SnapCount(), 1);
}

TEST_F(SnapShotReload, NoHeadRowOrNoDataBaseChangesNothing)
{
    put(0, Taken);
    ASSERT_EQ(download(), 1);
    clsSnapShot r;
    // No head row has SeqNo 999. No row is listed, the serial keeps its dashes and the period
    // start reads the empty date.
    open(r, 999);
    EXPECT_EQ(r.SnapCount(), 0);
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), VbDate::EmptyDate());

    // A folder is no data base file either.
    for (const QString& path : {dir.filePath("missing.mdb"), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        clsSnapShot none;
        // Without a usable database file, ReLoad neither throws nor loads. The period start keeps
        // the Zero date and the name stays empty.
        none.setDbPath(path);
        none.setSeqNo(seqNoOf(Taken));
        ASSERT_NO_THROW(none.ReLoad());
        EXPECT_EQ(none.SnapCount(), 0);
        EXPECT_EQ(none.GasBaseInfo(4).toDateTime(), VbDate::Zero());
        EXPECT_EQ(none.GasBaseInfo(0).toString(), "");
    }
}

TEST_F(SnapShotReload, TheSelectionHoldsOneRecordForNormalAndOneForBenzeneSnapshots)
{
    put(0, Taken, 0);
    put(1, Taken, 5);
    ASSERT_EQ(download(), 2);
    BrowseDatasType selection;
    // Snap and Benzene are two separate clsSnapShot objects, so each can hold its own opened
    // record.
    ASSERT_NE(&selection.Snap(), &selection.Benzene());
    open(selection.Snap(), seqNoOf(Taken, 11));
    open(selection.Benzene(), seqNoOf(Taken, 16));
    ASSERT_EQ(selection.Snap().SnapCount(), 1);
    ASSERT_EQ(selection.Benzene().SnapCount(), 1);
    EXPECT_EQ(selection.Snap().LunchBreak(0), 0);
    // The mode 5 snapshot is stored as benzene (Types 16) and keeps 5 as its mode byte.
    EXPECT_EQ(selection.Benzene().LunchBreak(0), 5);
    EXPECT_EQ(selection.Benzene().GasBaseInfo(13).toInt(), 5);
}

} // namespace
