// A connection reuses the prepared insert, update or delete of a text it ran before: each run binds
// its own values, a finished statement blocks neither a commit nor another connection, a failure
// leaves the statement usable, and a changed table is seen by every later query.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Database.h"
#include "platform/DbError.h"
#include "support/ErrorNumber.h"

namespace {

class DatabaseStatements : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("QV-4820.mdb");
        Database db;
        db.Create(path);
        db.Execute("CREATE TABLE T (SeqNo INTEGER PRIMARY KEY, Name TEXT)");
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(DatabaseStatements, RepeatedTextsTakeTheirOwnValues)
{
    Database db(path);
    DbTransaction t(db);
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(db.Execute("Insert Into T(SeqNo, Name) Values (?,?);", {i, QString("n%1").arg(i)}), 1);
    for (int i : {1, 50, 100}) {
        Recordset rs = db.OpenRecordset("Select Name From T Where SeqNo=?;", {i});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.Fields("Name").toString(), QString("n%1").arg(i));
    }
    // Every statement is finished once run, so the transaction commits.
    EXPECT_EQ(db.OpenRecordset("Select * From T;").RecordCount(), 100);
    t.Commit();

    Database other(path);
    EXPECT_EQ(other.Execute("Delete From T Where SeqNo > ?;", {90}), 10);
    EXPECT_EQ(db.OpenRecordset("Select * From T;").RecordCount(), 90);
}

TEST_F(DatabaseStatements, AFailedRunLeavesTheStatementUsable)
{
    Database db(path);
    const QString insert = "Insert Into T(SeqNo, Name) Values (?,?);";
    db.Execute(insert, {1, "a"});
    EXPECT_EQ(ErrorNumber([&] { db.Execute(insert, {1, "again"}); }), DbError::EngineError);
    db.Execute(insert, {2, "b"});
    // A different number of values is a statement of its own: too few values fail, whatever ran before.
    EXPECT_NE(ErrorNumber([&] { db.Execute(insert, {3}); }), 0);
    EXPECT_EQ(db.OpenRecordset("Select * From T;").RecordCount(), 2);
    db.Close();
    EXPECT_EQ(ErrorNumber([&] { db.Execute(insert, {4, "c"}); }), 91);
}

TEST_F(DatabaseStatements, AStatementSeesAColumnAddedAfterItsFirstRun)
{
    Database db(path);
    const QString insert = "Insert Into T(SeqNo, Name) Values (?,?);";
    db.Execute(insert, {1, "a"});
    EXPECT_EQ(db.OpenRecordset("Select * From T;").FieldCount(), 2);
    const QString named = "Select SeqNo, Name From T Where SeqNo=?;";
    EXPECT_EQ(db.OpenRecordset(named, {1}).Fields("Name").toString(), "a");
    db.Execute("Alter Table T Add Column Extra INTEGER;");
    db.Execute(insert, {2, "b"});
    db.Execute("Update T Set Extra = 7 Where SeqNo = ?;", {1});
    Recordset rs = db.OpenRecordset("Select * From T;");
    ASSERT_EQ(rs.FieldCount(), 3);
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Fields("Extra").toInt(), 7);
    Recordset again = db.OpenRecordset(named, {2});
    EXPECT_EQ(again.FieldCount(), 2);
    EXPECT_EQ(again.Fields("Name").toString(), "b");
}

} // namespace
