/*
 * Checks how clsLeak reloads one leak log and its readings from the database after a download.
 * Helpers write snapshot readings into the image, store power events straight into Log_Head and
 * Power_Event, and find a leak head row (Types 13) by its date. Each test writes readings, calls
 * downloadAs, then opens a record by SeqNo. The head row fills header and channel info. The rows
 * are readings of the same serial number whose times fall in the power-on period around the opened
 * log, in time order, at most 273.
 */
#include "SnapShotLogFixture.h"

#include <QFile>

#include "logs/browse/BrowseDatasType.h"
#include "logs/leak/clsLeak.h"
#include "logs/power/clsPowerEvents.h"
#include "platform/VbDate.h"
#include "support/PowerImageBuilder.h"

using namespace SnapshotBlocks;

namespace {

// Time of the log most tests open.
const QDateTime Taken(QDate(2024, 5, 15), QTime(10, 40, 0));
// Mode codes written into snapshot headers; GasMode reads them back as "PEAK" and "BASE".
constexpr quint8 Peak = 2;
constexpr quint8 Base = 3;

class LeakReload : public SnapShotLogFixture
{
protected:
    // A leak check reading of `serial` at `at`.
    void reading(int index, const QDateTime& at, quint8 mode = Peak, const QByteArray& serial = "ABC123")
    {
        Snapshot s = Sample(2);
        s.Header.Start = at;
        s.Header.Mode = mode;
        s.Header.SerialNo = serial;
        Write(image, index, s);
    }
    // A stored power event of an instrument.
    void powerEvent(const QDateTime& at, bool on, const QString& serial = "ABC123", const QString& model = "QV-4820")
    {
        // Reuses the Types 7 head row of this serial and model, or adds one with SeqNo 5000 plus
        // the current head-row count. The event then takes the next Power_Event SeqNo, with LogCnt
        // equal to it and Power_Type true for a power-on.
        Database db(gMain().DataBasePath);
        Recordset head = db.OpenRecordset("Select SeqNo From Log_Head Where Types = 7 And SerialNo = ? And Model = ?;",
                                          {serial, model});
        int relNo = head.RecordCount() > 0 ? head.Fields("SeqNo").toInt() : 0;
        if (relNo == 0) {
            relNo = 5000 + db.OpenRecordset("Select * From Log_Head;").RecordCount();
            db.Execute("Insert Into Log_Head(SeqNo, Names, Types, SerialNo, Model) Values (?, 'Power Events', 7, ?, ?);",
                       {relNo, serial, model});
        }
        const int seqNo = 1 + db.OpenRecordset("Select * From Power_Event;").RecordCount();
        db.Execute("Insert Into Power_Event(SeqNo, RelNo, LogCnt, Dates, Power_Type) Values (?, ?, ?, ?, ?);",
                   {seqNo, relNo, seqNo, at, on});
    }
    int seqNoOf(const QDateTime& at)
    {
        // Lowest SeqNo among leak head rows dated exactly at, or 0 when there is none.
        Recordset rs = query("Select SeqNo From Log_Head Where Dates = ? And Types = 13 Order By SeqNo;", {at});
        return rs.RecordCount() > 0 ? rs.Fields("SeqNo").toInt() : 0;
    }
    static QList<QDateTime> times(const clsLeak& r)
    {
        // Dates of the loaded rows in order, so a whole period can be compared at once.
        QList<QDateTime> out;
        for (qint32 i = 0; i < r.LeakCount(); ++i)
            out << r.GasDate(i);
        return out;
    }
};

TEST_F(LeakReload, ReadsTheHeadRowAndItsReading)
{
    Snapshot s = Sample(2);
    s.Header.Start = Taken;
    s.Header.Mode = Base;
    // The apostrophe in the user ID must survive both the download and the head-row query.
    s.Header.UserID = "O'NEIL";
    s.Header.StationID = "DOCK 1";
    s.Header.Interval = 30;
    s.Header.Channels[1].FullL = 2000;
    s.Header.Channels[1].PointUnitL = 0x20;
    // Channel 0's 0x0064 reads back as 10.0 and channel 1's 0x80C8 as 200.0.
    s.Readings = {{0x0064, 0x40}, {0x80C8, 0x00}};
    Write(image, 0, s);
    downloadAs();

    clsLeak r;
    open(r, seqNoOf(Taken));
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), Taken);
    EXPECT_EQ(r.GasBaseInfo(6).toString(), "O'NEIL");
    EXPECT_EQ(r.GasBaseInfo(7).toString(), "DOCK 1");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "ABC123");
    EXPECT_EQ(r.GasBaseInfo(10).toInt(), 30);
    EXPECT_EQ(r.GasBaseInfo(13).toInt(), Base);
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), "CH4");
    EXPECT_EQ(r.GasListInfo(0, 4).toString(), "%LEL");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), 100.0f);
    EXPECT_TRUE(r.GasListInfo(0, 10).toBool());
    EXPECT_EQ(r.GasListInfo(1, 0).toString(), "O2");
    EXPECT_EQ(r.GasListInfo(1, 22).toString(), "ppm");
    EXPECT_FLOAT_EQ(r.GasListInfo(1, 19).toFloat(), 2000.0f);
    EXPECT_EQ(r.GasListInfo(1, 21).toInt(), 0);

    // Without power events the period is the log's own second.
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), Taken);
    EXPECT_EQ(r.GasBaseInfo(5).toDateTime(), Taken);
    ASSERT_EQ(r.LeakCount(), 1);
    EXPECT_EQ(r.GasDate(0), Taken);
    EXPECT_EQ(r.GasMode(0), "BASE");
    EXPECT_EQ(r.UserID(0), "O'NEIL");
    EXPECT_EQ(r.StationID(0), "DOCK 1");
    EXPECT_EQ(r.GasLoFlag(0), "2");
    EXPECT_FLOAT_EQ(r.GasValue(0, 0), 10.0f);
    EXPECT_EQ(r.GasUnit(0, 0), "%LEL");
    EXPECT_EQ(r.GasPoint(0, 0), 1);
    EXPECT_FLOAT_EQ(r.GasFullScale(0, 0), 100.0f);
    EXPECT_EQ(r.GasDesit(0, 0), 0); // 0.1 as a whole number
    EXPECT_FLOAT_EQ(r.GasValue(0, 1), 200.0f);
    // The event status is compared with what the download stored in Gas1sts rather than with a
    // fixed number.
    EXPECT_EQ(r.GasEvent(0, 0), query("Select Gas1sts From Leak;").Fields(0).toInt());
    // Channels the row does not carry keep their reset values.
    EXPECT_FLOAT_EQ(r.GasValue(0, 6), 0.0f);
    EXPECT_EQ(r.GasUnit(0, 2), " ");
}

