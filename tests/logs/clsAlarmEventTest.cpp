/*
 * Tests clsAlarmEvent, a record decoded from an alarm-event page. SetHeaderA reads the identity,
 * channel blocks and start date and advances pos. SetData reads one event per call. GasBaseInfo,
 * GasListInfo and their setters read and write header and channel fields by numeric code.
 * EventPages::AlarmPage builds each page from a Log header and a list of (code, channel, value)
 * events. resetMainGlobals runs before and after each test because the record answers DbPath from
 * gMain().
 */
#include <gtest/gtest.h>

#include "common/modMain.h"
#include "logs/events/clsAlarmEvent.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"
#include "support/EventImageBuilder.h"

namespace {

using EventPages::AlarmEventRecord;
using IntervalPages::Channel;
using IntervalPages::Log;

// A channel of code `code` with 1, 0.1 or 0.01 per count and 10 per count in the second range.
Channel channel(quint8 code, quint8 pointUnit = 0x11)
{
    Channel c;
    c.Code = code;
    // Only the low four bits of the code name the channel, so 0x03 and 0x23 both give "G3".
    c.Name = QStringLiteral("G%1").arg(code & 0x0F);
    c.Full = 1000;
    c.FullL = 0x8064;
    c.DesitCount = 1;
    c.DesitCountL = 10;
    c.PointUnit = pointUnit;
    c.PointUnitL = 0x20;
    return c;
}

Log header(QList<Channel> channels = {channel(0x02), channel(0x03), channel(0x04)})
{
    Log log;
    log.LogNo = 7;
    log.UserID = "Alice";
    log.StationID = "North";
    log.SerialNo = "SN-0042";
    log.Channels = channels;
    log.Start = QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9));
    log.Mode = 3;
    log.Interval = 60;
    return log;
}

// Decodes a page as the collection does: header, two bytes, events up to the end mark.
void decode(clsAlarmEvent& r, const QByteArray& page)
{
    qint16 pos = 0;
    r.ClearDatas();
    ASSERT_TRUE(r.SetHeaderA(page, pos));
    // Skips the two bytes between the header and the first event.
    pos = qint16(pos + 2);
    // Each event takes four bytes, so the loop stops at the 0xFF end mark or when fewer than four
    // bytes remain. SetData moves pos on.
    while (pos + 4 <= page.size() && quint8(page[pos]) != 0xFF)
        r.SetData(page, pos);
}

class AlarmEventRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { resetMainGlobals(); }
    void TearDown() override { resetMainGlobals(); }
};

} // namespace

TEST_F(AlarmEventRecordTest, ClearedRecordAnswersDefaults)
{
    gMain().DataBasePath = "/data/QV-4820.mdb";
    clsAlarmEvent r;
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(r.GasBaseInfo(6).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(7).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), VbDate::EmptyDate());
    EXPECT_TRUE(r.GasBaseInfo(3).isNull());
    // Channel index 8 is out of reach and answers an invalid variant. Code 13 of a cleared channel
    // is a valid Null.
    EXPECT_FALSE(r.GasListInfo(8, 0).isValid()); // Empty, not Null
    EXPECT_TRUE(r.GasListInfo(0, 13).isValid());
    EXPECT_TRUE(r.GasListInfo(0, 13).isNull());
    EXPECT_EQ(r.DbPath(), "/data/QV-4820.mdb");
    const ChannelInfo& c = r.Channel(0);
    // A fresh record has channels 0 to 5 cleared to the -10000 marker values.
    EXPECT_EQ(c.Full, -10000.0f);
    EXPECT_EQ(c.Desit, -10000.0f);
    EXPECT_EQ(c.Desit_l, -10000.0f);
    EXPECT_EQ(c.Point_l, -10000);
    EXPECT_EQ(c.Unit_l, "-10000");
    EXPECT_EQ(c.AlarmH, 0.0f); // never reset
    EXPECT_EQ(c.MaxDate, VbDate::EmptyDate());
    // Channels 6 to 8 keep their zero state.
    EXPECT_EQ(r.Channel(6).Full, 0.0f);
    EXPECT_EQ(r.Channel(6).MaxDate, VbDate::Zero());
}

TEST_F(AlarmEventRecordTest, ClearDatasLeavesChannelsBeyondFive)
{
    clsAlarmEvent r;
    r.setGasListInfo(7, 0, "H2S");
    r.setGasListInfo(0, 0, "CH4");
    r.ClearDatas();
    // Channel 7 lies beyond the channels ClearDatas resets, so its name survives while channel 0's
    // empties.
    EXPECT_EQ(r.GasListInfo(7, 0).toString(), "H2S");
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), "");
}

