/*
 * Tests the head-row helpers. KeyNumber takes the log number out of a tree key, and the
 * OpenLogHead queries must bind the model and any extra values as parameters instead of pasting
 * them into the SQL.
 */
#include <gtest/gtest.h>

#include "support/BrowseTestDb.h"
#include "logs/browse/LogHeadQuery.h"

namespace {

TEST(LogHeadQuery, KeyNumberTakesOnlyAWholeDecimalNumber)
{
    // Only ASCII digits with an optional leading minus, then one space and a code, give a number.
    // A leading space or plus, a second number, a non-ASCII digit, or a value beyond qint32 all
    // give none.
    const struct
    {
        const char* key;
        std::optional<qint32> want;
    } cases[] = {
        {"152 V", 152},     {"0 #", 0},         {"7 b", 7},           {"-3 z", -3},
        {"abc V", {}},      {"1.01/21 M", {}},  {"12a V", {}},        {" 12 V", {}},
        {"+3 V", {}},       {"1 2 V", {}},      {"99999999999 V", {}}, {"V", {}},
        {"", {}},           {"- V", {}},        {"٣ V", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyNumber(QString::fromUtf8(c.key)), c.want) << c.key;
}

TEST(LogHeadQuery, ModelAndValuesAreBoundNeverPasted)
{
    BrowseTestDb t;
    const qint32 quoted = t.addLog({.Model = "QV'4820", .Names = "Q"});
    const qint32 plain = t.addLog({.Names = "P"});
    t.addLog({.Names = "R"});

    Recordset own = OpenLogHeadRow(t.db(), "QV'4820", quoted);
    ASSERT_EQ(own.RecordCount(), 1);
    EXPECT_EQ(own.Fields("Names").toString(), "Q");
    EXPECT_EQ(OpenLogHeadRow(t.db(), "QV'4820", plain).RecordCount(), 0);
    // A model text written to widen the WHERE clause matches nothing.
    EXPECT_EQ(OpenLogHeadRow(t.db(), "x' OR 'a'='a", plain).RecordCount(), 0);

    // The extra condition's value is bound and the order clause applies, so of P and R, R comes
    // first.
    Recordset sorted = OpenLogHead(t.db(), "Names", "QV-4820", "SeqNo >= ?", {plain}, "Names DESC");
    ASSERT_EQ(sorted.RecordCount(), 2);
    EXPECT_EQ(sorted.Fields(0).toString(), "R");
    EXPECT_EQ(OpenLogHead(t.db(), "*", "QV-4820").RecordCount(), 2);
}

} // namespace