TEST_F(LeakReload, ReadsEveryReadingOfThePowerOnPeriodByInstrumentAndTime)
{
    const QDateTime on = Taken.addSecs(-3600), off = Taken.addSecs(3600);
    // Power events form an earlier on/off pair, the pair around Taken, and a later pair. The log
    // takes the latest power-on before it and the power-off that follows.
    powerEvent(on.addSecs(-7200), true);
    powerEvent(on.addSecs(-3600), false);
    powerEvent(on, true);
    powerEvent(off, false);
    powerEvent(off.addSecs(600), true);
    powerEvent(off.addSecs(1200), false);
    // Had this power-on counted, the period would start at Taken-60 and lose the earlier readings.
    powerEvent(Taken.addSecs(-60), true, "ABC123", "QV-OTHER"); // another model's events do not count
    reading(0, Taken, Peak);
    reading(1, on, Base);                     // at the power-on: inside
    reading(2, off, Peak);                    // at the power-off: inside
    reading(3, on.addSecs(-1), Base);         // before the period
    reading(4, off.addSecs(1), Peak);         // after the period
    reading(5, Taken.addSecs(5), Base, "XYZ999"); // another instrument
    reading(6, Taken.addSecs(30), Base);
    downloadAs();
    // This reading was downloaded under another model yet is expected inside the period. Readings
    // are therefore matched by serial number and time, while power events must also match the
    // model.
    reading(0, Taken.addSecs(60), Base);      // the same serial number under another model
    downloadAs("QV-OTHER");

    // Both bounds are inclusive: readings exactly at the power-on and at the power-off are in, and
    // one second outside either is out.
    const QList<QDateTime> period = {on, Taken, Taken.addSecs(30), Taken.addSecs(60), off};
    // Opening either log of the same period gives the same period and the same rows.
    for (const QDateTime& opened : {Taken, Taken.addSecs(30)}) {
        clsLeak r;
        open(r, seqNoOf(opened));
        EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), on);
        EXPECT_EQ(r.GasBaseInfo(5).toDateTime(), off);
        EXPECT_EQ(times(r), period);
        EXPECT_EQ(r.GasMode(0), "BASE");
        EXPECT_EQ(r.GasMode(1), "PEAK");
    }
}

