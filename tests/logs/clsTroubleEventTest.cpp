/*
 * Checks that clsTroubleEvent decodes a single trouble-event page. SetHeaderA moves pos past the
 * header, the caller skips two more bytes, and SetData then reads the two-byte event at pos. The
 * header helper builds a log with the given number of channels, coded 0x02 upward.
 */
#include <gtest/gtest.h>

#include "common/modMain.h"
#include "logs/events/clsTroubleEvent.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"
#include "support/EventImageBuilder.h"

namespace {

IntervalPages::Log header(int channels)
{
    IntervalPages::Log log;
    log.SerialNo = "T-1";
    log.Channels.clear();
    for (int i = 0; i < channels; ++i) {
        IntervalPages::Channel c;
        c.Code = quint8(0x02 + i);
        log.Channels << c;
    }
    return log;
}

} // namespace

TEST(TroubleEventRecord, OneEventBehindTheHeader)
{
    resetMainGlobals();
    struct Case
    {
        int channels;
        quint8 gas, code;
        int eventAt;
        qint16 gasNo, events;
    };
    // Each channel adds 24 bytes before the event: 1 channel puts it at 94, 3 at 94 + 48 = 142, 6
    // at 94 + 120 = 214. The gas number is the gas byte less 0xB0 (0xBF gives 15, 0xFF gives 79),
    // and the event is -10000 less the code (0x20 gives -10032).
    const Case cases[] = {{3, 0xBF, 0x05, 142, 15, -10005},
                          {6, 0xB2, 0x20, 214, 2, -10032},
                          {1, 0xFF, 0xFF, 94, 79, -10255}};
    for (const Case& k : cases) {
        const QByteArray page = EventPages::TroublePage(header(k.channels), k.gas, k.code);
        clsTroubleEvent r;
        qint16 pos = 0;
        ASSERT_TRUE(r.SetHeaderA(page, pos));
        // The two bytes between the header and the event are stepped over by the caller, not by
        // SetHeaderA.
        pos = qint16(pos + 2);
        EXPECT_EQ(pos, k.eventAt);
        EXPECT_TRUE(r.SetData(page, pos));
        EXPECT_EQ(pos, k.eventAt + 2);
        EXPECT_EQ(r.DataCount(), 1);
        EXPECT_EQ(r.GasNo(0), k.gasNo);
        EXPECT_EQ(r.Events(0), k.events);
        // The event carries no time of its own and takes the header time.
        EXPECT_EQ(r.DateTimes(0), r.GasBaseInfo(2).toDateTime());
        // No alarm point changes.
        EXPECT_FLOAT_EQ(r.GasListInfo(0, 12).toFloat(), -10000.0f);
    }
}

TEST(TroubleEventRecord, AccessorsAndClearing)
{
    resetMainGlobals();
    clsTroubleEvent r;
    r.setDataCount(2000);
    // DataCount is capped at 1024.
    EXPECT_EQ(r.DataCount(), 1024);
    r.setDataCount(3);
    EXPECT_EQ(r.DataCount(), 3);
    // An index past the data gives the zero date from DateTimes, but roughly the current time from
    // Dates.
    EXPECT_EQ(r.DateTimes(5000), VbDate::Zero());
    EXPECT_LE(qAbs(r.Dates(5000).secsTo(QDateTime::currentDateTime())), 5);
    // Code 16 on a real channel gives a null value, while channel 8 lies out of range and gives an
    // invalid one.
    EXPECT_TRUE(r.GasListInfo(0, 16).isNull());
    EXPECT_FALSE(r.GasListInfo(8, 0).isValid());
    // Second-range fields are not reset for trouble events, AlarmH reads back.
    EXPECT_EQ(r.Channel(0).Desit_l, 0.0f);
    EXPECT_EQ(r.Channel(0).Unit_l, "");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 13).toFloat(), 0.0f);
    // Text is converted to a float on store.
    r.setGasListInfo(0, 13, "2.5");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 13).toFloat(), 2.5f);
    r.setGasListInfo(0, 19, 5.0); // no write for this code
    EXPECT_EQ(r.Channel(0).Full_l, 0.0f);
}

TEST(TroubleEventRecord, EventBeyondThePageFails)
{
    clsTroubleEvent r;
    // With pos at 255, a two-byte event would run past the end of the 256-byte page.
    const QByteArray page(256, '\xB1');
    qint16 pos = 255;
    EXPECT_THROW(r.SetData(page, pos), VbError);
    // A failed read adds no entry.
    EXPECT_EQ(r.DataCount(), 0);
}
