/*
 * Checks a clsLeak record on its own, without a database: the values a new record holds, how bad
 * channels and codes read, and the row and channel bounds of row members. It also checks which
 * setters ignore or reject bad input and what ClearDatas keeps. The fixture resets the main
 * globals around each test and sets DataBasePath, which a new record takes as its DbPath.
 */
#include <gtest/gtest.h>

#include "common/modMain.h"
#include "logs/leak/clsLeak.h"
#include "platform/VbDate.h"
#include "support/ErrorNumber.h"
#include "support/LocaleScope.h"

namespace {

// True only for a valid QVariant holding null, so a null code result is told apart from the
// invalid QVariant a bad channel gives.
bool isNull(const QVariant& v)
{
    return v.isValid() && v.isNull();
}

class LeakRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetMainGlobals();
        // A new record reads this path back from DbPath.
        gMain().DataBasePath = "/x/QV-4820.mdb";
    }
    void TearDown() override { resetMainGlobals(); }
};

TEST_F(LeakRecord, NewRecordReadsItsClearedValues)
{
    clsLeak r;
    EXPECT_EQ(r.LeakCount(), 0);
    EXPECT_EQ(r.DbPath(), "/x/QV-4820.mdb");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(r.GasBaseInfo(6).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(7).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(r.GasBaseInfo(3).toDateTime(), VbDate::EmptyDate());
    // The period bounds start at Zero, not at EmptyDate as the start and end dates do.
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), VbDate::Zero());
    EXPECT_EQ(r.GasBaseInfo(5).toDateTime(), VbDate::Zero());
    EXPECT_EQ(r.BaseDate(), VbDate::Zero());
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), -10000.0f);
    EXPECT_EQ(r.GasListInfo(0, 22).toString(), "-10000");
    EXPECT_EQ(r.GasListInfo(5, 21).toInt(), -10000);
    EXPECT_FALSE(r.GasListInfo(0, 10).toBool());
    EXPECT_EQ(r.GasListInfo(0, 8).toDateTime(), VbDate::EmptyDate());
    // Channels 6 and 7 are never reset: a new record holds zeros there.
    EXPECT_FLOAT_EQ(r.GasListInfo(6, 1).toFloat(), 0.0f);
    EXPECT_EQ(r.GasListInfo(7, 8).toDateTime(), VbDate::Zero());
    EXPECT_EQ(r.GasListInfo(0, 24).toInt(), 0);
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 26).toFloat(), 0.0f);
    // Every row is in the reset state; channels 6 to 8 hold zeros.
    EXPECT_EQ(r.GasDate(272), VbDate::EmptyDate());
    EXPECT_FLOAT_EQ(r.GasValue(272, 5), -10000.0f);
    // Row members also read -10000, with the low flag "0", until a load fills them.
    EXPECT_EQ(r.GasEvent(0, 0), -10000);
    EXPECT_EQ(r.GasDesit(0, 0), -10000);
    EXPECT_FLOAT_EQ(r.GasValue(272, 8), 0.0f);
    EXPECT_EQ(r.GasLoFlag(0), "0");
    EXPECT_EQ(r.GasMode(0), "");
}

TEST_F(LeakRecord, BadChannelsGiveEmptyAndBadCodesNull)
{
    clsLeak r;
    // Channels outside 0 to 7 give an invalid QVariant; unknown codes on a valid channel give
    // null.
    for (qint16 gas : {qint16(8), qint16(-1)})
        EXPECT_FALSE(r.GasListInfo(gas, 0).isValid()) << gas;
    for (qint32 code : {13, 16, 23, 25, 27, -1})
        EXPECT_TRUE(isNull(r.GasListInfo(0, code))) << code;
    for (qint32 code : {12, 14, 17, -1})
        EXPECT_TRUE(isNull(r.GasBaseInfo(code))) << code;
    EXPECT_FALSE(isNull(r.GasBaseInfo(13)));
}

