/*
 * Unit tests of clsSnapShot with no database: its cleared state, its bounds and conversion errors,
 * and the decoding of one block built by SnapshotImageBuilder. Values are held for channels 0 to 8
 * in rows 0 to 272, and channel settings for channels 0 to 7. Out-of-range value indices raise
 * SubscriptOutOfRange, while out-of-range setting indices read as an invalid QVariant. Decoding is
 * two calls sharing one byte position: SetHeaderA reads the header and advances it, the caller
 * steps two bytes, and SetData reads the data record into a row and leaves the position after it.
 * The data record has a six-byte group for each channel the header carries, then a five-byte tail
 * that starts with the sign byte.
 */
#include <gtest/gtest.h>

#include "common/modMain.h"
#include "logs/snapshot/clsSnapShot.h"
#include "platform/VbDate.h"
#include "support/ErrorNumber.h"
#include "support/SnapshotImageBuilder.h"

using namespace SnapshotBlocks;

namespace {

const QDateTime Taken(QDate(2024, 3, 15), QTime(14, 5, 9));

// True only for a QVariant that has a type but holds null, so the invalid QVariant returned for
// channel 8 does not count.
bool isNull(const QVariant& v)
{
    return v.isValid() && v.isNull();
}

IntervalPages::Channel channel(quint8 code, const QString& name)
{
    // Only the code and the name are set; every other field keeps the builder's default.
    IntervalPages::Channel c;
    c.Code = code;
    c.Name = name;
    return c;
}

// Decodes a block as the snapshot walk does; the position after the data record.
qint16 decode(clsSnapShot& r, const Snapshot& s, bool* accepted = nullptr)
{
    const QByteArray block = Block(s);
    qint16 st = 0;
    const bool ok = r.SetHeaderA(block, st);
    if (accepted)
        *accepted = ok;
    // The two bytes between the header and the data record are passed over, as in each test that
    // decodes by hand.
    st = qint16(st + 2);
    r.SetData(block, st, 0);
    return st;
}

Snapshot taken(const QList<IntervalPages::Channel>& channels, const QList<Reading>& readings)
{
    Snapshot s;
    s.Header.Start = Taken;
    s.Header.Channels = channels;
    s.Readings = readings;
    return s;
}

TEST(clsSnapShot, NewRecordReadsItsClearedValues)
{
    resetMainGlobals();
    // A new record's DbPath comes from gMain().DataBasePath.
    gMain().DataBasePath = "/x/QV-4820.mdb";
    clsSnapShot r;
    // The identity fields start as dashes, 16 for user and station and 20 for the serial. Index 4
    // starts at the Zero date, unlike indices 2 and 3.
    EXPECT_EQ(r.GasBaseInfo(6).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(7).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(r.GasBaseInfo(3).toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), VbDate::Zero());
    EXPECT_TRUE(isNull(r.GasBaseInfo(12)));
    EXPECT_TRUE(isNull(r.GasBaseInfo(14)));
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), -10000.0f);
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 2).toFloat(), 0.0f);
    EXPECT_EQ(r.GasListInfo(0, 22).toString(), "-10000");
    EXPECT_EQ(r.GasListInfo(0, 8).toDateTime(), VbDate::EmptyDate());
    EXPECT_FALSE(r.GasListInfo(0, 10).toBool());
    // The channels a block never carries start empty.
    EXPECT_FLOAT_EQ(r.GasListInfo(7, 1).toFloat(), 0.0f);
    EXPECT_EQ(r.GasListInfo(7, 22).toString(), "");
    // Channel index 8 and -1 give an invalid QVariant for settings rather than an error.
    EXPECT_FALSE(r.GasListInfo(8, 0).isValid());
    EXPECT_FALSE(r.GasListInfo(-1, 0).isValid());
    // Fields 16, 23, 25 and 27 start null.
    for (int code : {16, 23, 25, 27})
        EXPECT_TRUE(isNull(r.GasListInfo(0, code))) << code;
    EXPECT_EQ(r.SnapCount(), 0);
    // Values start at -10000, except the temperature channel 6 which starts at 0. Only row 0's
    // date starts empty; row 1 reads the Zero date.
    EXPECT_FLOAT_EQ(r.GasValue(0, 0), -10000.0f);
    EXPECT_FLOAT_EQ(r.GasValue(6, 0), 0.0f);
    EXPECT_EQ(r.GasDate(0), VbDate::EmptyDate());
    EXPECT_EQ(r.GasDate(1), VbDate::Zero());
    EXPECT_EQ(r.DbPath(), "/x/QV-4820.mdb");
    // Resetting again keeps the changed DataBasePath from reaching later tests.
    resetMainGlobals();
}