TEST_F(LeakReload, ThePeriodComesFromDownloadedPowerEvents)
{
    reading(0, Taken.addSecs(-1800), Peak);
    reading(1, Taken, Base);
    reading(2, Taken.addSecs(7200), Peak);
    // The power events are written into the image, read back with clsPowerEvents, bound to the
    // fixture's instrument and updated, all before the leak download.
    PowerPages::WriteRun(image, PowerPages::OnOffPairs({Taken.addSecs(-3600), Taken.addSecs(3600)}, 90));
    ASSERT_TRUE(image.save(imagePath()));
    instrument.setSerialNo("ABC123");
    clsPowerEvents power;
    power.setModelName("QV-4820");
    ASSERT_TRUE(power.ReadBinaryLog(imagePath()));
    for (qint32 i = 1; i <= power.Count(); ++i) {
        power.Item(i)->setInstrument(&instrument);
        power.Item(i)->Update();
    }
    downloadAs();

    clsLeak r;
    open(r, seqNoOf(Taken));
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), Taken.addSecs(-3600));
    // The period ends at Taken+1800, so the reading at -1800 and the opened log are in and the one
    // two hours later is not. Opening that later log gives a period holding only itself.
    EXPECT_EQ(r.GasBaseInfo(5).toDateTime(), Taken.addSecs(1800));
    EXPECT_EQ(times(r), (QList<QDateTime>{Taken.addSecs(-1800), Taken}));
    open(r, seqNoOf(Taken.addSecs(7200)));
    EXPECT_EQ(times(r), (QList<QDateTime>{Taken.addSecs(7200)}));
}

TEST_F(LeakReload, APeriodWithoutItsPowerOffEndsAtTheLog)
{
    powerEvent(Taken.addSecs(-600), true);
    // The only power-off lies before the power-on, so the period stops at the opened log and the
    // reading at +300 is left out.
    powerEvent(Taken.addSecs(-900), false);
    reading(0, Taken.addSecs(-300));
    reading(1, Taken);
    reading(2, Taken.addSecs(300));
    downloadAs();
    clsLeak r;
    open(r, seqNoOf(Taken));
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), Taken.addSecs(-600));
    EXPECT_EQ(r.GasBaseInfo(5).toDateTime(), Taken);
    EXPECT_EQ(times(r), (QList<QDateTime>{Taken.addSecs(-300), Taken}));

    // The power-on must lie strictly before the log.
    clsLeak early;
    open(early, seqNoOf(Taken.addSecs(-300)));
    EXPECT_EQ(early.GasBaseInfo(4).toDateTime(), Taken.addSecs(-600));
    // This power-on lies exactly at the +300 log, not strictly before it, so that log's period
    // still starts at -600.
    powerEvent(Taken.addSecs(300), true);
    open(early, seqNoOf(Taken.addSecs(300)));
    EXPECT_EQ(early.GasBaseInfo(4).toDateTime(), Taken.addSecs(-600));
}