TEST_F(AlarmEventRecordTest, HeaderFillsIdentityChannelsAndDate)
{
    clsAlarmEvent r;
    const QByteArray page = EventPages::AlarmPage(header(), {});
    qint16 pos = 0;
    ASSERT_TRUE(r.SetHeaderA(page, pos));
    // For three channels pos lands at 58 + 72 + 10 = 140, so each channel block takes 24 bytes.
    EXPECT_EQ(pos, 58 + 3 * 24 + 10);
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 7);
    EXPECT_EQ(r.GasBaseInfo(6).toString(), "Alice");
    EXPECT_EQ(r.GasBaseInfo(7).toString(), "North");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "SN-0042");
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9)));
    EXPECT_EQ(r.GasBaseInfo(13).toInt(), 3);
    EXPECT_EQ(r.GasBaseInfo(10).toInt(), 60);
    EXPECT_EQ(r.GasListInfo(1, 0).toString(), "G3");
    // PointUnit 0x11 gives 0.1 per count under code 2. Code 1, the full scale of 1000 counts,
    // therefore reads 100.
    EXPECT_FLOAT_EQ(r.GasListInfo(1, 2).toFloat(), 0.1f);
    EXPECT_FLOAT_EQ(r.GasListInfo(1, 1).toFloat(), 100.0f);
    EXPECT_EQ(r.GasListInfo(1, 4).toString(), "%LEL");
    EXPECT_TRUE(r.GasListInfo(1, 10).toBool());
    // Channel index 3 was not in the header, so its code 10 flag reads false.
    EXPECT_FALSE(r.GasListInfo(3, 10).toBool());
    EXPECT_EQ(r.Port2Ch(2), 2);
    // A port with no channel answers -1.
    EXPECT_EQ(r.Port2Ch(5), -1);
}

TEST_F(AlarmEventRecordTest, SamplingFollowsTheLastTrendOrBarHoleBlock)
{
    struct Case
    {
        QList<quint8> codes;
        int sampling;
    };
    const Case cases[] = {{{0x02, 0x03, 0x44, 0x05, 0x06, 0x07}, 0},
                          {{0x02, 0x03, 0x04, 0x05, 0x06, 0x47}, 1},
                          {{0x22, 0x23}, 0}};
    for (const Case& k : cases) {
        QList<Channel> chs;
        for (quint8 code : k.codes)
            chs << channel(code);
        clsAlarmEvent r;
        qint16 pos = 0;
        ASSERT_TRUE(r.SetHeaderA(EventPages::AlarmPage(header(chs), {}), pos));
        // 0x47 as the last code gives 1. A 0x44 followed by plain codes gives 0, as do the two
        // 0x2n codes.
        EXPECT_EQ(r.GasBaseInfo(11).toInt(), k.sampling) << k.codes.size();
    }
}

TEST_F(AlarmEventRecordTest, AnyOtherByteEndsTheChannelBlocks)
{
    QByteArray page = EventPages::AlarmPage(header(), {});
    const int end = 58 + 3 * 24;
    // A built page has 0x09 right after the last block. Overwriting it with zero must still end
    // the blocks, and the start date is still read.
    ASSERT_EQ(quint8(page[end]), 0x09);
    page[end] = '\0';
    clsAlarmEvent r;
    qint16 pos = 0;
    ASSERT_TRUE(r.SetHeaderA(page, pos));
    EXPECT_EQ(pos, end + 10);
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9)));
}

TEST_F(AlarmEventRecordTest, RejectedSerialKeepsIdentityAndMovesOn)
{
    Log log = header();
    log.SerialNo = "AB#12";
    clsAlarmEvent r;
    qint16 pos = 0;
    // The "#" in the serial makes the header fail. The serial is kept, the channels stay empty and
    // pos still moves on, to 92.
    EXPECT_FALSE(r.SetHeaderA(EventPages::AlarmPage(log, {}), pos));
    EXPECT_EQ(pos, 92);
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "AB#12");
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), "");
}

