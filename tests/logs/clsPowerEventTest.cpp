/*
 * Checks the single power event record: how SetData turns a 256-byte page into a counter, a date
 * and an on flag, and the limits on its entry list and indexed accessors. It also checks the
 * header and channel values a new record starts with, which writes raise errors, and what
 * ClearDatas resets. Each test builds its own record. The test that reads gMain() resets those
 * globals before and after, so its data base path does not reach other tests.
 */
#include <gtest/gtest.h>

#include "common/modMain.h"
#include "logs/power/clsPowerEvent.h"
#include "platform/VbDate.h"
#include "support/ErrorNumber.h"
#include "support/PowerImageBuilder.h"

namespace {

// True only for a QVariant that carries a type but holds null. This lets the checks tell a null
// field apart from the invalid QVariant given for an index out of range.
bool isNull(const QVariant& v)
{
    return v.isValid() && v.isNull();
}

// Any byte a case leaves out is 0xFF. The page is padded to the full 256 bytes that SetData is
// given.
QByteArray page(const char* hex)
{
    QByteArray p = QByteArray::fromHex(hex);
    p.append(QByteArray(256 - p.size(), char(0xFF)));
    return p;
}

TEST(clsPowerEvent, DecodesCounterDateAndOnByte)
{
    clsPowerEvent r;
    // Layout shown here: bytes 0-1 are the counter, high byte first (0x002A = 42). Bytes 2-7 are
    // year, month, day, hour, minute and second, where 0x18 gives 2024. Byte 8 is the on byte, and
    // 01 reads back as Flags -1.
    EXPECT_TRUE(r.SetData(page("002A1807020E050901")));
    EXPECT_EQ(r.DataCount(), 1);
    EXPECT_EQ(r.LogCnt(0), 42);
    EXPECT_EQ(r.Dates(0), QDateTime(QDate(2024, 7, 2), QTime(14, 5, 9)));
    EXPECT_EQ(r.Flags(0), -1);

    struct Case
    {
        const char* hex;
        qint32 logCnt;
        QDateTime date;
        qint16 flags;
    };
    const QDateTime empty = VbDate::EmptyDate();
    // A date with a field out of range (month 0 or 13, hour 24, all FF) gives the empty date,
    // while the counter and flag are still decoded. Only an on byte of exactly 01 sets the flag;
    // 00 and 02 both give 0. A year byte of 7 reads as 2007 and one of 124 as 2024.
    const Case cases[] = {
        {"00011807020E050900", 1, QDateTime(QDate(2024, 7, 2), QTime(14, 5, 9)), 0},   // off
        {"00021807020E050902", 2, QDateTime(QDate(2024, 7, 2), QTime(14, 5, 9)), 0},   // only 1 is on
        {"FF00180002000000" "01", 65280, empty, -1},                                    // month 0
        {"0003180D02000000" "01", 3, empty, -1},                                         // month 13
        {"0004180702180000" "01", 4, empty, -1},                                         // hour 24
        {"0005FFFFFFFFFFFF" "01", 5, empty, -1},                                         // all FF
        {"000007010203040501", 0, QDateTime(QDate(2007, 1, 2), QTime(3, 4, 5)), -1},   // year byte 7
        {"00007C010203040501", 0, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)), -1},   // year byte 124
    };
    for (const Case& c : cases) {
        // A fresh record per case, so each page lands at entry 0.
        clsPowerEvent e;
        e.SetData(page(c.hex));
        EXPECT_EQ(e.LogCnt(0), c.logCnt) << c.hex;
        EXPECT_EQ(e.Dates(0), c.date) << c.hex;
        EXPECT_EQ(e.Flags(0), c.flags) << c.hex;
    }
}

