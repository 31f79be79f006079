#include <gtest/gtest.h>

#include "logs/LogStore.h"
#include "platform/Database.h"
#include "support/ErrorNumber.h"
#include "support/NewDatabaseTest.h"

using namespace LogStore;

namespace {

class LogStoreTest : public NewDatabaseTest
{
};

TEST_F(LogStoreTest, NextSeqNoAndInserts)
{
    Database db(gMain().DataBasePath);
    EXPECT_EQ(NextSeqNo(db, "Log_Head"), 1);
    InsertRow(db, "Log_Head", {{"SeqNo", 41}, {"Names", "it's"}, {"Types", 2}});
    EXPECT_EQ(NextSeqNo(db, "Log_Head"), 42);
    Recordset rs = db.OpenRecordset("Select Names From Log_Head Where SeqNo = ?;", {41});
    EXPECT_EQ(rs.Fields("Names").toString(), "it's");

    InsertRow(db, "Log_Head", {{"SeqNo", 2147483647}, {"Types", 2}});
    EXPECT_EQ(ErrorNumber([&] { NextSeqNo(db, "Log_Head"); }), VbError::Overflow);
    EXPECT_EQ(ErrorNumber([&] { NextSeqNo(db, "Log_Head; Drop Table Bump"); }), VbError::InvalidProcedureCall);
    EXPECT_EQ(ErrorNumber([&] { InsertRow(db, "Log_Head", {{"Names) Values ('x');--", 1}}); }),
              VbError::InvalidProcedureCall);
}

TEST(LogStore, StoredForms)
{
    EXPECT_EQ(BlankIfEmpty(""), " ");
    EXPECT_EQ(BlankIfEmpty("CO"), "CO");
    EXPECT_EQ(IdentityText("   ", 0), "");
    EXPECT_EQ(IdentityText("", 1), " ");
    EXPECT_EQ(IdentityText(" A ", 1), " A ");
    EXPECT_EQ(StoredSingle(0.1f), 0.1);
    EXPECT_EQ(StoredSingle(-10000.0f), -10000.0);
    EXPECT_EQ(StoredSingle(20.9f), 20.9);
    EXPECT_EQ(InsertStatement("Bump", {"SeqNo", "RelNo"}), "Insert Into Bump(SeqNo,RelNo) Values (?,?);");
}

} // namespace