TEST_F(AlarmEventRecordTest, EventsSetAlarmPointsAndRangeFlags)
{
    clsAlarmEvent r;
    decode(r, EventPages::AlarmPage(header(), {{0xB2, 2, 0x0064},     // ALARM 10.0
                                               {0xB1, 1, 0x8003},     // WARNING 30 in the second range
                                               {0xB1, 1, 0x0005},     // WARNING 0.5, first range
                                               {0xB0, 4, 0xFFFF},     // STEL mark
                                               {0xB0, 6, 0x0010},     // other event: no point
                                               {0xBF, 0x61, 0x0000},  // body
                                               {0xB9, 2, 0x0001},     // no such channel: dropped
                                               {0xB0, 5, 0x0002}}));  // TWA 0.2
    // Eight events give seven records because the event for a missing channel is dropped.
    ASSERT_EQ(r.DataCount(), 7);
    EXPECT_FLOAT_EQ(r.GasListInfo(2, 12).toFloat(), 10.0f);
    EXPECT_FLOAT_EQ(r.GasListInfo(1, 11).toFloat(), 0.5f);
    // The earlier second-range warning set channel 1's range flag, and the later first-range
    // warning does not clear it.
    EXPECT_EQ(r.GasListInfo(1, 17).toInt(), 1); // stays set
    // The STEL mark leaves the value at the -10000 marker.
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 14).toFloat(), -10000.0f);
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 15).toFloat(), 0.2f);
    EXPECT_EQ(r.GasListInfo(0, 17).toInt(), 0);
    EXPECT_EQ(r.GasNo(5), 15);
    EXPECT_EQ(r.Events(5), -10097);
    EXPECT_EQ(r.GasNo(6), 0);
    EXPECT_EQ(r.Events(6), -10005);
    // Every record carries the header's start date.
    for (qint16 i = 0; i < r.DataCount(); ++i)
        EXPECT_EQ(r.Dates(i), QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9)));
    // An index past the records answers 0.
    EXPECT_EQ(r.Events(5000), 0);
}

TEST_F(AlarmEventRecordTest, SecondRangePointUsesItsResolution)
{
    clsAlarmEvent r;
    decode(r, EventPages::AlarmPage(header(), {{0xB2, 2, 0x8064}}));
    // 0x64 is 100 counts, and at the second range's 10 per count it gives 1000.
    EXPECT_FLOAT_EQ(r.GasListInfo(2, 12).toFloat(), 1000.0f);
    EXPECT_EQ(r.GasListInfo(2, 17).toInt(), 2);
}

TEST_F(AlarmEventRecordTest, RecordBeyondThePageFails)
{
    clsAlarmEvent r;
    const QByteArray page(256, '\xB0');
    // Only three bytes remain, fewer than one event, so SetData throws and stores nothing.
    qint16 pos = 253;
    EXPECT_THROW(r.SetData(page, pos), VbError);
    EXPECT_EQ(r.DataCount(), 0);
}

TEST_F(AlarmEventRecordTest, ChannelWritesFollowTheirCodes)
{
    clsAlarmEvent r;
    r.setGasListInfo(0, 1, "abc"); // not a number: ignored
    // The text is not a number, so the earlier -10000 stays.
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), -10000.0f);
    r.setGasListInfo(0, 1, 12.5);
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), 12.5f);
    r.setGasListInfo(0, 13, 3.0); // AlarmH has no code here
    EXPECT_EQ(r.Channel(0).AlarmH, 0.0f);
    r.setGasListInfo(0, 8, "not a date");
    EXPECT_EQ(r.GasListInfo(0, 8).toDateTime(), VbDate::EmptyDate());
    // 70000 is out of range for the range flag and throws.
    EXPECT_THROW(r.setGasListInfo(0, 17, 70000), VbError);
    r.setGasListInfo(8, 0, "x"); // out of reach
    EXPECT_EQ(r.Channel(8).Name, "");
}

TEST_F(AlarmEventRecordTest, HeaderWritesFollowTheirCodes)
{
    clsAlarmEvent r;
    r.setGasBaseInfo(1, 65535);
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 65535);
    // Code 1 takes 0 to 65535, and 65536 throws.
    EXPECT_THROW(r.setGasBaseInfo(1, 65536), VbError);
    r.setGasBaseInfo(8, "  SN 1  ");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "SN 1");
    // An empty user ID reads back as 16 dashes.
    r.setGasBaseInfo(6, "");
    EXPECT_EQ(r.GasBaseInfo(6).toString(), QString(16, '-'));
    r.setGasBaseInfo(10, "abc"); // not a number: kept
    EXPECT_EQ(r.GasBaseInfo(10).toInt(), 0);
    // A slash-separated date text is parsed into the start date.
    r.setGasBaseInfo(2, "2024/03/15 14:05:09");
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9)));
    r.setGasBaseInfo(3, 5); // no such code
    EXPECT_TRUE(r.GasBaseInfo(3).isNull());
}
