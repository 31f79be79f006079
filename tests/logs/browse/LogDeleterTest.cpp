/*
 * Tests LogDeleter against a BrowseTestDb, which holds the log tables and a folder of trend files.
 * Logs are created with addFull so each has a row in every detail table. They are then deleted in
 * one of five ways: all logs, by model, by tree folder, one log, or a group. Each test checks the
 * returned count, which head and detail rows remain, and which trend files on disk are gone.
 * Folder deletes take a NodeCondition from a tree built by where(), so they select rows the same
 * way the browser tree does.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/BrowseTestDb.h"
#include "logs/browse/LogDeleter.h"
#include "logs/browse/LogKinds.h"
#include "logs/browse/LogTreeModel.h"
#include "platform/DbError.h"

namespace {

class LogDeleterTest : public ::testing::Test
{
protected:
    // A log with one row in every detail table.
    qint32 addFull(const BrowseTestDb::Log& log)
    {
        // Detail rows link to the head through RelNo = seq, which details() counts.
        const qint32 seq = t.addLog(log);
        for (const QString& table : DetailTables())
            t.addDetail(table, seq, log.SerialNo, log.Dates);
        return seq;
    }
    // Total detail rows of a log across all detail tables. A log made by addFull has 11, one per
    // table.
    qint64 details(qint32 seq)
    {
        qint64 n = 0;
        for (const QString& table : DetailTables())
            n += t.count(table, "RelNo = ?", {seq});
        return n;
    }
    bool headExists(qint32 seq) { return t.count("Log_head", "SeqNo = ?", {seq}) == 1; }
    // Builds a new tree on each call, so keys match the rows stored so far. The group flags turn
    // on the serial, station and user levels, in that order.
    NodeCondition where(const QString& key, std::array<bool, 3> group = {})
    {
        LogTreeModel tree;
        tree.Build(t.db(), ListModels(t.path(), "QV-4820"), {group, true});
        return tree.GetNodeWhere(key);
    }

    BrowseTestDb t;
    // Declared after t, because members are initialised in declaration order and the deleter takes
    // t's database and trend root.
    LogDeleter deleter{t.db(), t.trendRoot()};
};

TEST_F(LogDeleterTest, AllLogsEmptiesTheLogTablesAndTheTrendFolderOnly)
{
    addFull({});
    addFull({.Model = "OTHER"});
    // cLatestHist is not one of the log tables and must keep its row.
    t.db().Execute("INSERT INTO cLatestHist (SeqNo) VALUES (1)");
    const QString file = t.writeTrendFile("01/21", "LOG");
    EXPECT_EQ(deleter.DeleteAllLogs(), 2);
    EXPECT_EQ(t.count("Log_head"), 0);
    for (const QString& table : DetailTables())
        EXPECT_EQ(t.count(table), 0) << table.toStdString();
    EXPECT_EQ(t.count("cLatestHist"), 1);
    EXPECT_FALSE(QFile::exists(file));
    // The trend folder itself survives; only its contents go.
    EXPECT_TRUE(QDir(t.trendRoot()).exists());
    EXPECT_TRUE(QDir(t.trendRoot()).isEmpty());
}

TEST_F(LogDeleterTest, ModelLogsKeepOtherModelsWithTheSameSerialNumber)
{
    const qint32 mine = addFull({.Model = "QV-A"});
    // Both logs share the default serial number, so only the model decides which one goes.
    const qint32 other = addFull({.Model = "QV-B", .Names = "KEEP"});
    const QString myFile = t.writeTrendFile("01/21", "LOG");
    const QString otherFile = t.writeTrendFile("01/21", "KEEP");
    EXPECT_EQ(deleter.DeleteModelLogs("QV-A"), 1);
    EXPECT_FALSE(headExists(mine));
    EXPECT_EQ(details(mine), 0);
    EXPECT_TRUE(headExists(other));
    EXPECT_EQ(details(other), 11);
    EXPECT_FALSE(QFile::exists(myFile));
    EXPECT_TRUE(QFile::exists(otherFile));
}

TEST_F(LogDeleterTest, FolderDeletesEveryKindUnderItsPathAndKindFoldersOnlyTheirKind)
{
    const qint32 trend = addFull({.Types = 1});
    const qint32 alarm = addFull({.Types = 2, .Names = "ALARM"});
    const qint32 history = addFull({.Types = 3});
    const qint32 otherMonth = addFull({.FolderID = "02/21"});
    // A is the alarm kind's folder code under month 01/21, so only the types 2 log is deleted.
    EXPECT_EQ(deleter.DeleteFolderLogs("QV-4820", where("1.01/21 A")), 1);
    EXPECT_FALSE(headExists(alarm));
    EXPECT_TRUE(headExists(trend));
    // The month node covers every kind in 01/21: the trend and history logs go, and the 02/21 log
    // stays with all its detail rows.
    EXPECT_EQ(deleter.DeleteFolderLogs("QV-4820", where("1.01/21 M")), 2);
    EXPECT_FALSE(headExists(trend));
    EXPECT_FALSE(headExists(history));
    EXPECT_EQ(details(history), 0);
    EXPECT_TRUE(headExists(otherMonth));
    EXPECT_EQ(details(otherMonth), 11);
}

TEST_F(LogDeleterTest, AQuotedIdentityDeletesOnlyItsOwnLogs)
{
    // The station ID holds quotes. The delete must match it as a value, and the same ID under
    // model QV-B survives.
    const qint32 quoted = addFull({.StationID = "' OR ''='"});
    const qint32 other = addFull({.StationID = "ST2"});
    const qint32 otherModel = addFull({.Model = "QV-B", .StationID = "' OR ''='"});
    EXPECT_EQ(deleter.DeleteFolderLogs("QV-4820", where("1.' OR ''=' T", {false, true, false})), 1);
    EXPECT_FALSE(headExists(quoted));
    EXPECT_TRUE(headExists(other));
    EXPECT_TRUE(headExists(otherModel));
}

TEST_F(LogDeleterTest, BlankIdentitiesAreReachedThroughTheirDashNode)
{
    const qint32 blank = addFull({.UserID = QVariant()});
    const qint32 spaces = addFull({.UserID = "  "});
    const qint32 named = addFull({.UserID = "U1"});
    // Null and all-space user IDs share the node titled with 16 dashes, and that node's condition
    // selects both.
    EXPECT_EQ(deleter.DeleteFolderLogs("QV-4820", where("1.---------------- U", {false, false, true})), 2);
    EXPECT_FALSE(headExists(blank));
    EXPECT_FALSE(headExists(spaces));
    EXPECT_TRUE(headExists(named));
}

TEST_F(LogDeleterTest, OneLogRemovesItsRowsAndExactlyItsTrendFile)
{
    const qint32 seq = addFull({.Names = "LOG"});
    const qint32 longer = addFull({.Names = "LOG2"});
    const QString file = t.writeTrendFile("01/21", "LOG");
    const QString sibling = t.writeTrendFile("01/21", "LOG2");
    EXPECT_EQ(deleter.DeleteOneLog("QV-4820", *KindByItemCode("G"), seq), 1);
    EXPECT_FALSE(headExists(seq));
    EXPECT_EQ(t.count("Interval_Event", "RelNo = ?", {seq}), 0);
    EXPECT_EQ(t.count("Interval_Data", "RelNo = ?", {seq}), 0);
    EXPECT_FALSE(QFile::exists(file));
    // The sibling file LOG2 must survive even though its name starts with LOG.
    EXPECT_TRUE(QFile::exists(sibling)); // a name that only begins with this one is spared
    EXPECT_TRUE(headExists(longer));
    // Already gone: the rows go without complaint.
    const qint32 gone = addFull({.Names = "GONE"});
    // No trend file was written for GONE, yet the count is 1 and no file is reported as failed.
    EXPECT_EQ(deleter.DeleteOneLog("QV-4820", *KindByItemCode("G"), gone), 1);
    EXPECT_TRUE(deleter.FailedFiles().isEmpty());
}

TEST_F(LogDeleterTest, OneLogOfAnotherKindOrModelIsNotTouched)
{
    const qint32 seq = addFull({.Types = 3});
    // Item code V belongs to a different kind than this log's types 3, and QV-B is not its model,
    // so neither call deletes anything.
    EXPECT_EQ(deleter.DeleteOneLog("QV-4820", *KindByItemCode("V"), seq), 0);
    EXPECT_EQ(deleter.DeleteOneLog("QV-B", *KindByItemCode("H"), seq), 0);
    EXPECT_TRUE(headExists(seq));
    EXPECT_EQ(deleter.DeleteOneLog("QV-4820", *KindByItemCode("H"), seq), 1);
    EXPECT_EQ(t.count("cHistory", "RelNo = ?", {seq}), 0);
}

TEST_F(LogDeleterTest, SensorChangeHistoryDeletesItsRows)
{
    // Types 8, item code Q, keeps its rows in SensorHistory rather than in the detail tables.
    const qint32 seq = t.addLog({.Types = 8});
    t.db().Execute("INSERT INTO SensorHistory (RelNo) VALUES (?)", {seq});
    EXPECT_EQ(deleter.DeleteOneLog("QV-4820", *KindByItemCode("Q"), seq), 1);
    EXPECT_EQ(t.count("SensorHistory"), 0);
}

TEST_F(LogDeleterTest, TrendFilesOutsideTheTrendFolderAreNeverTouched)
{
    // A stored folder text that climbs out of the trend folder.
    QFile outside(QDir(t.dir()).filePath("LOG.Das"));
    outside.open(QIODevice::WriteOnly);
    outside.close();
    // FolderID ../.. would point the trend path two levels up, and the file placed there must
    // remain.
    const qint32 seq = addFull({.FolderID = "../..", .Names = "LOG"});
    EXPECT_EQ(deleter.DeleteOneLog("QV-4820", *KindByItemCode("G"), seq), 1);
    EXPECT_TRUE(outside.exists());
}

TEST_F(LogDeleterTest, AFailingStatementLeavesEverythingAsItWas)
{
    const qint32 seq = addFull({});
    const QString file = t.writeTrendFile("01/21", "LOG");
    // Dropping Leak makes one statement of the folder delete fail. The checks show that every row
    // and the trend file are still there afterwards.
    t.db().Execute("DROP TABLE Leak");
    EXPECT_THROW(deleter.DeleteFolderLogs("QV-4820", where("1.01/21 M")), DbError);
    EXPECT_TRUE(headExists(seq));
    EXPECT_EQ(t.count("Interval_Event", "RelNo = ?", {seq}), 1);
    EXPECT_EQ(t.count("SnapShot", "RelNo = ?", {seq}), 1);
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(LogDeleterTest, SnapshotGroupDeletesOnlyItsKindModelAndPeriod)
{
    const QDateTime at(QDate(2021, 1, 15), QTime(9, 0));
    // The interval trend that makes the period 08:00 to 10:00.
    const qint32 trend = t.addLog({.Dates = at.addSecs(-3600)});
    t.db().Execute("UPDATE Log_head SET Last = ? WHERE SeqNo = ?", {at.addSecs(3600), trend});
    auto snap = [&](int types, const QString& model, const QDateTime& dt) {
        const qint32 seq = t.addLog({.Model = model, .Types = types, .Dates = dt});
        t.addDetail("SnapShot", seq, "AB123", dt);
        return seq;
    };
    const qint32 first = snap(11, "QV-4820", at);
    const qint32 second = snap(11, "QV-4820", at.addSecs(600));
    const qint32 benzene = snap(16, "QV-4820", at.addSecs(300));
    const qint32 otherModel = snap(11, "QV-B", at.addSecs(300));
    const qint32 later = snap(11, "QV-4820", at.addSecs(7200));
    // With the default period, the group of first is every types 11 QV-4820 snapshot inside the
    // trend's period, so first and second go. Benzene (types 16), QV-B and the 11:00 snapshot
    // stay.
    EXPECT_EQ(deleter.DeleteGroup("QV-4820", *KindByItemCode("c"), first, DefaultLogPeriod()), 2);
    EXPECT_FALSE(headExists(first));
    EXPECT_FALSE(headExists(second));
    EXPECT_EQ(t.count("SnapShot", "RelNo IN (?, ?)", {first, second}), 0);
    for (qint32 kept : {benzene, otherModel, later, trend})
        EXPECT_TRUE(headExists(kept)) << kept;
    // Three snapshot rows remain: benzene, the other model and the later one.
    EXPECT_EQ(t.count("SnapShot"), 3);
}

TEST_F(LogDeleterTest, LeakGroupWithoutPowerPeriodDeletesOnlyThatInstant)
{
    const QDateTime at(QDate(2021, 1, 15), QTime(9, 0));
    auto leak = [&](const QDateTime& dt) {
        const qint32 seq = t.addLog({.Types = 13, .Dates = dt});
        t.addDetail("Leak", seq, "AB123", dt);
        return seq;
    };
    const qint32 one = leak(at);
    const qint32 other = leak(at.addSecs(1));
    // Without a power period, the group holds only logs at the same instant, so the log one second
    // later stays.
    EXPECT_EQ(deleter.DeleteGroup("QV-4820", *KindByItemCode("d"), one, DefaultLogPeriod()), 1);
    EXPECT_TRUE(headExists(other));
    // A second call finds nothing left and returns 0.
    EXPECT_EQ(deleter.DeleteGroup("QV-4820", *KindByItemCode("d"), one, DefaultLogPeriod()), 0);
}

} // namespace
