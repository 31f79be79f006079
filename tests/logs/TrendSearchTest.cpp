/*
 * Checks TrendSearch::FindAlarmTrend on a new data base file. Among Log_head rows of type 2 with
 * the same serial number and model, it returns the SeqNo whose Dates lies nearest the event within
 * [event + from, event + to], or -1 when there is none. The opened log's own SeqNo is skipped and
 * ties go to the earlier row. The cases show that no row 600 s or more away is found, even with a
 * wider window. Values are bound, so apostrophes match as data, and a missing table throws
 * DbError.
 */
#include <QDateTime>
#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "logs/TrendSearch.h"
#include "platform/Database.h"
#include "platform/DbError.h"
#include "support/NewDatabaseTest.h"

// The alarm trend search around an event, on a real data base file.

namespace {

const QDateTime kEvent(QDate(2024, 3, 15), QTime(14, 5, 9));
// SeqNo of the log being viewed; the search must never return it.
constexpr qint32 kOwn = 1;

struct Row
{
    qint32 SeqNo;
    qint64 Offset;  // seconds from the event
    // 2 is the alarm trend type, and the defaults match the serial number and model being
    // searched.
    qint32 Types = 2;
    const char* SerialNo = "SN-1";
    const char* Model = "QV-4820";
};

struct Case
{
    const char* name;
    std::vector<Row> rows;
    qint32 expected;
    // Default window: 30 s before to 45 s after the event.
    qint16 from = -30;
    qint16 to = 45;
};

// For example, rows at -10 and +10 are equally near, so the earlier one, SeqNo 3 at -10, is
// expected.
const Case kCases[] = {
    {"the window's first second is in", {{2, -30}}, 2},
    {"the window's last second is in", {{2, 45}}, 2},
    {"a second before the window is out", {{2, -31}}, -1},
    {"a second after the window is out", {{2, 46}}, -1},
    {"the nearest of several wins", {{2, -20}, {3, 5}, {4, 30}}, 3},
    {"at the same distance the earlier wins", {{2, 10}, {3, -10}}, 3},
    {"the opened log itself is never found", {{kOwn, 0}, {3, 40}}, 3},
    {"only alarm trends count", {{2, 0, 1}, {3, 0, 3}}, -1},
    {"another serial number is not searched", {{2, 0, 2, "SN-2"}}, -1},
    {"another model is not searched", {{2, 0, 2, "SN-1", "QV-4821"}}, -1},
    {"nothing stored finds nothing", {}, -1},
    {"a wider window still stops short of 600 s", {{2, -600}, {3, 700}}, -1, -900, 900},
    {"just inside 600 s with a wider window", {{2, -599}, {3, 650}}, 2, -900, 900},
    {"an apostrophe in the serial number is data", {{2, 0, 2, "SN' OR ''='"}}, -1},
};

class TrendSearchCase : public NewDatabaseTest, public ::testing::WithParamInterface<Case>
{
};

TEST_P(TrendSearchCase, FindsTheNearestAlarmTrendInTheWindow)
{
    const Case& c = GetParam();
    Database db(gMain().DataBasePath);
    // Each row is dated at the event plus its offset.
    for (const Row& r : c.rows)
        db.Execute("INSERT INTO Log_head (SeqNo, Model, SerialNo, Types, Dates) VALUES (?, ?, ?, ?, ?)",
                   {r.SeqNo, QString::fromUtf8(r.Model), QString::fromUtf8(r.SerialNo), r.Types,
                    kEvent.addSecs(r.Offset)});
    EXPECT_EQ(TrendSearch::FindAlarmTrend(db, kOwn, "SN-1", kEvent, "QV-4820", c.from, c.to), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrendSearchCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Test names keep only letters and digits, so every other character
                             // of the case text is dropped.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

class TrendSearchTest : public NewDatabaseTest
{
};

TEST_F(TrendSearchTest, SerialNumberAndModelWithApostrophesAreMatchedAsData)
{
    Database db(gMain().DataBasePath);
    db.Execute("INSERT INTO Log_head (SeqNo, Model, SerialNo, Types, Dates) VALUES (?, ?, ?, ?, ?)",
               {7, "QV'4820", "O'Hara", 2, kEvent.addSecs(3)});
    EXPECT_EQ(TrendSearch::FindAlarmTrend(db, kOwn, "O'Hara", kEvent, "QV'4820", -30, 45), 7);
}

TEST_F(TrendSearchTest, AnEventWithoutATimeFindsNothing)
{
    Database db(gMain().DataBasePath);
    db.Execute("INSERT INTO Log_head (SeqNo, Model, SerialNo, Types, Dates) VALUES (?, ?, ?, ?, ?)",
               {7, "QV-4820", "SN-1", 2, kEvent});
    // A null event time finds nothing, even though a matching row sits at the event.
    EXPECT_EQ(TrendSearch::FindAlarmTrend(db, kOwn, "SN-1", QDateTime(), "QV-4820", -30, 45), -1);
}

TEST_F(TrendSearchTest, AMissingTableIsAnError)
{
    Database db(gMain().DataBasePath);
    db.Execute("DROP TABLE Log_head");
    // Data base errors are thrown as DbError rather than turned into -1.
    EXPECT_THROW(TrendSearch::FindAlarmTrend(db, kOwn, "SN-1", kEvent, "QV-4820", -30, 45), DbError);
}

} // namespace
