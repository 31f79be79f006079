/*
 * Tests the LogHeaders decoders for log page headers that IntervalPages builds: the point/unit
 * byte, the scaling of value codes, header A with its identity, channels, start time and interval,
 * and header B with its alarm-point blocks and a tail that depends on the kind. Each reader takes
 * a page and a position st, which it moves past what it read. It returns false when the header is
 * bad or runs off the page.
 */
#include <gtest/gtest.h>

#include "common/modMain.h"
#include "logs/LogHeaders.h"
#include "support/IntervalImageBuilder.h"

using namespace LogHeaders;

namespace {

// The rest of the 256-byte page is 0xFF, so a reader sees that filler after the placed bytes.
QByteArray page(const QByteArray& at, int pos = 0)
{
    QByteArray b(256, char(0xFF));
    b.replace(pos, at.size(), at);
    return b;
}

TEST(LogHeaders, PointUnitByte)
{
    struct Case
    {
        quint8 byte;
        qint16 point;
        const char* unit;
    } cases[] = {{0x12, 2, "%LEL"}, {0x04, 4, "vol%"}, {0x51, 1, " "}, {0x20, 0, "ppm"},
                 {0x33, 3, "ppb"},  {0x40, 0, "%"},    {0xFF, 15, " "}};
    for (const Case& c : cases) {
        qint16 pt = -1;
        QString unit;
        PointUnit(c.byte, pt, unit);
        EXPECT_EQ(pt, c.point) << int(c.byte);
        EXPECT_EQ(unit, QString::fromLatin1(c.unit)) << int(c.byte);
    }
}

TEST(LogHeaders, ValueCodeScaling)
{
    struct Case
    {
        quint16 code;
        float value;
        bool second;
        bool mark;
    } cases[] = {{0x800A, 5.0f, true, false},     {0x000A, 1.0f, false, false},
                 {0xFFFF, -10000.0f, false, true}, {0xFDFD, -10253.0f, false, true},
                 {0xFEFE, -10254.0f, false, true}};
    for (const Case& c : cases) {
        // With factors 0.1 and 0.5, 0x000A is 10 × 0.1 = 1.0. In 0x800A the top bit selects the
        // second range, so 10 × 0.5 = 5.0. 0xFFFF, 0xFDFD and 0xFEFE are marks with the fixed
        // values listed.
        const ScaledValue v = ScaleValueCode(quint8(c.code >> 8), quint8(c.code), 0.1f, 0.5f);
        EXPECT_FLOAT_EQ(v.Value, c.value) << c.code;
        EXPECT_EQ(v.SecondRange, c.second) << c.code;
        EXPECT_EQ(v.IsMark, c.mark) << c.code;
    }
}

TEST(LogHeaders, HeaderAWithOneChannel)
{
    IntervalPages::Log log;
    log.LogNo = 0x1234;
    log.UserID = "  USER1 ";
    log.Channels[0].Code = 0x03;
    log.Channels[0].Full = 0x03E8;
    log.Channels[0].Ratio = 0xFFFF;
    log.Channels[0].Pos = 7;
    // The header is placed at offset 10; the reader ends 68 fixed bytes plus 24 for the one
    // channel further on.
    const QByteArray buf = page(IntervalPages::HeaderA(log), 10);
    qint16 st = 10;
    HeaderA h;
    ASSERT_TRUE(ReadHeaderA(buf, st, h));
    EXPECT_EQ(st, 10 + 68 + 24);
    EXPECT_EQ(h.LogNo, 0x1234);
    // Spaces are trimmed from the user ID, an unset station reads as sixteen dashes, and the
    // serial is the builder's default.
    EXPECT_EQ(h.UserID, "USER1");
    EXPECT_EQ(h.StationID, QString(16, '-'));
    EXPECT_EQ(h.SerialNo, "ABC123");
    ASSERT_EQ(h.Channels.size(), 1);
    const HeaderChannel& c = h.Channels[0];
    EXPECT_EQ(c.Channel, 1);
    EXPECT_EQ(c.Point, 1);
    EXPECT_EQ(c.Unit, "%LEL");
    EXPECT_FLOAT_EQ(c.Desit, 0.1f);
    // Full code 0x03E8 is 1000, and 1000 × Desit 0.1 gives 100.
    EXPECT_FLOAT_EQ(c.Full, 100.0f);
    EXPECT_FLOAT_EQ(c.FullL, 0.1f * -10000.0f);
    EXPECT_FLOAT_EQ(c.Ratio, 1553500.0f);
    EXPECT_EQ(c.Pos, 7);
    EXPECT_EQ(h.Sampling, 0);
    EXPECT_EQ(h.Dates, QDateTime(QDate(2021, 3, 15), QTime(14, 5, 9)));
    EXPECT_EQ(h.Interval, 10);
}

TEST(LogHeaders, HeaderAChannelGroupsSetTheBarHoleFlag)
{
    struct Case
    {
        QList<quint8> codes;
        qint16 sampling;
    } cases[] = {{{0x42}, 1}, {{0x02, 0x43}, 1}, {{0x42, 0x03}, 0}, {{0x22, 0x33}, -1}, {{}, -1}};
    for (const Case& c : cases) {
        IntervalPages::Log log;
        log.Channels.clear();
        for (quint8 code : c.codes) {
            IntervalPages::Channel ch;
            ch.Code = code;
            log.Channels << ch;
        }
        qint16 st = 0;
        HeaderA h;
        ASSERT_TRUE(ReadHeaderA(page(IntervalPages::HeaderA(log)), st, h));
        EXPECT_EQ(h.Sampling, c.sampling);
        EXPECT_EQ(h.Channels.size(), c.codes.size());
        EXPECT_EQ(st, 68 + 24 * c.codes.size());
    }
}

TEST(LogHeaders, HeaderASerialNumbers)
{
    IntervalPages::Log log;
    log.SerialNo = QByteArray(20, '\0');
    qint16 st = 0;
    HeaderA h;
    ASSERT_TRUE(ReadHeaderA(page(IntervalPages::HeaderA(log)), st, h));
    // An all-zero serial reads as twenty dashes.
    EXPECT_EQ(h.SerialNo, QString(20, '-'));

    log.SerialNo = "AB#12";
    st = 4;
    // A serial containing '#' fails the header, but st still moves past its 92 bytes.
    EXPECT_FALSE(ReadHeaderA(page(IntervalPages::HeaderA(log), 4), st, h));
    EXPECT_EQ(st, 4 + 92);
}

TEST(LogHeaders, HeaderARunningOffThePageIsRejected)
{
    IntervalPages::Log log;
    const QByteArray bytes = IntervalPages::HeaderA(log);
    QByteArray buf(256, char(0xFF));
    // Only 56 bytes of the header fit between 200 and the page end, so the read fails with st past
    // the page.
    buf.replace(200, 56, bytes.left(56));
    qint16 st = 200;
    HeaderA h;
    EXPECT_FALSE(ReadHeaderA(buf, st, h));
    EXPECT_GT(st, 255);
}

TEST(LogHeaders, HeaderBBlocks)
{
    IntervalPages::Log log;
    log.LogNo = 3;
    IntervalPages::AlarmPoints a;
    a.Code = 0x53;
    a.Points[0] = 0x800A;
    a.Flag = 1;
    log.Alarms = {IntervalPages::AlarmPoints{}, a};
    log.H2Block = IntervalPages::H2{};
    log.Ranges = QByteArray("\x01\x02", 2);
    log.Combinations = QByteArray("\x05\x06", 2);
    const QByteArray bytes = IntervalPages::HeaderB(log);
    qint16 st = 0;
    HeaderB h;
    // The expected log number 3 matches; the second block's code 0x53 yields channel 1.
    ASSERT_TRUE(ReadHeaderB(page(bytes), st, 3, h));
    EXPECT_EQ(st, bytes.size());
    ASSERT_EQ(h.Blocks.size(), 2);
    EXPECT_EQ(h.Blocks[1].Channel, 1);
    EXPECT_EQ(h.Blocks[1].Points[0], 0x800A);
    EXPECT_EQ(h.Blocks[1].Flag, 1);
    ASSERT_TRUE(h.H2);
    EXPECT_EQ(h.H2->FullCount, 2000);
    EXPECT_EQ(*h.Ranges, QByteArray("\x01\x02", 2));
    EXPECT_EQ(*h.Combinations, QByteArray("\x05\x06", 2));

    st = 0;
    HeaderB other;
    // With log number 4 expected, the read fails after st has passed the first 24-byte block.
    EXPECT_FALSE(ReadHeaderB(page(bytes), st, 4, other));
    EXPECT_EQ(st, 24);
}

} // namespace

