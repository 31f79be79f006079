/*
 * Tests HistoryBlock::Read, which decodes one history block serialized by HistoryBlocks::Bytes
 * into a clsHistory. Header A supplies the log identity and channel definitions, and the 8-byte
 * result records after header B fill one dated entry. A result code's high nibble picks the kind
 * and its low nibble the channel. Values that are absent read as -10000. Read returns false when
 * the block is dropped: a refused serial, a header B whose log number differs, or a header B that
 * runs out of the block.
 */
#include <gtest/gtest.h>

#include "logs/history/HistoryBlock.h"
#include "logs/history/clsHistory.h"
#include "support/HistoryImageBuilder.h"

namespace {

using HistoryBlocks::Block;
using HistoryBlocks::Result;

const QDateTime When(QDate(2021, 3, 15), QTime(14, 5, 9));

// The default block has serial ABC123, time When and a CH4 channel (100 %LEL, 0.1 per count), as
// the first test reads back.
Block calibration()
{
    return HistoryBlocks::Calibration("ABC123", When);
}

// A second channel (1, CO in ppm, 0 decimals, second range 1 decimal) beside the default CH4.
IntervalPages::Channel co(quint8 code = 0x03)
{
    IntervalPages::Channel c;
    c.Code = code;
    c.Name = "CO";
    c.Full = 500;
    c.FullL = 300;
    c.DesitCount = 1;
    c.DesitCountL = 1;
    c.PointUnit = 0x20;
    c.PointUnitL = 0x21;
    return c;
}

// kept holds Read's return value; r is filled even when the block is dropped.
struct Decoded
{
    bool kept = false;
    clsHistory r;
};

void decode(const Block& b, Decoded& out)
{
    out.kept = HistoryBlock::Read(out.r, HistoryBlocks::Bytes(b));
}

TEST(HistoryBlock, CalibrationBlockFillsHeaderChannelAndOneEntry)
{
    Block b = calibration();
    b.Log.UserID = "USER1";
    b.Log.StationID = "ST1";
    b.Log.LogNo = 42;
    b.Log.Mode = 3;
    b.Log.Interval = 600;
    b.Text = QByteArray("CAL TEXT");
    // The Result fields are code, first reading, second reading, judge, sign and life warning, in
    // the order the expectations below read them.
    b.Results = {Result{0xA0, 500, 495, 0, 0, 1}};
    Decoded d;
    decode(b, d);
    ASSERT_TRUE(d.kept);
    const clsHistory& r = d.r;
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 42);
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), When);
    EXPECT_EQ(r.GasBaseInfo(6).toString(), "USER1");
    EXPECT_EQ(r.GasBaseInfo(7).toString(), "ST1");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "ABC123");
    EXPECT_EQ(r.GasBaseInfo(10).toInt(), 600);
    EXPECT_EQ(r.GasBaseInfo(11).toInt(), 0);
    EXPECT_EQ(r.GasBaseInfo(13).toInt(), 3);
    EXPECT_EQ(r.GasBaseInfo(18).toString(), "CAL TEXT");
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), "CH4");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), 100.0f);
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 2).toFloat(), 0.1f);
    EXPECT_EQ(r.GasListInfo(0, 3).toInt(), 1);
    EXPECT_EQ(r.GasListInfo(0, 4).toString(), "%LEL");
    EXPECT_TRUE(r.GasListInfo(0, 10).toBool());
    EXPECT_EQ(r.GasListInfo(0, 25).toInt(), 0xA0);
    // Channel 1 is not defined, so its fields hold -10000.
    EXPECT_EQ(r.GasListInfo(1, 3).toInt(), -10000);
    EXPECT_EQ(r.Dcount(), 1);
    EXPECT_EQ(r.Dates(0), When);
    // 500 counts at 0.1 per count give 50.0, and 495 give 49.5.
    EXPECT_FLOAT_EQ(r.Before(0, 0), 50.0f);
    EXPECT_FLOAT_EQ(r.After(0, 0), 49.5f);
    EXPECT_FLOAT_EQ(r.Judge(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(r.LoFlag(0, 0), 0.0f);
    EXPECT_EQ(r.LifeWarning(0, 0), 1);
    EXPECT_EQ(r.gasName(0, 0), "CH4");
    EXPECT_FLOAT_EQ(r.Before(1, 0), -10000.0f);
}

// Result codes with high nibble A or C give sampling 0 and keep the life warning. B and D give
// sampling 1 and a life warning of -10000, whatever the channel code.
TEST(HistoryBlock, KindFollowsTheLastCode)
{
    struct Case
    {
        quint8 channelCode, resultCode;
        int sampling;
        qint16 lifeWarning;
    } cases[] = {
        {0x02, 0xA0, 0, 1},      {0x02, 0xC0, 0, 1},      {0x42, 0xB0, 1, -10000}, {0x42, 0xD0, 1, -10000},
        {0x42, 0xA0, 0, 1},      {0x02, 0xB0, 1, -10000}, {0x22, 0xA0, 0, 1},      {0x32, 0xB0, 1, -10000},
    };
    for (const Case& c : cases) {
        Block b = calibration();
        b.Log.Channels.front().Code = c.channelCode;
        b.Results = {Result{c.resultCode, 500, 495, 1, 0, 1}};
        Decoded d;
        decode(b, d);
        ASSERT_TRUE(d.kept);
        EXPECT_EQ(d.r.GasBaseInfo(11).toInt(), c.sampling) << std::hex << int(c.resultCode);
        EXPECT_EQ(d.r.LifeWarning(0, 0), c.lifeWarning) << std::hex << int(c.resultCode);
        EXPECT_FLOAT_EQ(d.r.Judge(0, 0), 1.0f);
    }
    // The result code sets the kind even for a channel that is not defined.
    Block b = calibration();
    b.Log.Channels.front().Code = 0x42;
    b.Results = {Result{0xA3, 500, 495, 0, 0, 0}};
    Decoded d;
    decode(b, d);
    EXPECT_EQ(d.r.GasBaseInfo(11).toInt(), 0);
    EXPECT_EQ(d.r.Dcount(), 0);
}

// Bit 0x8000 of a reading selects the second range, and LoFlag records it: 1 for the first
// reading, 2 for the second, 3 for both. On CO, 0x8000|25 at 0.1 gives 2.5, while a plain 30 at 1
// per count stays 30.0.
TEST(HistoryBlock, ReadingsSignsRangesAndMarks)
{
    struct Case
    {
        Result result;
        float before, after, loFlag;
    } cases[] = {
        {{0xA0, 25, 30, 0, 1, 0}, -2.5f, 3.0f, 0},                 // sign byte negates the first reading
        {{0xA0, 0xFFFF, 30, 0, 0, 0}, -10000.0f, 3.0f, 0},         // no data
        {{0xA0, 0xFFFF, 0xFEFE, 0, 1, 0}, -10000.0f, -10254.0f, 0}, // a mark is never negated
        {{0xA0, 0xFDFD, 0xFFFF, 0, 0, 0}, -10253.0f, -10000.0f, 0},
        {{0xA1, 0x8000 | 25, 30, 0, 0, 0}, 2.5f, 30.0f, 1},         // CO: second range 0.1, main 1
        {{0xA1, 25, 0x8000 | 30, 0, 0, 0}, 25.0f, 3.0f, 2},
        {{0xA1, 0x8000 | 25, 0x8000 | 30, 0, 1, 0}, -2.5f, 3.0f, 3},
    };
    for (const Case& c : cases) {
        Block b = calibration();
        b.Log.Channels.append(co());
        b.Results = {c.result};
        Decoded d;
        decode(b, d);
        // The low nibble of the code is the channel index the readings land in.
        const qint16 g = qint16(c.result.Code & 0x0F);
        EXPECT_FLOAT_EQ(d.r.Before(g, 0), c.before) << c.result.Before;
        EXPECT_FLOAT_EQ(d.r.After(g, 0), c.after) << c.result.After;
        EXPECT_FLOAT_EQ(d.r.LoFlag(g, 0), c.loFlag);
    }
}

TEST(HistoryBlock, ResultsOfOneBlockShareOneEntryAndTheLastWins)
{
    Block b = calibration();
    b.Log.Channels.append(co());
    // All three records fill entry 0. The third one, again channel 0, overwrites the first, so
    // Before is 300 × 0.1 = 30.0. Entry 1 stays unset.
    b.Results = {Result{0xA0, 100, 200, 0, 0, 0}, Result{0xA1, 50, 60, 1, 0, 0}, Result{0xA0, 300, 400, 0, 0, 0}};
    Decoded d;
    decode(b, d);
    EXPECT_EQ(d.r.Dcount(), 1);
    EXPECT_FLOAT_EQ(d.r.Before(0, 0), 30.0f);
    EXPECT_FLOAT_EQ(d.r.After(0, 0), 40.0f);
    EXPECT_FLOAT_EQ(d.r.Before(1, 0), 50.0f);
    EXPECT_EQ(d.r.gasName(1, 0), "CO");
    EXPECT_FLOAT_EQ(d.r.Before(0, 1), -10000.0f);
}

TEST(HistoryBlock, H2ResultGoesToTheCombinedChannel)
{
    Block b = calibration();
    b.Log.Channels.append(co(0x04)); // channel 2
    b.Log.H2Block = IntervalPages::H2{0x59, 2000, 5, 0x21}; // 0.5 ppm a count, 1000.0 ppm
    // Low nibble 6 is the H2 code. Its readings go to the channel with code 0x04 (index 2), which
    // is renamed "H2_CO-H2" and given the H2 range. The code itself is recorded under index 6.
    b.Results = {Result{0xA6, 0x8000 | 40, 10, 0, 0, 0}};
    Decoded d;
    decode(b, d);
    const clsHistory& r = d.r;
    EXPECT_EQ(r.GasListInfo(2, 0).toString(), "H2_CO-H2");
    EXPECT_FLOAT_EQ(r.GasListInfo(2, 1).toFloat(), 1000.0f);
    EXPECT_FLOAT_EQ(r.GasListInfo(2, 2).toFloat(), 0.5f);
    EXPECT_EQ(r.GasListInfo(2, 3).toInt(), 1);
    EXPECT_EQ(r.GasListInfo(2, 4).toString(), "ppm");
    // Its second range is its own main range.
    EXPECT_FLOAT_EQ(r.GasListInfo(2, 19).toFloat(), 1000.0f);
    EXPECT_FLOAT_EQ(r.GasListInfo(2, 20).toFloat(), 0.5f);
    EXPECT_EQ(r.GasListInfo(2, 21).toInt(), 1);
    EXPECT_EQ(r.GasListInfo(2, 22).toString(), "ppm");
    EXPECT_EQ(r.GasListInfo(6, 25).toInt(), 0xA6);
    // 40 counts at 0.5 give 20.0, and 10 counts give 5.0.
    EXPECT_FLOAT_EQ(r.Before(2, 0), 20.0f); // H2 resolution whatever the range flag
    EXPECT_FLOAT_EQ(r.LoFlag(2, 0), 1.0f);
    EXPECT_FLOAT_EQ(r.After(2, 0), 5.0f);
    EXPECT_EQ(r.gasName(2, 0), "H2_CO-H2");
    EXPECT_FLOAT_EQ(r.Before(6, 0), -10000.0f);

    // Without an H2 block the result is still taken, with a resolution of 0.
    b.Log.H2Block.reset();
    b.Results = {Result{0xA6, 40, 0xFFFF, 0, 0, 0}};
    Decoded plain;
    decode(b, plain);
    EXPECT_EQ(plain.r.Dcount(), 1);
    // Without an H2 block the resolution is 0, so 40 counts read as 0.0 and the channel keeps its
    // name "CO".
    EXPECT_FLOAT_EQ(plain.r.Before(2, 0), 0.0f);
    EXPECT_FLOAT_EQ(plain.r.After(2, 0), -10000.0f);
    EXPECT_EQ(plain.r.gasName(2, 0), "CO");
}

TEST(HistoryBlock, UndefinedChannelsAndUnknownCodesAreSkipped)
{
    // Each skipped record is followed by a valid 0xC0 record for channel 0. That record still
    // gives one entry with Before 100 × 0.1 = 10.0 and becomes the last code.
    for (quint8 code : {quint8(0xA3), quint8(0xD6), quint8(0xE0), quint8(0x10)}) {
        Block b = calibration();
        b.Results = {Result{code, 100, 100, 0, 0, 0}, Result{0xC0, 100, 200, 0, 0, 0}};
        Decoded d;
        decode(b, d);
        EXPECT_EQ(d.r.Dcount(), 1) << int(code);
        EXPECT_FLOAT_EQ(d.r.Before(0, 0), 10.0f) << int(code);
        EXPECT_EQ(d.r.GasListInfo(0, 25).toInt(), 0xC0);
        EXPECT_FLOAT_EQ(d.r.Before(3, 0), -10000.0f);
    }
    // A skipped code touches neither the kind nor a range code.
    Block b = calibration();
    b.Results = {Result{0xD6, 100, 100, 0, 0, 0}};
    Decoded d;
    decode(b, d);
    EXPECT_EQ(d.r.Dcount(), 0);
    EXPECT_EQ(d.r.GasBaseInfo(11).toInt(), 0);
    EXPECT_EQ(d.r.GasListInfo(0, 25).toInt(), -10000);
}

TEST(HistoryBlock, LifeWarningOnlyZeroOrOne)
{
    for (quint8 life : {0, 1, 2, 0xFF}) {
        Block b = calibration();
        b.Results = {Result{0xA0, 1, 1, 0, 0, life}};
        Decoded d;
        decode(b, d);
        // A life warning above 1 is stored as -10000.
        EXPECT_EQ(d.r.LifeWarning(0, 0), life <= 1 ? life : -10000) << int(life);
    }
}

TEST(HistoryBlock, AlarmPointsAndTheirRangeBits)
{
    Block b = calibration();
    // Point slots map to GasListInfo fields 11, 12 and 13 onward. Slot 1 on the second range gives
    // 20 × 0.1 = 2.0, and slot 2 is never set, so it reads -10000.
    b.Log.Alarms.front().Points[0] = 100;          // 10.0 %LEL
    b.Log.Alarms.front().Points[1] = 0x8000 | 20;  // second range
    b.Log.Alarms.front().Points[4] = 0x8000 | 5;
    b.Log.Alarms.front().Points[5] = 0x8000 | 7;   // lower limit: no bit
    b.Log.Alarms.front().Flag = 1;
    Decoded d;
    decode(b, d);
    EXPECT_FLOAT_EQ(d.r.GasListInfo(0, 11).toFloat(), 10.0f);
    EXPECT_FLOAT_EQ(d.r.GasListInfo(0, 12).toFloat(), 2.0f);
    EXPECT_FLOAT_EQ(d.r.GasListInfo(0, 13).toFloat(), -10000.0f);
    // The range bits for slots 1 and 4 are 2 and 16; slot 5's range bit is not counted.
    EXPECT_EQ(d.r.GasListInfo(0, 17).toInt(), 2 | 16);
    EXPECT_FLOAT_EQ(d.r.GasListInfo(0, 26).toFloat(), 0.7f);
    EXPECT_TRUE(d.r.GasListInfo(0, 16).toBool());
}

TEST(HistoryBlock, RefusedHeadersDropTheBlock)
{
    Block badSerial = calibration();
    badSerial.Log.SerialNo = "AB#123";
    Decoded a;
    decode(badSerial, a);
    EXPECT_FALSE(a.kept);

    Block otherLog = calibration();
    // A header B log number that differs from header A's drops the block.
    otherLog.HeaderBLogNo = 2;
    Decoded b;
    decode(otherLog, b);
    EXPECT_FALSE(b.kept);
}

TEST(HistoryBlock, RecordsAtTheBlockEnd)
{
    // Filler records of an unknown code bring a calibration record to a chosen offset.
    auto at = [](int offset, quint8 life) {
        Block b = calibration();
        b.Results.clear();
        // Filler records of 8 bytes each reach the chosen offset only if offset - first is a
        // multiple of 8, which the assertion below checks.
        const int first = HistoryBlocks::FirstResult(b);
        const int fill = offset - first;
        b.Tail = QByteArray(fill, char(0x10)) + QByteArray("\xA0\x00\x64\x00\x32\x00\x00", 7) + char(life);
        return b;
    };
    {
        const int first = HistoryBlocks::FirstResult(calibration());
        // Aligned to a record boundary: 504 lies on it when (504 - first) is a multiple of 8.
        ASSERT_EQ((504 - first) % 8, 0) << "the default block layout moved";
    }
    Decoded full;
    // A record at 504 ends exactly at byte 512, so it is still read, giving 10.0 and life warning
    // 1.
    decode(at(504, 1), full);
    EXPECT_EQ(full.r.Dcount(), 1);
    EXPECT_FLOAT_EQ(full.r.Before(0, 0), 10.0f);
    EXPECT_EQ(full.r.LifeWarning(0, 0), 1);

    // With the text block the records lie at 509: one that would run past the block ends it and
    // keeps what was read before.
    Block crossing = calibration();
    crossing.Text = QByteArray("T");
    crossing.Results = {Result{0xA0, 100, 100, 0, 0, 0}};
    const int second = HistoryBlocks::FirstResult(crossing) + 8;
    // Rounds up to the first record boundary at or after 505. The 8-byte record placed there must
    // run past 512, which the two assertions guard.
    const int last = second + (505 - second + 7) / 8 * 8;
    ASSERT_GE(last, 506);
    ASSERT_LE(last, 511);
    crossing.Tail = QByteArray(last - second, char(0x10)) + QByteArray("\xA0\x00\x64\x00\x64\x00\x01\x00", 8);
    Decoded cut;
    decode(crossing, cut);
    EXPECT_TRUE(cut.kept);
    EXPECT_EQ(cut.r.Dcount(), 1);
    EXPECT_FLOAT_EQ(cut.r.Before(0, 0), 10.0f);
}

TEST(HistoryBlock, HeaderBAtTheBlockEndKeepsHeaderA)
{
    // Header B's mark in the last bytes: its reading runs out of the block.
    Block b = calibration();
    b.Results.clear();
    QByteArray bytes = IntervalPages::HeaderA(b.Log);
    bytes.append(QByteArray(508 - bytes.size(), char(0x00)));
    bytes.append("\xEE\xEE\x00\x01", 4);
    clsHistory r;
    // Read returns false here, so this block is dropped.
    EXPECT_FALSE(HistoryBlock::Read(r, bytes));

    // No header B at all: the identity is kept without results.
    QByteArray noB = IntervalPages::HeaderA(b.Log);
    // Padding to 512 bytes of 0xFF leaves no header B.
    noB.append(QByteArray(512 - noB.size(), char(0xFF)));
    clsHistory r2;
    EXPECT_TRUE(HistoryBlock::Read(r2, noB));
    EXPECT_EQ(r2.GasBaseInfo(8).toString(), "ABC123");
    EXPECT_EQ(r2.Dcount(), 0);
}

} // namespace
