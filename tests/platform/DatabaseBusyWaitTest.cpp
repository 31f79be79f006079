// A data base that another program holds locked: waited for within a run's one budget, with the
// program's events served meanwhile, then refused as locked.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/Database.h"
#include "platform/DatabaseBusyWait.h"
#include "platform/DbError.h"

namespace {

class DatabaseBusyWaitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("QV-4820.mdb"));
        Database db;
        db.Create(path);
        db.Execute(QStringLiteral("CREATE TABLE Log_Head (SeqNo INTEGER)"));
    }

    // Another program's connection with a transaction of the given kind open.
    void holdWith(const char* begin)
    {
        other.Open(path);
        other.Execute(QString::fromLatin1(begin));
    }
    void releaseLater(int ms)
    {
        QTimer::singleShot(ms, [this] { other.Execute(QStringLiteral("ROLLBACK;")); });
    }
    int count()
    {
        Database db(path);
        return db.OpenRecordset(QStringLiteral("SELECT SeqNo FROM Log_Head")).RecordCount();
    }

    QTemporaryDir dir;
    QString path;
    Database other;
};

// The release comes from the program's own event loop: it is only seen when the wait serves events.
TEST_F(DatabaseBusyWaitTest, ALockReleasedWithinTheRunsBudgetIsWaitedOut)
{
    for (const char* begin : {"BEGIN EXCLUSIVE;", "BEGIN IMMEDIATE;"}) {
        SCOPED_TRACE(begin);
        holdWith(begin);
        releaseLater(300);
        DatabaseBusyWait::RunBudget run(5000);
        {
            Database db(path);
            DbTransaction t(db);
            db.Execute(QStringLiteral("INSERT INTO Log_Head VALUES (?)"), {1});
            t.Commit();
        }
        EXPECT_GT(DatabaseBusyWait::RunBudget::Remaining(), 0);
        EXPECT_LT(DatabaseBusyWait::RunBudget::Remaining(), 5000);
        other.Close();
    }
    EXPECT_EQ(count(), 2);
}

TEST_F(DatabaseBusyWaitTest, ALockHeldLongerThanTheBudgetFailsAsLockedAndSpendsTheRunsWait)
{
    holdWith("BEGIN EXCLUSIVE;");
    DatabaseBusyWait::RunBudget run(200);
    Database db(path);
    try {
        db.BeginTrans();
        FAIL() << "the transaction began under another program's lock";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Number(), DbError::DataBaseLocked);
    }
    EXPECT_EQ(DatabaseBusyWait::RunBudget::Remaining(), 0);
    // The run's wait is spent: the next statement is refused without another.
    {
        DatabaseBusyWait::RunBudget inner(5000);
        EXPECT_EQ(DatabaseBusyWait::RunBudget::Remaining(), 0);
        EXPECT_THROW(db.OpenRecordset(QStringLiteral("SELECT SeqNo FROM Log_Head")), DbError);
    }
    other.Execute(QStringLiteral("ROLLBACK;"));
    EXPECT_NO_THROW(db.OpenRecordset(QStringLiteral("SELECT SeqNo FROM Log_Head")));
}

// Before the window is ready (the start), a wait serves no event: a timer due meanwhile waits too.
TEST_F(DatabaseBusyWaitTest, ARunThatMayServeNothingWaitsItsBudgetWithoutRunningEvents)
{
    holdWith("BEGIN EXCLUSIVE;");
    bool served = false;
    QTimer::singleShot(0, [&] { served = true; });
    DatabaseBusyWait::RunBudget run(200, DatabaseBusyWait::Meanwhile::Nothing);
    Database db(path);
    EXPECT_THROW(db.BeginTrans(), DbError);
    EXPECT_EQ(DatabaseBusyWait::RunBudget::Remaining(), 0);
    EXPECT_FALSE(served);
    other.Execute(QStringLiteral("ROLLBACK;"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(served);
}

TEST_F(DatabaseBusyWaitTest, OutsideARunAStatementWaitsOnItsOwnAndOtherErrorsAreNotWaitedFor)
{
    Database db(path);
    try {
        db.Execute(QStringLiteral("INSERT INTO NoSuchTable VALUES (1)"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.Number(), DbError::EngineError);
    }
    holdWith("BEGIN IMMEDIATE;");
    // A reader is not kept out by a writer that has not committed yet.
    EXPECT_NO_THROW(db.OpenRecordset(QStringLiteral("SELECT SeqNo FROM Log_Head")));
    EXPECT_THROW(db.BeginTrans(), DbError);
}

} // namespace