TEST_F(LeakRecord, RowMembersTakeRows0To272AndChannels0To8)
{
    clsLeak r;
    // Rows run 0 to 272 and row channels 0 to 8; anything outside raises SubscriptOutOfRange.
    // ErrorNumber gives 0 when nothing is raised.
    EXPECT_EQ(ErrorNumber([&] { r.GasValue(273, 0); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { r.GasValue(-1, 0); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { r.GasValue(0, 9); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { r.GasUnit(0, -1); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { r.StationID(273); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { r.GasLoFlag(-1); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { r.GasValue(272, 8); }), 0);
}

TEST_F(LeakRecord, HeaderWritesFollowTheirGuards)
{
    clsLeak r;
    const QDateTime at(QDate(2024, 7, 2), QTime(14, 5, 9));
    r.setGasBaseInfo(0, "Leak 1");
    r.setGasBaseInfo(1, 42);
    r.setGasBaseInfo(2, at);
    r.setGasBaseInfo(3, at); // Last has no writer
    r.setGasBaseInfo(4, at.addSecs(-60));
    r.setGasBaseInfo(5, at.addSecs(60));
    // Surrounding spaces are trimmed from the user ID.
    r.setGasBaseInfo(6, "  Alice ");
    // An empty serial number is ignored, leaving the 20 dashes.
    r.setGasBaseInfo(8, "");
    r.setGasBaseInfo(9, "07/24");
    r.setGasBaseInfo(10, 30);
    r.setGasBaseInfo(11, 2);
    r.setGasBaseInfo(12, 5);
    r.setGasBaseInfo(13, 3);
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "Leak 1");
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 42);
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), at);
    EXPECT_EQ(r.GasBaseInfo(3).toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), at.addSecs(-60));
    EXPECT_EQ(r.GasBaseInfo(5).toDateTime(), at.addSecs(60));
    EXPECT_EQ(r.GasBaseInfo(6).toString(), "Alice");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(r.GasBaseInfo(9).toString(), "07/24");
    EXPECT_EQ(r.GasBaseInfo(10).toInt(), 30);
    EXPECT_EQ(r.GasBaseInfo(11).toInt(), 2);
    EXPECT_EQ(r.GasBaseInfo(13).toInt(), 3);

    // Guarded codes ignore what does not convert; unguarded ones fail and keep the field.
    r.setGasBaseInfo(2, "no date");
    r.setGasBaseInfo(10, "many");
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), at);
    EXPECT_EQ(r.GasBaseInfo(10).toInt(), 30);
    EXPECT_EQ(ErrorNumber([&] { r.setGasBaseInfo(1, "x"); }), VbError::TypeMismatch);
    // 40000 does not fit codes 1 and 11 and raises Overflow.
    EXPECT_EQ(ErrorNumber([&] { r.setGasBaseInfo(1, 40000); }), VbError::Overflow);
    // Null written into the name raises TypeMismatch.
    EXPECT_EQ(ErrorNumber([&] { r.setGasBaseInfo(0, clsLeak::Null()); }), VbError::TypeMismatch);
    EXPECT_EQ(ErrorNumber([&] { r.setGasBaseInfo(11, 40000); }), VbError::Overflow);
    // The failed writes leave the earlier values in place.
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 42);
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "Leak 1");
}

TEST_F(LeakRecord, ChannelWritesFollowTheirGuards)
{
    clsLeak r;
    // Code 1 ignores a value that is not a number and keeps -10000; code 18 raises TypeMismatch
    // instead.
    r.setGasListInfo(0, 1, "not a number");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), -10000.0f);
    EXPECT_EQ(ErrorNumber([&] { r.setGasListInfo(0, 18, "not a number"); }), VbError::TypeMismatch);
    // Code 13 takes no writes and stays null.
    r.setGasListInfo(0, 13, 5);
    EXPECT_TRUE(isNull(r.GasListInfo(0, 13)));
    r.setGasListInfo(7, 0, "CO");
    r.setGasListInfo(7, 22, "ppm");
    r.setGasListInfo(7, 24, 3);
    // Channel 7 takes writes; channel 8 is passed over without an error.
    r.setGasListInfo(8, 0, "unreached");
    EXPECT_EQ(r.GasListInfo(7, 0).toString(), "CO");
    EXPECT_EQ(r.GasListInfo(7, 22).toString(), "ppm");
    EXPECT_EQ(r.GasListInfo(7, 24).toInt(), 3);
    {
        // Under a German locale "0.5" still reads as one half, so this conversion does not use the
        // current locale's decimal comma.
        LocaleScope comma(QLocale(QLocale::German));
        r.setGasListInfo(0, 26, "0.5");
    }
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 26).toFloat(), 0.5f);

    // A reset keeps the range flag, the spare integer and the lower limit.
    r.setGasListInfo(0, 17, 1);
    r.setGasListInfo(0, 24, 9);
    r.setGasListInfo(0, 0, "CH4");
    r.ClearDatas();
    EXPECT_EQ(r.GasListInfo(0, 17).toInt(), 1);
    EXPECT_EQ(r.GasListInfo(0, 24).toInt(), 9);
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 26).toFloat(), 0.5f);
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), "");
    EXPECT_EQ(r.GasListInfo(7, 0).toString(), "CO");
}

TEST_F(LeakRecord, ClearDatasStaysWithinTheRowsWhateverTheCount)
{
    clsLeak r;
    // A count far above the 273 rows, or below zero, must not make ClearDatas reach outside the
    // rows, and the count ends at 0 either way.
    r.setLeakCount(5000);
    r.ClearDatas();
    EXPECT_EQ(r.LeakCount(), 0);
    r.setLeakCount(-3);
    r.ClearDatas();
    EXPECT_EQ(r.LeakCount(), 0);
}

} // namespace