TEST(clsPowerEvent, EntriesOutOfReachGiveZeroAndTakeNothing)
{
    clsPowerEvent r;
    // Raising the count to 1024 puts the next page at entry 1024. Event reaches that entry, but
    // the indexed getters answer 0 or VbDate::Zero there and at -1, and the setters leave it
    // unchanged.
    r.setDataCount(1024);
    r.SetData(page("00071807020E050901"));
    EXPECT_EQ(r.DataCount(), 1025);
    EXPECT_EQ(r.Event(1024).LogCnt, 7);
    EXPECT_EQ(r.Dates(1024), VbDate::Zero());
    EXPECT_EQ(r.LogCnt(1024), 0);
    EXPECT_EQ(r.Flags(-1), 0);
    r.setLogCnt(1024, 5);
    r.setDates(-1, QDateTime::currentDateTime());
    EXPECT_EQ(r.Event(1024).LogCnt, 7);
    // With 1025 entries SetData raises SubscriptOutOfRange and the count does not move.
    EXPECT_EQ(ErrorNumber([&] { r.SetData(page("0001")); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(r.DataCount(), 1025);

    // The setter caps the count at 1024 but keeps a negative one, on which SetData then raises
    // SubscriptOutOfRange.
    r.setDataCount(5000);
    EXPECT_EQ(r.DataCount(), 1024);
    r.setDataCount(-3);
    EXPECT_EQ(r.DataCount(), -3);
    EXPECT_EQ(ErrorNumber([&] { r.SetData(page("00071807020E050901")); }), VbError::SubscriptOutOfRange);

    // A page of 8 bytes, one short of the 9 an entry uses, is refused before the count moves.
    clsPowerEvent shortPage;
    EXPECT_EQ(ErrorNumber([&] { shortPage.SetData(QByteArray::fromHex("00071807020E0509")); }),
              VbError::SubscriptOutOfRange);
    EXPECT_EQ(shortPage.DataCount(), 0);
}

TEST(clsPowerEvent, NewRecordAndItsValuesByCode)
{
    // The record takes the path set on the next line as its default DbPath, so the globals are
    // reset first.
    resetMainGlobals();
    gMain().DataBasePath = "/x/QV-4820.mdb";
    clsPowerEvent r;
    EXPECT_EQ(r.DbPath(), "/x/QV-4820.mdb");
    // Header fields by code: 8 and 6 default to dash runs of 20 and 16, 2 to the empty date, 3 and
    // 4 to typed nulls. Channels run 0 to 5; any other channel gives an invalid QVariant.
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(r.GasBaseInfo(6).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), VbDate::EmptyDate());
    EXPECT_FALSE(r.GasListInfo(6, 0).isValid());
    EXPECT_FALSE(r.GasListInfo(-1, 0).isValid());
    EXPECT_TRUE(isNull(r.GasListInfo(0, 16)));
    EXPECT_TRUE(isNull(r.GasListInfo(0, 19)));
    EXPECT_TRUE(isNull(r.GasBaseInfo(4)));
    EXPECT_TRUE(isNull(r.GasBaseInfo(3)));
    EXPECT_FLOAT_EQ(r.GasListInfo(5, 13).toFloat(), -10000.0f);
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 2).toFloat(), -10000.0f);
    EXPECT_EQ(r.GasListInfo(0, 8).toDateTime(), VbDate::EmptyDate());
    EXPECT_FALSE(r.GasListInfo(0, 10).toBool());

    // Field 1 drops text that is not a number and keeps the -10000 sentinel, while field 18 raises
    // TypeMismatch. A write to channel 6 is ignored.
    r.setGasListInfo(0, 1, "not a number");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), -10000.0f);
    EXPECT_EQ(ErrorNumber([&] { r.setGasListInfo(0, 18, "not a number"); }), VbError::TypeMismatch);
    r.setGasListInfo(0, 13, 25);
    r.setGasListInfo(6, 0, "unreached");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 13).toFloat(), 25.0f);
    r.setGasBaseInfo(1, 300);
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 300);
    // 40000 does not fit a 16-bit signed value, so Overflow is raised and the stored 300 stays.
    EXPECT_EQ(ErrorNumber([&] { r.setGasBaseInfo(1, 40000); }), VbError::Overflow);
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 300);

    // A reset keeps the log number, the range flags and the key.
    r.setKey("0 L");
    r.setGasListInfo(0, 17, 3);
    r.setError(true);
    r.SetData(page("00071807020E050901"));
    // ClearDatas also drops the page, clears Error and puts field 13 back to the sentinel.
    r.ClearDatas();
    EXPECT_EQ(r.Key(), "0 L");
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 300);
    EXPECT_EQ(r.GasListInfo(0, 17).toInt(), 3);
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 13).toFloat(), -10000.0f);
    EXPECT_FALSE(r.Error());
    EXPECT_EQ(r.DataCount(), 0);
    EXPECT_EQ(r.LogCnt(0), 0);
    EXPECT_EQ(r.Dates(0), VbDate::EmptyDate());
    // Reset again so the fixed path does not reach later tests.
    resetMainGlobals();
}

TEST(clsPowerEvent, BuiltPagesDecodeAsWritten)
{
    // A page built by the support builder must decode to the same counter, date and on state. Each
    // SetData adds one entry in call order.
    PowerPages::Event on{9, QDateTime(QDate(2024, 5, 15), QTime(10, 0, 0)), true, {}, {}};
    clsPowerEvent r;
    r.SetData(PowerPages::Page(on));
    PowerPages::Event off = on;
    off.On = false;
    off.Counter = 10;
    r.SetData(PowerPages::Page(off));
    EXPECT_EQ(r.DataCount(), 2);
    EXPECT_EQ(r.Dates(0), on.Dates);
    EXPECT_EQ(r.Flags(0), -1);
    EXPECT_EQ(r.Flags(1), 0);
    EXPECT_EQ(r.LogCnt(1), 10);
}

} // namespace
