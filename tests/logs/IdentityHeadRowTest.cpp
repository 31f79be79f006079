/*
 * Tests the Log_Head identity row helpers against a fresh data base. FindOrInsert adds one row for
 * an identity and, when called again, returns that row's number and moves its date. Each of the
 * five identity fields is enough to keep rows apart. Touch sets the date on every row matching an
 * identity. The store helper opens the data base on the shared path and hands FindOrInsert the
 * extra columns that later show up in the stored row.
 */
#include <gtest/gtest.h>

#include "logs/IdentityHeadRow.h"
#include "platform/Database.h"
#include "support/NewDatabaseTest.h"

using namespace IdentityHeadRow;

namespace {

class IdentityHeadRowTest : public NewDatabaseTest
{
protected:
    // Each call opens its own Database; the lambda supplies the Names and FolderID columns that
    // the stored row is later checked for.
    qint32 store(const Identity& id, const QDateTime& now, bool* inserted = nullptr)
    {
        Database db(gMain().DataBasePath);
        return FindOrInsert(
            db, id, now, [] { return LogStore::Columns{{"Names", "Alarm Events"}, {"FolderID", "-----"}}; },
            inserted);
    }
};

TEST_F(IdentityHeadRowTest, InsertsOnceThenRefreshesTheDate)
{
    // The user ID holds a quote, the station is empty and the serial is blank, so the stored forms
    // can be seen: the station becomes " " and the serial becomes twenty dashes.
    const Identity id{"O'Neil", "", "  ", "QV-4820", 5};
    const QDateTime t1(QDate(2024, 1, 2), QTime(3, 4, 5));
    const QDateTime t2 = t1.addDays(1);
    bool inserted = false;
    // The empty table gives SeqNo 1; the second call finds that row, so it returns 1 again with
    // inserted false.
    EXPECT_EQ(store(id, t1, &inserted), 1);
    EXPECT_TRUE(inserted);
    EXPECT_EQ(store(id, t2, &inserted), 1);
    EXPECT_FALSE(inserted);

    Database db(gMain().DataBasePath);
    Recordset rs = db.OpenRecordset("Select * From Log_Head;");
    ASSERT_EQ(rs.RecordCount(), 1);
    // Only the date moved, to t2, and there is still a single row.
    EXPECT_EQ(rs.Fields("Dates").toDateTime(), t2);
    EXPECT_EQ(rs.Fields("UserID").toString(), "O'Neil");
    EXPECT_EQ(rs.Fields("StationID").toString(), " ");
    EXPECT_EQ(rs.Fields("SerialNo").toString(), QString(20, '-'));
    EXPECT_EQ(rs.Fields("Names").toString(), "Alarm Events");
    EXPECT_EQ(rs.Fields("Types").toInt(), 5);
    EXPECT_EQ(Find(db, id), 1);
}

TEST_F(IdentityHeadRowTest, EachPartOfTheIdentityKeepsRowsApart)
{
    const QDateTime t(QDate(2024, 1, 2), QTime(3, 4, 5));
    const Identity base{"U", "S", "SN1", "QV-4820", 5};
    store(base, t);
    Identity station = base;
    station.StationID = "S2";
    Identity user = base;
    user.UserID = "V";
    Identity serial = base;
    serial.SerialNo = "SN2";
    Identity model = base;
    model.Model = "";
    Identity kind = base;
    kind.Types = 6;
    // The base took 1, so each variant that differs in one field gets the next number, 2 to 6;
    // this includes an empty model and another Types.
    qint32 expected = 2;
    for (const Identity& id : {station, user, serial, model, kind})
        EXPECT_EQ(store(id, t), expected++);
}

TEST_F(IdentityHeadRowTest, TouchSetsTheDateOnEveryRowOfTheIdentity)
{
    const Identity id{"U", "S", "SN1", "QV-4820", 3};
    Database db(gMain().DataBasePath);
    // Two rows of the same identity, SeqNo 7 and 9, are written directly with an old date.
    for (int seq : {7, 9})
        LogStore::InsertRow(db, "Log_Head",
                            LogStore::Columns{{"SeqNo", seq}, {"Dates", QDateTime(QDate(2020, 1, 1), QTime())}}
                                << StoredIdentity(id));
    const QDateTime now(QDate(2024, 6, 1), QTime(8, 0, 0));
    EXPECT_EQ(Find(db, id), 7);
    // Find gives 7 of the two, and Touch reports 2 rows redated to now.
    EXPECT_EQ(Touch(db, id, now), 2);
    EXPECT_EQ(db.OpenRecordset("Select * From Log_Head Where Dates = ?;", {now}).RecordCount(), 2);
}

} // namespace
