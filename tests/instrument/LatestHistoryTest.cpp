/*
 * Checks clsInstrument::HistoryUpdate, which writes the instrument's latest calibration and bump
 * state into cLatestHist and cLatestBumpHist, in the database named by gMain().DataBasePath. A row
 * belongs to an identity made of fields such as serial number and user. An update deletes that
 * identity's row and inserts a new one whose SeqNo follows the largest in the table.
 * NewDatabaseTest supplies a fresh database and a temporary folder. SetUp gives channel 0
 * calibration and bump results, and gives channel 6 a name containing an apostrophe.
 */
#include "instrument/clsInstrument.h"

#include "common/modMain.h"
#include "common/modSchema.h"
#include "platform/Database.h"
#include "support/NewDatabaseTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
class LatestHistoryTest : public NewDatabaseTest
{
protected:
    void SetUp() override
    {
        NewDatabaseTest::SetUp();
        // A fatal failure in the base SetUp leaves no usable database, so the instrument is not
        // filled.
        if (HasFatalFailure())
            return;

        inst.setSerialNo("4820-0001");
        inst.setStationID("Gate");
        inst.setUserID("Ann");
        inst.setCalLimit(90);
        inst.setBumpLimit(30);
        inst.setGasName(0, "CH4");
        inst.setGasFullScale(0, 100);
        inst.setGasDesit(0, 0.01f);
        inst.setGasPoint(0, 1);
        inst.setGasUnit(0, "%LEL");
        inst.setGasPoint_l(0, 2);
        inst.setGasUnit_l(0, "vol%");
        inst.setGasEnabled(0, true);
        // A calibration check selection of 2 makes Gas1Check true, while a bump selection of 0
        // leaves it false.
        inst.setCalCheckGas(0, 2);
        inst.setBumpCheckGas(0, 0);
        inst.setSO_Hi_Date(0, QDateTime(QDate(2024, 3, 1), QTime(8, 30, 0)));
        inst.setSO_Hi_Before(0, "48.0");
        inst.setSO_Hi_After(0, "50.0");
        inst.setBO_Hi_Date(0, QDateTime(QDate(2024, 3, 2), QTime(9, 0, 0)));
        inst.setBO_Hi_Result(0, "PASS");
        inst.setBO_Hi_Conc(0, "50");
        inst.setGasName(6, "O'Brien gas");
    }

    // Opens a fresh connection each time and orders by SeqNo, so the first row is the oldest and
    // MoveLast reaches the newest.
    Recordset rows(const QString& table)
    {
        Database db(gMain().DataBasePath);
        return db.OpenRecordset(QStringLiteral("Select * From %1 Order By SeqNo").arg(table));
    }

    clsInstrument inst;
};
} // namespace

TEST_F(LatestHistoryTest, FirstUpdateWritesOneRowOfEachTable)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // HistoryUpdate returns false here even though both rows are written.
    EXPECT_FALSE(inst.HistoryUpdate());

    Recordset cal = rows("cLatestHist");
    ASSERT_EQ(cal.RecordCount(), 1);
    EXPECT_EQ(cal.Fields("SeqNo").toLongLong(), 1);
    EXPECT_EQ(cal.Fields("SerialNo").toString(), "4820-0001");
    EXPECT_EQ(cal.Fields("StationID").toString(), "Gate");
    EXPECT_EQ(cal.Fields("UserID").toString(), "Ann");
    EXPECT_EQ(cal.Fields("CalLimit").toInt(), 90);
    // WriteDates is stamped at the update, so it must be no earlier than one second before the
    // call.
    EXPECT_GE(cal.Fields("WriteDates").toDateTime(), before);
    EXPECT_EQ(cal.Fields("Gas1Name").toString(), "CH4");
    EXPECT_EQ(cal.Fields("Gas1Name10").toString(), "CH4");
    EXPECT_EQ(cal.Fields("Gas1Full").toDouble(), 100.0);
    EXPECT_EQ(cal.Fields("Gas1Desit").toDouble(), 0.01); // the value shown, not the single's nearest double
    EXPECT_EQ(cal.Fields("Gas1Point").toInt(), 1);
    EXPECT_EQ(cal.Fields("Gas1Unit").toString(), "%LEL");
    EXPECT_EQ(cal.Fields("Gas1Point_l").toInt(), 2);
    EXPECT_EQ(cal.Fields("Gas1Unit_l").toString(), "vol%");
    EXPECT_TRUE(cal.Fields("Gas1Enable").toBool());
    EXPECT_TRUE(cal.Fields("Gas1Check").toBool()); // any selection but 0
    EXPECT_FALSE(cal.Fields("Gas2Check").toBool());
    EXPECT_EQ(cal.Fields("Gas1HiCalDate").toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(8, 30, 0)));
    EXPECT_EQ(cal.Fields("Gas1HiBefore").toString(), "48.0");
    EXPECT_EQ(cal.Fields("Gas1HiAfter").toString(), "50.0");
    EXPECT_EQ(cal.Fields("Gas7Name").toString(), "O'Brien gas"); // texts are bound, not pasted
    // Channel 7 was never named and no low calibration date was set, so both columns stay NULL.
    EXPECT_TRUE(cal.Fields("Gas8Name").isNull());
    EXPECT_TRUE(cal.Fields("Gas1LoCalDate").isNull());
    EXPECT_FALSE(cal.Fields("Gas3LoEnable").toBool());

    Recordset bump = rows("cLatestBumpHist");
    ASSERT_EQ(bump.RecordCount(), 1);
    EXPECT_EQ(bump.Fields("SeqNo").toLongLong(), 1);
    EXPECT_EQ(bump.Fields("BumpLimit").toInt(), 30);
    EXPECT_FALSE(bump.Fields("Gas1Check").toBool());
    EXPECT_EQ(bump.Fields("Gas1HiBumpDate").toDateTime(), QDateTime(QDate(2024, 3, 2), QTime(9, 0, 0)));
    EXPECT_EQ(bump.Fields("Gas1HiResult").toString(), "PASS");
    EXPECT_EQ(bump.Fields("Gas1HiConc").toString(), "50");
    EXPECT_TRUE(bump.Fields("Gas1LoResult").isNull());
}