TEST(clsSnapShot, RowsAndChannelsOutsideTheirBoundsAreSubscriptErrors)
{
    clsSnapShot r;
    const int Subscript = VbError::SubscriptOutOfRange;
    // Rows 0 to 272 and channels 0 to 8 are in range, and 273, -1 and 9 raise SubscriptOutOfRange.
    EXPECT_EQ(ErrorNumber([&] { r.GasValue(0, 273); }), Subscript);
    EXPECT_EQ(ErrorNumber([&] { r.GasValue(0, -1); }), Subscript);
    EXPECT_EQ(ErrorNumber([&] { r.GasValue(9, 0); }), Subscript);
    EXPECT_EQ(ErrorNumber([&] { r.MGasValue(-1, 0); }), Subscript);
    EXPECT_EQ(ErrorNumber([&] { r.GasEvent(0, 273); }), Subscript);
    EXPECT_EQ(ErrorNumber([&] { r.setGasEvent(9, 0, 1); }), Subscript);
    EXPECT_EQ(ErrorNumber([&] { r.LunchBreak(273); }), Subscript);
    EXPECT_EQ(ErrorNumber([&] { r.StationID(273); }), Subscript);
    EXPECT_EQ(ErrorNumber([&] { r.UserID(-1); }), Subscript);
    EXPECT_EQ(ErrorNumber([&] { r.GasDate(273); }), Subscript);
    EXPECT_EQ(ErrorNumber([&] { r.LoFlag(273); }), Subscript);
    // Channel 8, row 272 is the last valid cell for values.
    EXPECT_EQ(ErrorNumber([&] { r.GasValue(8, 272); }), 0);
    // setGasEvent converts a numeric string, while a non-numeric one raises TypeMismatch.
    r.setGasEvent(8, 272, "12.5");
    EXPECT_FLOAT_EQ(r.GasEvent(8, 272).toFloat(), 12.5f);
    EXPECT_EQ(ErrorNumber([&] { r.setGasEvent(0, 0, "x"); }), int(VbError::TypeMismatch));
}

TEST(clsSnapShot, HeaderAndChannelWrites)
{
    clsSnapShot r;
    r.setGasBaseInfo(0, "ss1");
    r.setGasBaseInfo(1, 7);
    r.setGasBaseInfo(2, Taken);
    // A string that is not a date leaves index 2 as it was.
    r.setGasBaseInfo(2, "not a date");
    // Index 3 ignores the write and stays at the empty date.
    r.setGasBaseInfo(3, Taken);
    r.setGasBaseInfo(4, Taken.addDays(-1));
    r.setGasBaseInfo(5, Taken.addDays(1));
    // The user ID is trimmed, and an empty serial becomes 20 dashes.
    r.setGasBaseInfo(6, "  bob ");
    r.setGasBaseInfo(8, "");
    // Index 10 converts "30". Index 11 takes "x" as 0 without error, while index 1 raises
    // TypeMismatch for "x" and Overflow for 40000, which is past 32767.
    r.setGasBaseInfo(10, "30");
    r.setGasBaseInfo(11, "x");
    r.setGasBaseInfo(13, 5);
    r.setGasBaseInfo(12, 9);
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "ss1");
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 7);
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), Taken);
    EXPECT_EQ(r.GasBaseInfo(3).toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(r.GasBaseInfo(4).toDateTime(), Taken.addDays(-1));
    EXPECT_EQ(r.GasBaseInfo(5).toDateTime(), Taken.addDays(1));
    EXPECT_EQ(r.GasBaseInfo(6).toString(), "bob");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(r.GasBaseInfo(10).toInt(), 30);
    EXPECT_EQ(r.GasBaseInfo(11).toInt(), 0);
    EXPECT_EQ(r.GasBaseInfo(13).toInt(), 5);
    EXPECT_EQ(ErrorNumber([&] { r.setGasBaseInfo(1, 40000); }), int(VbError::Overflow));
    EXPECT_EQ(ErrorNumber([&] { r.setGasBaseInfo(1, "x"); }), int(VbError::TypeMismatch));

    r.setGasListInfo(2, 0, "H2S");
    // A non-numeric full scale is ignored and -10000 stays, yet the same string on field 19 raises
    // TypeMismatch.
    r.setGasListInfo(2, 1, "x");
    r.setGasListInfo(2, 3, 2);
    // "True" converts to an enabled flag.
    r.setGasListInfo(2, 10, "True");
    r.setGasListInfo(2, 17, 5);
    r.setGasListInfo(2, 19, 2.5);
    r.setGasListInfo(2, 26, "1.5");
    // Writes to the settings of channel 8 are dropped without error.
    r.setGasListInfo(8, 0, "nothing");
    EXPECT_EQ(r.GasListInfo(2, 0).toString(), "H2S");
    EXPECT_FLOAT_EQ(r.GasListInfo(2, 1).toFloat(), -10000.0f);
    EXPECT_EQ(r.GasListInfo(2, 3).toInt(), 2);
    EXPECT_TRUE(r.GasListInfo(2, 10).toBool());
    EXPECT_EQ(r.GasListInfo(2, 17).toInt(), 5);
    EXPECT_FLOAT_EQ(r.GasListInfo(2, 19).toFloat(), 2.5f);
    EXPECT_FLOAT_EQ(r.GasListInfo(2, 26).toFloat(), 1.5f);
    EXPECT_EQ(ErrorNumber([&] { r.setGasListInfo(2, 19, "x"); }), int(VbError::TypeMismatch));
    // 70000 does not fit field 21, so it raises Overflow.
    EXPECT_EQ(ErrorNumber([&] { r.setGasListInfo(2, 21, 70000); }), int(VbError::Overflow));

    // SnapCount is a 16-bit signed count: 32767 is kept and 32768 overflows.
    r.setSnapCount(32767);
    EXPECT_EQ(r.SnapCount(), 32767);
    EXPECT_EQ(ErrorNumber([&] { r.setSnapCount(32768); }), int(VbError::Overflow));
    // Clearing never reaches past row 272, whatever the count.
    r.ClearDatas();
    EXPECT_EQ(r.SnapCount(), 0);
    EXPECT_EQ(r.GasDate(272), VbDate::EmptyDate());
}

