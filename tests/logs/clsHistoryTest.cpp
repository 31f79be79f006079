/*
 * Checks one history record through its public accessors: what a new record reads, how the per-gas
 * entry tables check their subscripts, how 16-bit result fields round and refuse values, which
 * fields ClearDatas resets, and how header and gas-list writes convert or ignore their input. Each
 * test builds its own record, so no state passes between tests. Only the first test touches the
 * shared main globals, and it resets them on both sides because DbPath reads back the path set
 * there before the record was built.
 */
#include <gtest/gtest.h>

#include "common/modMain.h"
#include "logs/history/clsHistory.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"
#include "support/ErrorNumber.h"

namespace {

// A field can be invalid (no such field) or valid but null (a field with no value). This helper is
// true only for the second, so the tests can tell the two apart.
bool isNull(const QVariant& v)
{
    return v.isValid() && v.isNull();
}

TEST(clsHistory, NewRecordReadsItsClearedValues)
{
    // Reset first so a path left by another test cannot show through DbPath, and again at the end
    // so this path does not leak out.
    resetMainGlobals();
    gMain().DataBasePath = "/x/QV-4820.mdb";
    clsHistory r;
    // Text header fields start as runs of dashes, 16 or 20 long depending on the field, rather
    // than as empty text.
    EXPECT_EQ(r.GasBaseInfo(6).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(7).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(r.GasBaseInfo(18).toString(), QString(20, '-'));
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(r.GasBaseInfo(17).toString(), "0");
    // These codes, including -1 and 19 at the ends, read as valid nulls rather than as invalid
    // variants.
    for (int code : {-1, 3, 4, 5, 19})
        EXPECT_TRUE(isNull(r.GasBaseInfo(code))) << code;
    // Gas rows up to 6 exist in the list. Rows 7 and -1 give an invalid variant, which is how a
    // caller sees a missing gas.
    EXPECT_FALSE(r.GasListInfo(7, 0).isValid());
    EXPECT_FALSE(r.GasListInfo(-1, 0).isValid());
    EXPECT_TRUE(isNull(r.GasListInfo(2, 23)));
    EXPECT_TRUE(isNull(r.GasListInfo(2, 27)));
    // Numeric list entries start at the -10000 no-value mark, and entry 22 holds that mark as
    // text.
    EXPECT_EQ(r.GasListInfo(0, 3).toInt(), -10000);
    EXPECT_EQ(r.GasListInfo(0, 25).toInt(), -10000);
    EXPECT_EQ(r.GasListInfo(0, 22).toString(), "-10000");
    EXPECT_EQ(r.GasListInfo(0, 4).toString(), "");
    EXPECT_FALSE(r.GasListInfo(0, 10).toBool());
    EXPECT_EQ(r.GasListInfo(0, 8).toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(r.DataCount(), 0);
    EXPECT_EQ(r.Dcount(), 0);
    EXPECT_EQ(r.Error(), 0);
    EXPECT_EQ(r.DbPath(), "/x/QV-4820.mdb");

    // The 2-D result tables start at -10000, except LoFlag, which starts at 0, and RealSeqNo,
    // which starts at -1.
    EXPECT_FLOAT_EQ(r.Before(0, 0), -10000.0f);
    EXPECT_EQ(r.RealSeqNo(0), -1);
    EXPECT_EQ(r.LifeWarning(6, 511), -10000);
    EXPECT_FLOAT_EQ(r.Judge(3, 100), -10000.0f);
    EXPECT_FLOAT_EQ(r.LoFlag(3, 100), 0.0f);
    // Gas slot 7 and entry 512 are never cleared: a new record holds zeros there.
    EXPECT_FLOAT_EQ(r.Before(7, 0), 0.0f);
    EXPECT_FLOAT_EQ(r.Before(0, 512), 0.0f);
    EXPECT_EQ(r.RealSeqNo(512), 0);
    // Dates(0) starts at VbDate::Zero, not at EmptyDate.
    EXPECT_EQ(r.Dates(0), VbDate::Zero());
    resetMainGlobals();
}

TEST(clsHistory, EntryAccessorsCheckGasAndIndex)
{
    clsHistory r;
    struct Case
    {
        qint16 gas, index;
        int error;
    } cases[] = {{0, 0, 0}, {7, 512, 0}, {8, 0, VbError::SubscriptOutOfRange}, {-1, 0, VbError::SubscriptOutOfRange},
                 {0, 513, VbError::SubscriptOutOfRange}, {0, -1, VbError::SubscriptOutOfRange}};
    // Every 2-D accessor, read or write, takes gas 0 to 7 and index 0 to 512. One past either end,
    // or -1, raises SubscriptOutOfRange.
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorNumber([&] { r.Before(c.gas, c.index); }), c.error) << c.gas << "," << c.index;
        EXPECT_EQ(ErrorNumber([&] { r.setAfter(c.gas, c.index, 1); }), c.error) << c.gas << "," << c.index;
        EXPECT_EQ(ErrorNumber([&] { r.setgasName(c.gas, c.index, "x"); }), c.error);
        EXPECT_EQ(ErrorNumber([&] { r.setJudge(c.gas, c.index, 1); }), c.error);
    }
    // Dates is 1-D with the same upper bound of 512.
    EXPECT_EQ(ErrorNumber([&] { r.Dates(513); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { r.Dates(512); }), 0);
    EXPECT_EQ(ErrorNumber([&] { r.RealSeqNo(-1); }), VbError::SubscriptOutOfRange);
    // A refused write changes nothing.
    EXPECT_EQ(ErrorNumber([&] { r.setJudge(0, 1, 40000); }), VbError::Overflow);
    // Judge(0, 1) still holds its cleared -10000 after 40000, which is past 32767, was refused.
    EXPECT_FLOAT_EQ(r.Judge(0, 1), -10000.0f);
}

TEST(clsHistory, JudgeAndLoFlagRoundHalfToEven)
{
    clsHistory r;
    struct Case
    {
        float in, out;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {1.4f, 1}, {32767, 32767}};
    // Writes round half to even to a whole number: 2.5 goes to 2, 3.5 to 4, -2.5 to -2 and 1.4 to
    // 1, while 32767 comes back as it was.
    for (const Case& c : cases) {
        r.setJudge(1, 2, c.in);
        EXPECT_FLOAT_EQ(r.Judge(1, 2), c.out) << c.in;
        r.setLoFlag(1, 2, c.in);
        EXPECT_FLOAT_EQ(r.LoFlag(1, 2), c.out) << c.in;
    }
    // -40000 is below the range these fields hold, so the write is refused with Overflow.
    EXPECT_EQ(ErrorNumber([&] { r.setLoFlag(0, 0, -40000); }), VbError::Overflow);
}

TEST(clsHistory, ClearDatasResetsExactlyItsFields)
{
    clsHistory r;
    r.setKey("524288 L");
    r.setSeqNo(12);
    r.setGasBaseInfo(1, 7);
    r.setGasBaseInfo(11, 1);
    r.setGasBaseInfo(17, "5");
    r.setGasListInfo(0, 24, 3);
    r.setGasListInfo(0, 26, "2.5");
    r.setGasListInfo(0, 0, "CO");
    // Writing to gases 0, 6 and 7 at indexes 0, 511 and 512 shows the clear at its last cleared
    // slot and at the slots past it that it leaves alone.
    for (qint16 g : {0, 6, 7})
        for (qint16 i : {0, 511, 512}) {
            r.setBefore(g, i, 1);
            r.setAfter(g, i, 2);
            r.setJudge(g, i, 3);
            r.setLoFlag(g, i, 3);
            r.setLifeWarning(g, i, 1);
            r.setgasName(g, i, "CO");
            r.setFullScale(g, i, 500);
            r.setunit(g, i, "ppm");
        }
    r.setDates(0, VbDate::EmptyDate());
    r.setDates(1, VbDate::EmptyDate());
    r.setDcount(2);
    // Only the result fields return to their starting values. Key, SeqNo, header field 1 and
    // gas-list entries 24 and 26 survive, while header fields 11 and 17 and list entry 0 are
    // reset.
    r.ClearDatas();

    EXPECT_EQ(r.Key(), "524288 L");
    EXPECT_EQ(r.SeqNo(), 12);
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 7);
    EXPECT_EQ(r.GasBaseInfo(11).toInt(), 0);
    EXPECT_EQ(r.GasBaseInfo(17).toString(), "0");
    EXPECT_EQ(r.GasListInfo(0, 24).toInt(), 3);
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 26).toFloat(), 2.5f);
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), "");
    EXPECT_EQ(r.Dcount(), 0);
    // Only Dates(0) goes back to Zero; Dates(1) still reads EmptyDate.
    EXPECT_EQ(r.Dates(0), VbDate::Zero());
    EXPECT_EQ(r.Dates(1), VbDate::EmptyDate());
    for (qint16 g : {0, 6})
        for (qint16 i : {0, 511}) {
            EXPECT_FLOAT_EQ(r.Before(g, i), -10000.0f);
            EXPECT_FLOAT_EQ(r.After(g, i), -10000.0f);
            EXPECT_FLOAT_EQ(r.Judge(g, i), -10000.0f);
            EXPECT_FLOAT_EQ(r.LoFlag(g, i), 0.0f);
            EXPECT_EQ(r.LifeWarning(g, i), -10000);
            EXPECT_EQ(r.gasName(g, i), "");
            // RealSeqNo has one slot per index, whatever the gas, and the clear sets it to -1.
            EXPECT_EQ(r.RealSeqNo(i), -1);
            // Not a result: kept.
            EXPECT_FLOAT_EQ(r.FullScale(g, i), 500.0f);
            EXPECT_EQ(r.unit(g, i), "ppm");
        }
    // Gas 7 and index 512 lie outside the cleared block, so the values written before the clear
    // remain.
    for (auto [g, i] : {std::pair<qint16, qint16>{7, 0}, {0, 512}, {7, 512}}) {
        EXPECT_FLOAT_EQ(r.Before(g, i), 1.0f);
        EXPECT_FLOAT_EQ(r.Judge(g, i), 3.0f);
        EXPECT_EQ(r.gasName(g, i), "CO");
    }
}