TEST_F(LeakReload, ANullHeadRowTakesItsDefaults)
{
    {
        // Adds a bare leak head row with SeqNo 7 and nulls its count, enable and low-flag columns,
        // so every field falls back to its default.
        Database db(gMain().DataBasePath);
        QString sets;
        for (int g = 1; g <= 8; ++g)
            sets += QStringLiteral(", Gas%1Enable = NULL, Gas%1LoFlag = NULL").arg(g);
        db.Execute("Insert Into Log_Head(SeqNo, Types, Model) Values (7, 13, 'QV-4820');");
        db.Execute("Update Log_Head Set Dcount = NULL" + sets + " Where SeqNo = 7;");
    }
    clsLeak r;
    // One second early, so a default start of the current time passes even across a second
    // boundary.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    open(r, 7);
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "Name None");
    EXPECT_GE(r.GasBaseInfo(2).toDateTime(), before);
    EXPECT_EQ(r.GasBaseInfo(3).toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(r.GasBaseInfo(6).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(r.GasBaseInfo(9).toString(), "00/00");
    EXPECT_EQ(r.GasBaseInfo(10).toInt(), 0);
    // Checked on channels 0 and 7, the two ends of the channel range.
    for (qint16 g : {qint16(0), qint16(7)}) {
        EXPECT_EQ(r.GasListInfo(g, 0).toString(), "") << g;
        EXPECT_EQ(r.GasListInfo(g, 22).toString(), "-10000") << g;
        EXPECT_TRUE(r.GasListInfo(g, 10).toBool()) << g;
        EXPECT_EQ(r.GasListInfo(g, 8).toDateTime(), VbDate::UnsetDate()) << g;
        EXPECT_EQ(r.GasListInfo(g, 9).toDateTime(), VbDate::UnsetDate()) << g;
        EXPECT_FLOAT_EQ(r.GasListInfo(g, 20).toFloat(), -10000.0f) << g;
        EXPECT_EQ(r.GasListInfo(g, 17).toInt(), -10000) << g;
    }
    EXPECT_EQ(r.LeakCount(), 0);
}

TEST_F(LeakReload, AMissingRowKeepsTheClearedHeaderAndTheLastLogsUpperChannels)
{
    Snapshot s = Sample(6);
    s.Header.Start = Taken;
    s.Header.Mode = Peak;
    Write(image, 0, s);
    downloadAs();
    clsLeak r;
    open(r, seqNoOf(Taken));
    // Channel 6's name from this load; the failed reload below must leave it in place.
    const QString seventh = r.GasListInfo(6, 0).toString();
    ASSERT_FALSE(seventh.isEmpty());
    ASSERT_EQ(r.LeakCount(), 1);

    // No head row matches under QV-OTHER. The header therefore falls back to its cleared values
    // and no rows load, while channel 6 keeps its earlier name.
    open(r, seqNoOf(Taken), "QV-OTHER");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), "");
    EXPECT_EQ(r.GasListInfo(6, 0).toString(), seventh);
    EXPECT_EQ(r.LeakCount(), 0);
    EXPECT_EQ(r.GasDate(0), VbDate::EmptyDate());
}

TEST_F(LeakReload, WithoutTheDataBaseFileNothingChanges)
{
    clsLeak r;
    // With the database file missing, ReLoad changes nothing: the name set here stays, the period
    // start stays Zero, and no file is created at that path.
    r.setGasBaseInfo(0, "kept");
    r.setDbPath(dir.filePath("gone.mdb"));
    r.setSeqNo(1);
    r.ReLoad();
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "kept");
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), VbDate::Zero());
    EXPECT_FALSE(QFile::exists(dir.filePath("gone.mdb")));
}

TEST_F(LeakReload, TheResolutionBecomesAWholeNumberHalfToEven)
{
    reading(0, Taken);
    reading(1, Taken.addSecs(1));
    reading(2, Taken.addSecs(2));
    downloadAs();
    // A power-on one second before and a power-off one second after bracket all three readings.
    powerEvent(Taken.addSecs(-1), true);
    powerEvent(Taken.addSecs(3), false);
    {
        Database db(gMain().DataBasePath);
        // Resolutions of 0.5, 1.5 and 2.5 round half to even to 0, 2 and 2. The null Gas4Full and
        // Gas4Unit read as -10000 and "".
        const QList<std::pair<double, QDateTime>> desits = {
            {0.5, Taken}, {1.5, Taken.addSecs(1)}, {2.5, Taken.addSecs(2)}};
        for (const auto& [desit, at] : desits)
            db.Execute("Update Leak Set Gas1Desit = ?, Gas4Full = NULL, Gas4Unit = NULL Where Dates = ?;",
                       {desit, at});
    }
    clsLeak r;
    open(r, seqNoOf(Taken));
    ASSERT_EQ(r.LeakCount(), 3);
    EXPECT_EQ(r.GasDesit(0, 0), 0);
    EXPECT_EQ(r.GasDesit(1, 0), 2);
    EXPECT_EQ(r.GasDesit(2, 0), 2);
    EXPECT_FLOAT_EQ(r.GasFullScale(0, 3), -10000.0f);
    EXPECT_EQ(r.GasUnit(0, 3), "");
}