TEST(clsSnapShot, DecodesTheHeaderNameFolderAndTemperatureChannel)
{
    // Channel code 0x02 is channel 0, and 0x64 is 100 counts.
    Snapshot s = taken({channel(0x02, "CH4")}, {{0x0064, 0}});
    s.Header.UserID = "USER1";
    s.Header.StationID = "ST 1";
    // LogNo 0x0102 reads back as 258, and Interval 0x003C as 60.
    s.Header.LogNo = 0x0102;
    s.Header.Mode = 4;
    s.Header.Interval = 0x003C;
    clsSnapShot r;
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    bool accepted = false;
    decode(r, s, &accepted);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "ss15140509_ABC123");
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 0x0102);
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), Taken);
    // Index 3 is the time of decoding, not the snapshot's time.
    EXPECT_GE(r.GasBaseInfo(3).toDateTime(), before);
    EXPECT_EQ(r.GasBaseInfo(6).toString(), "USER1");
    EXPECT_EQ(r.GasBaseInfo(7).toString(), "ST 1");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "ABC123");
    EXPECT_EQ(r.GasBaseInfo(9).toString(), "03/24");
    EXPECT_EQ(r.GasBaseInfo(10).toInt(), 60);
    // Index 11 is Sampling, which is 0 for this channel code.
    EXPECT_EQ(r.GasBaseInfo(11).toInt(), 0);
    EXPECT_EQ(r.GasBaseInfo(13).toInt(), 4);
    // The reading is the header's: its row keeps the cleared time, identity and mode.
    EXPECT_EQ(r.SnapCount(), 0);
    EXPECT_EQ(r.GasDate(0), VbDate::EmptyDate());
    EXPECT_EQ(r.LunchBreak(0), 0);

    EXPECT_EQ(r.GasListInfo(0, 0).toString(), "CH4");
    // With the builder's defaults, channel 0 reads a full scale of 100, 0.1 per count, one decimal
    // place and %LEL, and field 18 repeats the full scale.
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), 100.0f);
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 2).toFloat(), 0.1f);
    EXPECT_EQ(r.GasListInfo(0, 3).toInt(), 1);
    EXPECT_EQ(r.GasListInfo(0, 4).toString(), "%LEL");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 18).toFloat(), 100.0f);
    EXPECT_TRUE(r.GasListInfo(0, 10).toBool());
    // A channel the block does not carry stays disabled.
    EXPECT_FALSE(r.GasListInfo(1, 10).toBool());
    EXPECT_EQ(r.Port2Ch(0), 0);
    // Port2Ch gives 0 for 0 and -1 for 5.
    EXPECT_EQ(r.Port2Ch(5), -1);

    // The temperature channel 6 reads a full scale of 70, 0.1 per count and °C, and is enabled.
    // The second-range fields 19 to 22 repeat the same values.
    EXPECT_EQ(r.GasListInfo(6, 0).toString(), "Temperature");
    EXPECT_EQ(r.GasListInfo(6, 3).toInt(), 1);
    EXPECT_EQ(r.GasListInfo(6, 4).toString(), QString(QChar(0xB0)) + "C");
    EXPECT_FLOAT_EQ(r.GasListInfo(6, 1).toFloat(), 70.0f);
    EXPECT_FLOAT_EQ(r.GasListInfo(6, 2).toFloat(), 0.1f);
    EXPECT_TRUE(r.GasListInfo(6, 10).toBool());
    EXPECT_EQ(r.GasListInfo(6, 21).toInt(), 1);
    EXPECT_EQ(r.GasListInfo(6, 22).toString(), QString(QChar(0xB0)) + "C");
    EXPECT_FLOAT_EQ(r.GasListInfo(6, 19).toFloat(), 70.0f);
    EXPECT_FLOAT_EQ(r.GasListInfo(6, 20).toFloat(), 0.1f);
}

