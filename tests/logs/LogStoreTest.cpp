/*
 * Tests the LogStore helpers: NextSeqNo and InsertRow against a fresh data base, the stored forms
 * of blanks, identity texts and singles, and the text of an insert statement. Values are bound as
 * parameters, while a table or column name that fails the helper's check raises
 * InvalidProcedureCall.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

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
    // The quote in "it's" comes back unchanged, and the next number is the largest SeqNo plus one,
    // 42.
    InsertRow(db, "Log_Head", {{"SeqNo", 41}, {"Names", "it's"}, {"Types", 2}});
    EXPECT_EQ(NextSeqNo(db, "Log_Head"), 42);
    Recordset rs = db.OpenRecordset("Select Names From Log_Head Where SeqNo = ?;", {41});
    EXPECT_EQ(rs.Fields("Names").toString(), "it's");

    InsertRow(db, "Log_Head", {{"SeqNo", 2147483647}, {"Types", 2}});
    // The largest SeqNo is now 2147483647, and one more does not fit in 32 bits, so NextSeqNo
    // raises Overflow.
    EXPECT_EQ(ErrorNumber([&] { NextSeqNo(db, "Log_Head"); }), VbError::Overflow);
    EXPECT_EQ(ErrorNumber([&] { NextSeqNo(db, "Log_Head; Drop Table Bump"); }), VbError::InvalidProcedureCall);
    EXPECT_EQ(ErrorNumber([&] { InsertRow(db, "Log_Head", {{"Names) Values ('x');--", 1}}); }),
              VbError::InvalidProcedureCall);
}

TEST(LogStore, StoredForms)
{
    EXPECT_EQ(BlankIfEmpty(""), " ");
    EXPECT_EQ(BlankIfEmpty("CO"), "CO");
    // With a second argument of 0 a blank text becomes empty; with 1 an empty text becomes " " and
    // other text is kept as it is.
    EXPECT_EQ(IdentityText("   ", 0), "");
    EXPECT_EQ(IdentityText("", 1), " ");
    EXPECT_EQ(IdentityText(" A ", 1), " A ");
    // 0.1f is stored as the double 0.1, not as the float's exact value widened to double.
    EXPECT_EQ(StoredSingle(0.1f), 0.1);
    EXPECT_EQ(StoredSingle(-10000.0f), -10000.0);
    EXPECT_EQ(StoredSingle(20.9f), 20.9);
    EXPECT_EQ(InsertStatement("Bump", {"SeqNo", "RelNo"}), "Insert Into Bump(SeqNo,RelNo) Values (?,?);");
}

// The stored double of a single is the one its seven-digit text names: the same value whatever
// the float, as the rows stored before hold it.
TEST(LogStoreSingles, StoredAsTheirSevenDigitText)
{
    // The reference prints the float with seven significant digits and parses the text back.
    const auto throughText = [](float v) { return QString::number(double(v), 'g', 7).toDouble(); };
    std::vector<float> values = {0.0f, -0.0f, 0.1f, 20.9f, -10000.0f, 1e-45f, 3.4028235e38f, -1.17549435e-38f,
                                 123456.7f, 0.3f, 99.95f, 1.0e7f, 16777217.0f};
    quint32 bits = 0x12345678u;
    for (int i = 0; i < 20000; ++i) {
        // The bits are reinterpreted as a float, so NaNs and infinities also appear; the loop
        // below skips them.
        bits = bits * 1664525u + 1013904223u; // every exponent, sign and mantissa in turn
        float v = 0.0f;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
        values.push_back(float(i) / 100.0f);
    }
    for (const float v : values) {
        if (!std::isfinite(v))
            continue;
        const double stored = StoredSingle(v);
        const double expected = throughText(v);
        // The comparison is bit for bit, so a stored -0.0 must keep its sign.
        ASSERT_EQ(std::memcmp(&stored, &expected, sizeof stored), 0) << v; // -0 too
    }
    // Infinity falls outside the text comparison, so it is checked on its own to stay infinite.
    EXPECT_TRUE(std::isinf(StoredSingle(std::numeric_limits<float>::infinity())));
}

} // namespace