TEST_F(LeakReload, APeriodHoldsTheFirst273Readings)
{
    powerEvent(Taken.addSecs(-1), true);
    powerEvent(Taken.addDays(1), false);
    // Round 0 writes even seconds and round 1 odd ones, giving 300 readings one second apart from
    // Taken to Taken+299. Slots are reused, hence one download per round.
    for (int round = 0; round < 2; ++round) {
        for (int b = 0; b < 150; ++b)
            reading(b, Taken.addSecs(2 * b + round), b % 2 ? Base : Peak);
        downloadAs();
    }
    ASSERT_EQ(rows("Leak"), 300);
    clsLeak r;
    // Opening the last log still yields the first 273 readings of the period by time, Taken to
    // Taken+272.
    open(r, seqNoOf(Taken.addSecs(299)));
    ASSERT_EQ(r.LeakCount(), 273);
    for (qint32 i = 0; i < 273; ++i)
        ASSERT_EQ(r.GasDate(i), Taken.addSecs(i)) << i;

    // The next log's load starts from cleared rows.
    {
        Database db(gMain().DataBasePath);
        // Leaves ten readings, Taken to Taken+9.
        db.Execute("Delete From Leak Where Dates > ?;", {Taken.addSecs(9)});
    }
    open(r, seqNoOf(Taken));
    EXPECT_EQ(r.LeakCount(), 10);
    // Rows 10 and 272, filled by the previous load, read EmptyDate again.
    EXPECT_EQ(r.GasDate(10), VbDate::EmptyDate());
    EXPECT_EQ(r.GasDate(272), VbDate::EmptyDate());
}

TEST_F(LeakReload, AConditionPicksTheHeadRowWithItsValuesBound)
{
    reading(0, Taken, Peak, "ABC123");
    Snapshot s = Sample(1);
    s.Header.Start = Taken.addSecs(10);
    s.Header.Mode = Peak;
    s.Header.StationID = "O'HARE";
    s.Header.SerialNo = "XYZ999";
    Write(image, 1, s);
    downloadAs();
    // The head row is picked by a condition instead of a SeqNo: leak rows whose StationID is
    // "O'HARE". Spliced into the SQL text, the apostrophe would end the string early, so a match
    // shows the value is bound.
    NodeCondition where;
    where.addTypes(13);
    where.addIdentity("StationID", "O'HARE", QString(16, '-'));
    clsLeak r;
    r.ClearDatas();
    r.setModelName("QV-4820");
    r.ReLoad(where);
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "XYZ999");
    EXPECT_EQ(times(r), (QList<QDateTime>{Taken.addSecs(10)}));

    // The model's term holds for the whole condition.
    r.ClearDatas();
    // Under another model no head row matches, even with the same condition, so the serial falls
    // back to 20 dashes.
    r.setModelName("QV-OTHER");
    r.ReLoad(where);
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
}

TEST_F(LeakReload, TheSelectionHoldsOneLeakRecord)
{
    reading(0, Taken);
    downloadAs();
    BrowseDatasType selection;
    selection.setModelName("QV-4820");
    // Leak returns the same record on every call, and the open below fills that record.
    clsLeak& r = selection.Leak();
    EXPECT_EQ(&r, &selection.Leak());
    open(r, seqNoOf(Taken), selection.ModelName());
    EXPECT_EQ(r.LeakCount(), 1);
}

} // namespace