TEST(clsSnapShot, SixChannelsFillTheBlockToByte255)
{
    Snapshot s = Sample(6);
    s.Header.Start = Taken;
    clsSnapShot r;
    // Six groups of six bytes plus the tail end the data record at byte 255.
    EXPECT_EQ(decode(r, s), 255);
    for (int c = 0; c < 6; ++c)
        EXPECT_FLOAT_EQ(r.GasValue(qint16(c), 0), 10.0f) << c;
    // Sample's temperature reads 25.0 degrees.
    EXPECT_FLOAT_EQ(r.GasValue(6, 0), 25.0f);
}

TEST(clsSnapShot, GroupsGoByEnabledChannelSignByGroupAlarmByChannelIndex)
{
    // Channels 0, 2 and 3: groups at +0, +6, +12, the sign byte at +18.
    Snapshot s = taken({channel(0x02, "CH4"), channel(0x04, "H2S"), channel(0x05, "CO")},
                       {{0x0064, 0x00}, {0x0032, 0x01}, {0x000A, 0x02}});
    s.Sign = 0x02;       // the second group: channel 2
    s.Alarm = 0x06;      // channels 1 and 2
    s.Temperature = -100;
    clsSnapShot r;
    const QByteArray block = Block(s);
    qint16 st = 0;
    ASSERT_TRUE(r.SetHeaderA(block, st));
    st = qint16(st + 2);
    const qint16 start = st;
    ASSERT_TRUE(r.SetData(block, st, 0));
    // Three six-byte groups plus the five-byte tail of a channel-less record give 18 + 5 = 23
    // bytes.
    EXPECT_EQ(st, start + 23);

    EXPECT_FLOAT_EQ(r.GasValue(0, 0), 10.0f);
    // 0x32 is 50 counts at 0.1, which is 5.0, negated by its group's sign bit. 0x0A reads 1.0.
    EXPECT_FLOAT_EQ(r.GasValue(2, 0), -5.0f);
    EXPECT_FLOAT_EQ(r.GasValue(3, 0), 1.0f);
    EXPECT_FLOAT_EQ(r.GasValue(1, 0), -10000.0f);
    EXPECT_FLOAT_EQ(r.GasEvent(0, 0).toFloat(), 0.0f);
    // Channel 2's status is 0x01 plus 256 for its alarm bit. Channel 3's alarm bit is clear, so it
    // keeps status 2.
    EXPECT_FLOAT_EQ(r.GasEvent(2, 0).toFloat(), 1.0f + 256.0f);
    EXPECT_FLOAT_EQ(r.GasEvent(3, 0).toFloat(), 2.0f);
    // A channel without a group still takes its alarm bit.
    EXPECT_FLOAT_EQ(r.GasEvent(1, 0).toFloat(), -10000.0f + 256.0f);
    // -100 tenths is -10.0 degrees, and the temperature status stays 0.
    EXPECT_FLOAT_EQ(r.GasValue(6, 0), -10.0f);
    EXPECT_FLOAT_EQ(r.GasEvent(6, 0).toFloat(), 0.0f);
    // The M value comes before the sign; the full scale without status bit 0x40.
    EXPECT_FLOAT_EQ(r.MGasValue(2, 0), 100.0f);
    // Status 0x01 lacks 0x40, so the M value is the full scale, 100. Field 26 holds the same
    // value.
    EXPECT_FLOAT_EQ(r.GasListInfo(2, 26).toFloat(), 100.0f);
    EXPECT_EQ(r.LoFlag(0), 0);
}