TEST_F(LatestHistoryTest, SecondUpdateReplacesTheInstrumentsRow)
{
    // Row 1 is written for this instrument and row 2 for another serial. This instrument's second
    // update then deletes row 1 and inserts row 3, leaving rows 2 and 3.
    inst.HistoryUpdate();
    clsInstrument other;
    other.setSerialNo("4820-0002");
    other.HistoryUpdate();
    inst.setSO_Hi_After(0, "49.9");
    inst.HistoryUpdate();

    Recordset cal = rows("cLatestHist");
    ASSERT_EQ(cal.RecordCount(), 2);
    EXPECT_EQ(cal.Fields("SerialNo").toString(), "4820-0002");
    cal.MoveLast();
    EXPECT_EQ(cal.Fields("SeqNo").toLongLong(), 3);
    EXPECT_EQ(cal.Fields("SerialNo").toString(), "4820-0001");
    EXPECT_EQ(cal.Fields("Gas1HiAfter").toString(), "49.9");
    EXPECT_EQ(rows("cLatestBumpHist").RecordCount(), 2);
}

TEST_F(LatestHistoryTest, EachIdentityKeepsItsOwnRow)
{
    inst.HistoryUpdate();
    // A new user and then a new serial are new identities, so each update adds a row instead of
    // replacing one, giving SeqNo 1 to 3.
    inst.setUserID("Bob");
    inst.HistoryUpdate();
    inst.setSerialNo("It's-2");
    inst.HistoryUpdate();

    Recordset cal = rows("cLatestHist");
    ASSERT_EQ(cal.RecordCount(), 3);
    cal.MoveLast();
    EXPECT_EQ(cal.Fields("SeqNo").toLongLong(), 3);
    EXPECT_EQ(cal.Fields("SerialNo").toString(), "It's-2");

    // Replacing the apostrophe serial's row finds it again.
    inst.HistoryUpdate();
    EXPECT_EQ(rows("cLatestHist").RecordCount(), 3);
}

TEST_F(LatestHistoryTest, BumpTableOnlyWithTheBumpFunction)
{
    // With the bump function off, only the calibration table gets a row.
    inst.setBumpFunction(0);
    inst.HistoryUpdate();
    EXPECT_EQ(rows("cLatestHist").RecordCount(), 1);
    EXPECT_EQ(rows("cLatestBumpHist").RecordCount(), 0);
}

TEST_F(LatestHistoryTest, RowNumbersFollowTheLargestInTheTable)
{
    {
        Database db(gMain().DataBasePath);
        // A row with SeqNo 40000 is inserted directly, so the next SeqNo is 40001, taken from the
        // largest SeqNo and not from a count of rows.
        db.Execute("Insert Into cLatestHist (SeqNo, SerialNo) Values (?, ?)", {qint64(40000), "other"});
    }
    inst.HistoryUpdate();
    Recordset cal = rows("cLatestHist");
    cal.MoveLast();
    EXPECT_EQ(cal.Fields("SeqNo").toLongLong(), 40001); // beyond the 16-bit range
}

TEST_F(LatestHistoryTest, AFailedInsertKeepsTheOldRow)
{
    inst.HistoryUpdate();
    {
        // The engine refuses the insert that follows the delete.
        Database db(gMain().DataBasePath);
        db.Execute("Create Trigger refuse Before Insert On cLatestHist Begin Select Raise(Abort, 'refused'); End");
    }
    // The trigger aborts the insert and HistoryUpdate throws VbError. The first row is still there
    // afterwards, so the delete before the insert did not persist.
    EXPECT_THROW(inst.HistoryUpdate(), VbError);
    Recordset cal = rows("cLatestHist");
    ASSERT_EQ(cal.RecordCount(), 1);
    EXPECT_EQ(cal.Fields("SerialNo").toString(), "4820-0001");
}

TEST_F(LatestHistoryTest, NothingWithoutTheDataBaseFile)
{
    // With the path pointing at a file that does not exist, HistoryUpdate returns false and does
    // not create the file.
    gMain().DataBasePath = dir.filePath("missing.mdb");
    EXPECT_FALSE(inst.HistoryUpdate());
    EXPECT_FALSE(QFileInfo::exists(gMain().DataBasePath));
}