namespace {

// What follows the alarm-point blocks, by kind: the H2 codes each kind takes, the lists and the text.
TEST(LogHeaders, HeaderBTailsByKind)
{
    const QByteArray blocks = [] {
        IntervalPages::Log log;
        log.LogNo = 7;
        IntervalPages::AlarmPoints second;
        second.Code = 0x53;
        IntervalPages::AlarmPoints third;
        third.Code = 0x14;
        log.Alarms = {IntervalPages::AlarmPoints{}, second, third};
        return IntervalPages::HeaderB(log);
    }();
    // An H2 tail is a kind code (0x59 or 0x19), FullCount 07D0 = 2000, two more bytes and the
    // point/unit byte 0x20.
    const QByteArray h2_59 = QByteArray::fromHex("5907D0000120");
    const QByteArray h2_19 = QByteArray::fromHex("1907D0000120");
    // Text is code 0x5A and 20 bytes. The lists are 0x1A ranges and 0x1B combinations, with one
    // byte per listed block.
    const QByteArray text = QByteArray::fromHex("5A") + QByteArray("LOT 12").leftJustified(20, ' ');
    const QByteArray lists3 = QByteArray::fromHex("1A0102031B040506");
    const QByteArray lists2 = QByteArray::fromHex("1A01021B0405");

    struct Case
    {
        const char* name;
        HeaderBKind kind;
        QByteArray tail;
        int consumed; // bytes of the tail that belong to the header
        bool h2;
        QByteArray ranges, combinations;
        const char* text;
    } cases[] = {
        {"interval 0x59 + lists", HeaderBKind::IntervalTrend, h2_59 + lists3, 14, true, "\x01\x02\x03", "\x04\x05\x06", nullptr},
        {"interval 0x19", HeaderBKind::IntervalTrend, h2_19, 6, true, {}, {}, nullptr},
        {"alarm 0x19 + lists of 0x12-0x17 blocks", HeaderBKind::AlarmTrend, h2_19 + lists2, 12, true, "\x01\x02", "\x04\x05", nullptr},
        {"alarm ignores 0x59", HeaderBKind::AlarmTrend, h2_59, 0, false, {}, {}, nullptr},
        {"history 0x59 + text", HeaderBKind::History, h2_59 + text, 27, true, {}, {}, "LOT 12"},
        {"history ignores 0x19", HeaderBKind::History, h2_19, 0, false, {}, {}, nullptr},
        {"history has no lists", HeaderBKind::History, lists3, 0, false, {}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qint16 st = 0;
        HeaderB h;
        ASSERT_TRUE(ReadHeaderB(page(blocks + c.tail), st, 7, h, c.kind));
        EXPECT_EQ(st, blocks.size() + c.consumed);
        ASSERT_EQ(h.Blocks.size(), 3);
        EXPECT_EQ(h.Blocks[1].Code, 0x53);
        EXPECT_EQ(bool(h.H2), c.h2);
        if (c.h2) {
            EXPECT_EQ(h.H2->FullCount, 2000);
            EXPECT_EQ(h.H2->PointUnit, 0x20);
        }
        EXPECT_EQ(h.Ranges.value_or(QByteArray()), c.ranges);
        EXPECT_EQ(h.Combinations.value_or(QByteArray()), c.combinations);
        EXPECT_EQ(h.Text.has_value(), c.text != nullptr);
        if (c.text)
            EXPECT_EQ(*h.Text, QString::fromLatin1(c.text).leftJustified(20));
        // Only the alarm kind skips block 1, whose code 0x53 is outside 0x12-0x17, so its lists
        // have two entries.
        EXPECT_EQ(h.ListedBlocks, c.kind == HeaderBKind::AlarmTrend ? QList<qsizetype>({0, 2})
                                                                    : QList<qsizetype>({0, 1, 2}));
    }
}

TEST(LogHeaders, HeaderBTextRunningOffThePageIsRejected)
{
    IntervalPages::Log log;
    log.LogNo = 2;
    const QByteArray b = IntervalPages::HeaderB(log) + QByteArray::fromHex("5A") + "ABC";
    QByteArray buf = b; // the page ends inside the text
    qint16 st = 0;
    HeaderB h;
    // The page ends three bytes into the 20-byte text, so the history read fails.
    EXPECT_FALSE(ReadHeaderB(buf, st, 2, h, HeaderBKind::History));
    EXPECT_EQ(st, 18 + 24);
}

} // namespace