struct ValueCase
{
    // Used as the generated test's name.
    const char* name;
    quint16 code;
    quint8 status;
    // The sign byte. Bit 0 covers the only group.
    quint8 sign;
    float reading;
    float mValue;
    // The expected LoFlag of row 0.
    qint16 loFlag;
};

class SnapShotValueTest : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(SnapShotValueTest, DecodesTheReadingMValueAndRange)
{
    const ValueCase& v = GetParam();
    // Channel 1 (code 0x03): first range 0.1 per count, full 100; second range 0.5, full 500.
    IntervalPages::Channel ch = channel(0x03, "CO");
    ch.FullL = 1000;
    ch.DesitCountL = 5;
    ch.PointUnitL = 0x21;
    Snapshot s = taken({ch}, {{v.code, v.status}});
    s.Sign = v.sign;
    clsSnapShot r;
    decode(r, s);
    EXPECT_FLOAT_EQ(r.GasValue(1, 0), v.reading);
    EXPECT_FLOAT_EQ(r.MGasValue(1, 0), v.mValue);
    EXPECT_FLOAT_EQ(r.GasListInfo(1, 26).toFloat(), v.mValue);
    // No alarm bit is set, so the status reaches the event unchanged.
    EXPECT_FLOAT_EQ(r.GasEvent(1, 0).toFloat(), float(v.status));
    EXPECT_EQ(r.LoFlag(0), v.loFlag);
}

// 0xFFFF reads -10000 whatever the sign, and 0xFDFD and 0xFEFE read -10000 less 253 and 254; all
// three give an M value of -10000. With status 0x40 the M value is the reading less one count (0 -
// 0.1, 10 - 0.5), and otherwise it is the range's full scale (100 or 500). 0x8014 is 20 counts at
// 0.5 = 10 in the second range, with LoFlag 2. The sign negates the reading but not the M value.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnapShotValueTest,
    ::testing::Values(
        ValueCase{"NoData", 0xFFFF, 0x40, 0x01, -10000.0f, -10000.0f, 0},
        ValueCase{"MarkFD", 0xFDFD, 0x00, 0x01, -10253.0f, -10000.0f, 0},
        ValueCase{"MarkFE", 0xFEFE, 0x00, 0x00, -10254.0f, -10000.0f, 0},
        ValueCase{"BelowFullScaleZero", 0x0000, 0x40, 0x00, 0.0f, -0.1f, 0},
        ValueCase{"FullScale", 0x0000, 0x00, 0x00, 0.0f, 100.0f, 0},
        ValueCase{"SecondRange", 0x8014, 0x40, 0x00, 10.0f, 9.5f, 2},
        ValueCase{"SecondRangeFullScale", 0x8014, 0x00, 0x00, 10.0f, 500.0f, 2},
        ValueCase{"NegativeSecondRange", 0x8014, 0x40, 0x01, -10.0f, 9.5f, 2}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST(clsSnapShot, TemperatureIsSignedTenths)
{
    // 0x00FA is 250 tenths, 25.0; 0xFF9C is -100, -10.0; 0x8000 is -32768, -3276.8, the lowest
    // value.
    const std::pair<qint16, float> cases[] = {{0x00FA, 25.0f}, {qint16(0xFF9C), -10.0f}, {qint16(0x8000), -3276.8f}};
    for (const auto& [raw, degrees] : cases) {
        Snapshot s = taken({}, {});
        s.Temperature = raw;
        clsSnapShot r;
        decode(r, s);
        EXPECT_FLOAT_EQ(r.GasValue(6, 0), degrees) << raw;
        EXPECT_FLOAT_EQ(r.GasEvent(6, 0).toFloat(), 0.0f);
    }
}

TEST(clsSnapShot, AlarmBitAddsToTheStatusByte)
{
    Snapshot s = taken({channel(0x02, "CH4"), channel(0x03, "O2")}, {{0x0064, 0x00}, {0x00D2, 0x10}});
    s.Alarm = 0x02;
    clsSnapShot r;
    decode(r, s);
    // Channel 1's status 0x10 = 16 plus 256 for alarm bit 1 gives 272. Channel 0's bit is clear.
    EXPECT_FLOAT_EQ(r.GasEvent(1, 0).toFloat(), 272.0f);
    EXPECT_FLOAT_EQ(r.GasEvent(0, 0).toFloat(), 0.0f);
}

TEST(clsSnapShot, NoChannelBlockReadsTheSignByteAtTheStart)
{
    Snapshot s = taken({}, {});
    s.Temperature = 0x00FA;
    clsSnapShot r;
    const QByteArray block = Block(s);
    qint16 st = 0;
    ASSERT_TRUE(r.SetHeaderA(block, st));
    st = qint16(st + 2);
    const qint16 start = st;
    r.SetData(block, st, 0);
    // With no channels, the record is the five-byte tail alone.
    EXPECT_EQ(st, start + 5);
    EXPECT_FLOAT_EQ(r.GasValue(6, 0), 25.0f);
    EXPECT_EQ(r.LoFlag(0), 0);
}

TEST(clsSnapShot, RefusedSerialNumberKeepsTheIdentityOnly)
{
    Snapshot s = Sample(2);
    s.Header.SerialNo = "AB#123";
    s.Header.UserID = "U1";
    s.Header.StationID = "S1";
    s.Header.LogNo = 9;
    clsSnapShot r;
    const QByteArray block = Block(s);
    qint16 st = 0;
    // A serial with '#' is refused. SetHeaderA leaves the position at 92 after reading LogNo,
    // user, station and serial, and sets no name, channel or temperature settings.
    EXPECT_FALSE(r.SetHeaderA(block, st));
    EXPECT_EQ(st, 92);
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 9);
    EXPECT_EQ(r.GasBaseInfo(6).toString(), "U1");
    EXPECT_EQ(r.GasBaseInfo(7).toString(), "S1");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "AB#123");
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "");
    EXPECT_FALSE(r.GasListInfo(0, 10).toBool());
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), -10000.0f);
    EXPECT_EQ(r.GasListInfo(6, 0).toString(), "");
}

