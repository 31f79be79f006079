/*
 * Exercises an interval record held in memory. It covers what a new record reads, how header and
 * gas-list writes convert or ignore input, and what ClearDatas keeps. It also covers how AddEvents
 * groups events into rows by time, the bounds on the sample and event rows, the time-ordered walk
 * through setgetOrder and getOrder, and the two time searches. withRows and walk build records
 * from second offsets and collect a whole walk, so the walk cases can be listed as data.
 */
#include <gtest/gtest.h>

#include "common/modMain.h"
#include "logs/interval/clsInterval.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

namespace {

QDateTime at(int h, int m, int s)
{
    return QDateTime(QDate(2021, 3, 15), QTime(h, m, s));
}

bool isNull(const QVariant& v)
{
    return v.isValid() && v.isNull();
}

// Runs the call and returns the number of the VbError it throws, or 0 when it throws none. Any
// other exception passes through.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const VbError& e) {
        return e.Number();
    }
    return 0;
}

TEST(clsInterval, NewRecordReadsItsClearedValues)
{
    // Reset around the test because DbPath reads back the path set in the shared globals.
    resetMainGlobals();
    gMain().DataBasePath = "/x/QV-4820.mdb";
    clsInterval r;
    EXPECT_EQ(r.GasBaseInfo(6).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(r.GasBaseInfo(17).toString(), "0");
    EXPECT_TRUE(isNull(r.GasBaseInfo(4)));
    EXPECT_TRUE(isNull(r.GasBaseInfo(18)));
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), -10000.0f);
    EXPECT_FALSE(r.GasListInfo(0, 10).toBool());
    // Gas row 8 is past the list and reads invalid.
    EXPECT_FALSE(r.GasListInfo(8, 0).isValid());
    EXPECT_TRUE(isNull(r.GasListInfo(0, 23)));
    EXPECT_EQ(r.GasListInfo(0, 8).toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(r.DataCount(), 0);
    EXPECT_EQ(r.DbPath(), "/x/QV-4820.mdb");
    r.setgetOrder(0);
    EXPECT_EQ(r.getOrder(), 0);
    resetMainGlobals();
}

TEST(clsInterval, HeaderWrites)
{
    clsInterval r;
    // Field 3 ignores writes and stays EmptyDate.
    r.setGasBaseInfo(3, QDateTime(QDate(2022, 1, 1), QTime(0, 0)));
    EXPECT_EQ(r.GasBaseInfo(3).toDateTime(), VbDate::EmptyDate());
    r.setGasBaseInfo(6, "  bob  ");
    EXPECT_EQ(r.GasBaseInfo(6).toString(), "bob");
    // An empty field 8 is stored as its 20-dash placeholder.
    r.setGasBaseInfo(8, "");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    r.setGasBaseInfo(10, "abc");
    EXPECT_EQ(r.GasBaseInfo(10).toInt(), 0);
    r.setGasBaseInfo(10, "30");
    EXPECT_EQ(r.GasBaseInfo(10).toInt(), 30);
    r.setGasBaseInfo(2, "2021/03/15 14:05:09");
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), at(14, 5, 9));
    EXPECT_EQ(errorOf([&] { r.setGasBaseInfo(1, 40000); }), VbError::Overflow);
    // Entry 18 takes numeric text, while other text raises TypeMismatch.
    r.setGasListInfo(0, 18, "12.5");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 18).toFloat(), 12.5f);
    EXPECT_EQ(errorOf([&] { r.setGasListInfo(0, 18, "x"); }), VbError::TypeMismatch);
    r.setGasListInfo(0, 1, "x"); // guarded: ignored
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), -10000.0f);
    // Gas row 9 is past the list, so the write is dropped without an error.
    r.setGasListInfo(9, 0, "ignored");
}

TEST(clsInterval, ClearDatasKeepsModelAndCounts)
{
    clsInterval r;
    r.setKey("655360 L");
    r.setSeqNo(4);
    r.setModelName("QV-4820");
    r.setValueCount(7);
    r.setError(true);
    // ModelName and ValueCount are kept, while Key and SeqNo are reset and Error goes back to
    // false.
    r.ClearDatas();
    EXPECT_EQ(r.Key(), "");
    EXPECT_EQ(r.SeqNo(), 0);
    EXPECT_EQ(r.ModelName(), "QV-4820");
    EXPECT_EQ(r.ValueCount(), 7);
    EXPECT_FALSE(r.Error());
}