TEST(clsHistory, HeaderWrites)
{
    clsHistory r;
    // Field 17 keeps only numeric text: "ppm" leaves it at "0", while "5" is stored.
    r.setGasBaseInfo(17, "ppm");
    EXPECT_EQ(r.GasBaseInfo(17).toString(), "0");
    r.setGasBaseInfo(17, "5");
    EXPECT_EQ(r.GasBaseInfo(17).toString(), "5");
    // Field 6 is trimmed, and field 18 turns blank text into its 20-dash placeholder.
    r.setGasBaseInfo(6, "  bob  ");
    EXPECT_EQ(r.GasBaseInfo(6).toString(), "bob");
    r.setGasBaseInfo(18, " ");
    EXPECT_EQ(r.GasBaseInfo(18).toString(), QString(20, '-'));
    // Numeric fields convert text: "2.5" reads back as 2, and the non-numeric "x" as 0.
    r.setGasBaseInfo(13, "2.5");
    EXPECT_EQ(r.GasBaseInfo(13).toInt(), 2);
    r.setGasBaseInfo(12, "x");
    EXPECT_EQ(r.GasBaseInfo(12).toInt(), 0);
    // Field 2 parses "yyyy/MM/dd hh:mm:ss" text into a date. Text that does not parse leaves the
    // earlier date in place.
    r.setGasBaseInfo(2, "2021/03/15 14:05:09");
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), QDateTime(QDate(2021, 3, 15), QTime(14, 5, 9)));
    r.setGasBaseInfo(2, "no date");
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), QDateTime(QDate(2021, 3, 15), QTime(14, 5, 9)));
    // 40000 does not fit field 1 and raises Overflow instead of being stored.
    EXPECT_EQ(ErrorNumber([&] { r.setGasBaseInfo(1, 40000); }), VbError::Overflow);
    r.setGasBaseInfo(3, 1); // no such field
    // Entry 25 stores the number exactly as given.
    r.setGasListInfo(0, 25, 0xA3);
    EXPECT_EQ(r.GasListInfo(0, 25).toInt(), 0xA3);
    // Gas row 6 takes writes. Row 7 is past the list, so it drops them and still reads invalid.
    r.setGasListInfo(6, 0, "H2");
    EXPECT_EQ(r.GasListInfo(6, 0).toString(), "H2");
    r.setGasListInfo(7, 0, "ignored");
    EXPECT_FALSE(r.GasListInfo(7, 0).isValid());
    r.setGasListInfo(0, 1, "x"); // guarded: ignored
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), -10000.0f);
    // Entry 18 is numeric, and text that is not a number raises TypeMismatch rather than being
    // silently ignored.
    EXPECT_EQ(ErrorNumber([&] { r.setGasListInfo(0, 18, "x"); }), VbError::TypeMismatch);
}

} // namespace