TEST(clsSnapShot, BlankSerialNumberIsDashesAndAccepted)
{
    Snapshot s = Sample(1);
    s.Header.SerialNo = QByteArray(20, '\0');
    s.Header.Start = Taken;
    clsSnapShot r;
    bool accepted = false;
    decode(r, s, &accepted);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    // The blank serial's dashes also go into the name.
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "ss15140509_" + QString(20, '-'));
}

TEST(clsSnapShot, RepeatedChannelCodeTakesTheLaterBlock)
{
    IntervalPages::Channel second = channel(0x02, "METHANE");
    second.PointUnit = 0x02; // 2 places, vol%
    Snapshot s = taken({channel(0x02, "CH4"), second}, {{0x0064, 0}});
    clsSnapShot r;
    decode(r, s);
    // Both channels carry code 0x02. The later one's name, unit and two decimal places (0.01)
    // replace the first one's, so 100 counts read 1.0.
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), "METHANE");
    EXPECT_EQ(r.GasListInfo(0, 4).toString(), "vol%");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 2).toFloat(), 0.01f);
    EXPECT_FLOAT_EQ(r.GasValue(0, 0), 1.0f);
}

TEST(clsSnapShot, BarHoleChannelCodesSetSampling)
{
    // Codes 0x42 and 0x23 set Sampling to 1 and still enable channel 1.
    Snapshot s = taken({channel(0x42, "CH4"), channel(0x23, "O2")}, {{1, 0}, {2, 0}});
    clsSnapShot r;
    decode(r, s);
    EXPECT_EQ(r.GasBaseInfo(11).toInt(), 1);
    EXPECT_TRUE(r.GasListInfo(1, 10).toBool());
}

TEST(clsSnapShot, DataRecordPastTheBlockIsASubscriptError)
{
    Snapshot s = Sample(2);
    clsSnapShot r;
    const QByteArray block = Block(s);
    qint16 st = 0;
    ASSERT_TRUE(r.SetHeaderA(block, st));
    // After the two stepped bytes the cut leaves 8 bytes, fewer than two groups and the tail, so
    // SetData reads past the end and raises SubscriptOutOfRange.
    const QByteArray cut = block.left(st + 10);
    st = qint16(st + 2);
    EXPECT_EQ(ErrorNumber([&] { r.SetData(cut, st, 0); }), int(VbError::SubscriptOutOfRange));
}

} // namespace