TEST(clsInterval, EventsShareTheRowOfTheirTime)
{
    clsInterval r;
    const QDateTime t = at(10, 0, 30), base = at(10, 0, 0);
    // AddEvents returns the row it used. Channels 0 and 2 at one time share row 0, but a second
    // channel-0 event at that time needs row 1, whose other channels read -10000.
    EXPECT_EQ(r.AddEvents(0, t, -10005, base, ""), 0);
    EXPECT_EQ(r.AddEvents(2, t, -10006, base, ""), 0);
    EXPECT_EQ(r.AddEvents(0, t, -10007, base, ""), 1);
    EXPECT_EQ(r.EventCount(), 2);
    EXPECT_FLOAT_EQ(r.GasEvent(2, 0).toFloat(), -10006.0f);
    EXPECT_FLOAT_EQ(r.GasEvent(2, 1).toFloat(), -10000.0f);
    for (int c = 1; c < 8; ++c)
        EXPECT_FLOAT_EQ(r.GasEvent(qint16(c), 1).toFloat(), -10000.0f);
    // Channel 9 is out of range, so the call throws and adds no row.
    EXPECT_EQ(errorOf([&] { r.AddEvents(9, t, -10005, base, ""); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(r.EventCount(), 2);
}

TEST(clsInterval, EventRowsAreBounded)
{
    clsInterval r;
    const QDateTime base = at(0, 0, 0);
    // Each event at its own second fills one row up to MaxEventRows. The next new time is refused
    // and the count stays.
    for (int i = 0; i < clsInterval::MaxEventRows; ++i)
        r.AddEvents(0, base.addSecs(i), -10001, base, "");
    EXPECT_EQ(errorOf([&] { r.AddEvents(0, base.addSecs(-5), -10001, base, ""); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(r.EventCount(), clsInterval::MaxEventRows);
}

TEST(clsInterval, RowAccessorsOutsideTheRows)
{
    clsInterval r;
    r.AddValue(0, at(10, 0, 0), 1.5f);
    EXPECT_EQ(r.DataCount(), 1);
    // Past the rows, DateTimes reads Zero, GasValue and ComEvent read invalid and LoFlag reads 0.
    // Only a bad channel throws.
    EXPECT_EQ(r.DateTimes(1), VbDate::Zero());
    EXPECT_FALSE(r.GasValue(3, -1).isValid());
    EXPECT_FALSE(r.ComEvent(0).isValid());
    EXPECT_EQ(r.LoFlag(5), 0);
    EXPECT_EQ(errorOf([&] { r.GasValue(9, 0); }), VbError::SubscriptOutOfRange);
    // Row 3 does not exist, so the write is ignored.
    r.setGasValue(1, 3, 9.0); // outside: nothing
    EXPECT_FLOAT_EQ(r.GasValue(0, 0).toFloat(), 1.5f);
    EXPECT_FLOAT_EQ(r.GasValue(1, 0).toFloat(), -10000.0f);
    // A count of 54000 is refused and the old count stays, while 53999 is accepted.
    r.setDataCount(54000);
    EXPECT_EQ(r.DataCount(), 1);
    r.setDataCount(53999);
    EXPECT_EQ(r.DataCount(), 53999);
    r.setEventCount(100); // a plain count without rows behind it never reaches outside the rows
    EXPECT_FALSE(r.GasEvent(0, 50).isValid());
}

// Builds a record with samples and events at the given seconds after 10:00:00.
clsInterval withRows(const QList<int>& samples, const QList<int>& events)
{
    clsInterval r;
    for (int s : samples)
        r.AddValue(0, at(10, 0, 0).addSecs(s), 1.0f);
    // Events go to channels 0 to 7 in turn, so events at one second can share a row.
    for (int i = 0; i < events.size(); ++i)
        r.AddEvents(qint16(i % 8), at(10, 0, 0).addSecs(events[i]), -10001, at(10, 0, 0), "");
    return r;
}

// Starts the walk at the given position and collects getOrder results until it returns 0.
QList<int> walk(clsInterval& r, int start = 0)
{
    QList<int> out;
    r.setgetOrder(start);
    for (int v; (v = r.getOrder()) != 0;)
        out << v;
    return out;
}

TEST(clsInterval, TimeOrderedWalk)
{
    struct Case
    {
        QList<int> samples, events;
        QList<int> order;
    } cases[] = {
        {{0, 10}, {10}, {1, 2, -1}},
        {{0}, {-1}, {-1, 1}},
        {{}, {0, 5, 9}, {-1, -2, -3}},
        {{}, {}, {}},
    };
    // At the same second the sample comes before the event, an earlier event comes first, no rows
    // give an empty walk, and once finished getOrder stays at 0.
    for (const Case& c : cases) {
        clsInterval r = withRows(c.samples, c.events);
        EXPECT_EQ(walk(r), c.order);
        EXPECT_EQ(r.getOrder(), 0);
    }
    clsInterval r = withRows({0, 1, 2, 3, 4}, {0, 1, 2, 3, 4});
    // The full order would be 1, -1, 2, -2, and so on up to 5, -5. Starting at 3 skips the first
    // three samples and their events and resumes at sample 4.
    EXPECT_EQ(walk(r, 3), (QList<int>{4, -4, 5, -5}));
}

TEST(clsInterval, Searches)
{
    clsInterval r;
    r.AddValue(0, at(10, 0, 0), 1);
    r.AddValue(1, at(10, 0, 10), 1);
    r.AddValue(0, at(10, 0, 20), 1);
    r.setDateTimes(2, at(10, 0, 10)); // two rows share the earliest later time
    // With rows 1 and 2 both at 10:00:10 after the time change, the search from 10:00:00 answers
    // 2, and -1 is the answer when nothing qualifies.
    EXPECT_EQ(r.SerchDatas(at(10, 0, 0), 0), 2);
    EXPECT_EQ(r.SerchDatas(at(10, 0, 10), 0), -1);
    EXPECT_EQ(r.SerchDatas(at(9, 0, 0), 5), -1);

    r.AddEvents(0, at(10, 0, 10), -10001, at(10, 0, 0), "");
    EXPECT_EQ(r.SerchValue(at(10, 0, 0)), -1); // same second: the event first
    // Times far before and far after the rows both answer 0.
    EXPECT_EQ(r.SerchValue(QDateTime(QDate(1998, 1, 1), QTime(0, 0))), 0);
    EXPECT_EQ(r.SerchValue(QDateTime(QDate(2199, 1, 1), QTime(0, 0))), 0);
}

} // namespace
