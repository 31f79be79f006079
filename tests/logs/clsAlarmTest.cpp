/*
 * Tests clsAlarm on its own, with no log image: the defaults of a new record, the limits of its
 * value and time tables, and how setGasBaseInfo and setGasListInfo store, ignore or reject values
 * for each code. It also checks what ClearDatas resets and what it keeps. ErrorNumber catches the
 * errors that setters raise so they can be compared with VbError numbers.
 */
#include <gtest/gtest.h>

#include "common/modMain.h"
#include "logs/alarm/clsAlarm.h"
#include "platform/VbDate.h"
#include "support/ErrorNumber.h"

namespace {

// True only for a valid QVariant that holds a null value. The invalid QVariant that GasListInfo
// returns out of range does not pass.
bool isNull(const QVariant& v)
{
    return v.isValid() && v.isNull();
}

TEST(clsAlarm, NewRecord)
{
    clsAlarm a;
    EXPECT_EQ(a.GasBaseInfo(2).toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(a.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(a.GasBaseInfo(6).toString(), QString(16, '-'));
    EXPECT_EQ(a.GasListInfo(0, 1).toFloat(), -10000.0f);
    EXPECT_EQ(a.GasListInfo(0, 10).toBool(), false);
    EXPECT_EQ(a.GasBaseInfo(17).toString(), "0");
    // Channels 7 and -1 are outside the list, so they give an invalid QVariant, not a default.
    EXPECT_FALSE(a.GasListInfo(7, 0).isValid());
    EXPECT_FALSE(a.GasListInfo(-1, 0).isValid());
    EXPECT_TRUE(isNull(a.GasListInfo(0, 23)));
    EXPECT_TRUE(isNull(a.GasListInfo(0, 25)));
    EXPECT_TRUE(isNull(a.GasListInfo(0, 27)));
    for (int code : {3, 4, 5, 18, -1})
        EXPECT_TRUE(isNull(a.GasBaseInfo(code))) << code;
    EXPECT_EQ(a.DataCount(), 0);
}

TEST(clsAlarm, RowsAndChannelsOutOfRangeReadZero)
{
    clsAlarm a;
    // Channel 6, row 719 is the last cell kept. Writes to channel 7 or row 720 are dropped and
    // read back as zero.
    a.setValue(6, 719, 21.5f);
    a.setValue(7, 0, 3);
    a.setValue(0, 720, 3);
    a.setDateTimes(719, QDateTime(QDate(2020, 1, 1), QTime(1, 2, 3)));
    a.setDateTimes(720, QDateTime(QDate(2020, 1, 1), QTime(1, 2, 3)));
    EXPECT_EQ(a.Value(6, 719), 21.5f);
    EXPECT_EQ(a.Value(7, 0), 0.0f);
    EXPECT_EQ(a.Value(0, 720), 0.0f);
    EXPECT_EQ(a.Value(0, -1), 0.0f);
    EXPECT_EQ(a.DateTimes(719), QDateTime(QDate(2020, 1, 1), QTime(1, 2, 3)));
    // A row past the end reads as VbDate::Zero, while a new record's base date reads as EmptyDate.
    EXPECT_EQ(a.DateTimes(720), VbDate::Zero());
    EXPECT_EQ(a.LoFlag(-1), 0);

    // DataCount is clamped to the 720 rows: 1000 becomes 720, and 5 is kept as given.
    a.setDataCount(1000);
    EXPECT_EQ(a.DataCount(), 720);
    a.setDataCount(5);
    EXPECT_EQ(a.DataCount(), 5);
}

TEST(clsAlarm, WritesByCode)
{
    clsAlarm a;
    struct Case
    {
        qint32 code;
        QVariant value;
        QVariant expected; // invalid: the field keeps its value
    } base[] = {
        {17, "ppm", {}},   {17, "12", "12"},  {10, "x", {}},       {10, 600, 600},
        {0, "al1", "al1"}, {9, "03/16", "03/16"}, {1, 70000.0, {}}, {11, "2", 2},
    };
    for (const Case& c : base) {
        const QVariant before = a.GasBaseInfo(c.code);
        // Code 1 given 70000.0 raises Overflow, and the field keeps the value it held before.
        if (c.code == 1) {
            EXPECT_EQ(ErrorNumber([&] { a.setGasBaseInfo(c.code, c.value); }), VbError::Overflow);
        } else {
            a.setGasBaseInfo(c.code, c.value);
        }
        // Worked: "ppm" for code 17 and "x" for code 10 are refused, so those fields show their
        // earlier value. "2" for code 11 is stored as the number 2.
        EXPECT_EQ(a.GasBaseInfo(c.code).toString(), (c.expected.isValid() ? c.expected : before).toString()) << c.code;
    }
    for (int code : {0, 1, 6, 7, 8, 9})
        EXPECT_EQ(ErrorNumber([&] { a.setGasBaseInfo(code, QVariant()); }), VbError::TypeMismatch) << code;

    // An unparsable text for item 1 is dropped and leaves the default -10000. Items 26, 0 and 10
    // instead raise TypeMismatch for a bad or null value.
    a.setGasListInfo(0, 1, "abc");
    EXPECT_EQ(a.GasListInfo(0, 1).toFloat(), -10000.0f);
    a.setGasListInfo(0, 1, "12.5");
    EXPECT_EQ(a.GasListInfo(0, 1).toFloat(), 12.5f);
    EXPECT_EQ(ErrorNumber([&] { a.setGasListInfo(0, 26, "abc"); }), VbError::TypeMismatch);
    EXPECT_EQ(ErrorNumber([&] { a.setGasListInfo(0, 0, QVariant()); }), VbError::TypeMismatch);
    EXPECT_EQ(ErrorNumber([&] { a.setGasListInfo(0, 10, "maybe"); }), VbError::TypeMismatch);
    // Channel 7 is out of range, so this write is ignored without an error.
    a.setGasListInfo(7, 0, "ignored");
    a.setGasListInfo(6, 0, "Temp");
    EXPECT_EQ(a.GasListInfo(6, 0).toString(), "Temp");
    // A text that is not a date leaves item 8 at EmptyDate.
    a.setGasListInfo(2, 8, "not a date");
    EXPECT_EQ(a.GasListInfo(2, 8).toDateTime(), VbDate::EmptyDate());
}

TEST(clsAlarm, ClearDatasKeepsLogNoPositionsAndChannel7)
{
    clsAlarm a;
    a.setGasBaseInfo(1, 77);
    a.setGasListInfo(2, 24, 5);
    a.setGasListInfo(2, 0, "CO");
    a.setKey("1 L");
    a.setSeqNo(4);
    a.setError(true);
    a.setValue(3, 10, 9);
    a.setDataCount(11);
    // ClearDatas takes DbPath from gMain().DataBasePath. resetMainGlobals is then called so later
    // tests do not see this path.
    gMain().DataBasePath = "/tmp/elsewhere.mdb";
    a.ClearDatas();
    // Base code 1 and list item 24 survive the clear. The name, key, sequence number, error flag,
    // values and count go back to empty or zero.
    EXPECT_EQ(a.GasBaseInfo(1).toInt(), 77);
    EXPECT_EQ(a.GasListInfo(2, 24).toInt(), 5);
    EXPECT_EQ(a.GasListInfo(2, 0).toString(), "");
    EXPECT_EQ(a.Key(), "");
    EXPECT_EQ(a.SeqNo(), 0);
    EXPECT_FALSE(a.Error());
    EXPECT_EQ(a.Value(3, 10), 0.0f);
    EXPECT_EQ(a.DataCount(), 0);
    EXPECT_EQ(a.DbPath(), "/tmp/elsewhere.mdb");
    resetMainGlobals();
}

} // namespace
