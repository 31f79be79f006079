/*
 * Builds interval trend tables with TrendTables::BuildInterval from a synthetic clsInterval and
 * checks them. A table of cases fills the log with samples and events, then checks row counts,
 * hidden range-change events, the date-limit flag and listed cells' text, colour and mark. Further
 * tests check column titles, hidden channel columns, alignment, and the row count up to which
 * coloured cells are marked.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "SyntheticInterval.h"
#include "common/ResourceTexts.h"
#include "common/modGasCommon.h"
#include "logs/interval/clsInterval.h"
#include "support/LocaleScope.h"
#include "view/TrendTables.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using TrendTables::BuildInterval;
using TrendTables::IntervalOptions;

// Background the built table gives the ALARM cells in these cases.
constexpr qint32 kRed = 0x0000FF;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

struct EventSpec
{
    int seconds;  // after the first sample
    qint16 channel;
    qint32 code;
    QString com;
};

// Colour defaults to 0 and marked to false, so a listed cell is also asserted to be plain unless
// these are given.
struct CellSpec
{
    int row;
    int col;
    QString text;
    qint32 colour = 0;
    bool marked = false;
};

struct IntervalCase
{
    const char* name;
    IntervalOptions options;
    int samples;
    QList<EventSpec> events;
    // One title row plus one row per sample and per listed event.
    int rows;               // title included
    int hidden;             // range-change events left out
    QList<CellSpec> cells;  // texts, colours and marks that must be so
    int lateSample = -1;    // this sample is timed in 2100
};

// Samples are 10 seconds apart from 8:00:00, so these are the first three sample times.
const QString kT0 = "5/6/2024 8:00:00 AM";
const QString kT10 = "5/6/2024 8:00:10 AM";
const QString kT20 = "5/6/2024 8:00:20 AM";

// Row counts trace as title plus samples plus listed events: three samples and one event give 5,
// and a hidden range change gives 4 with HiddenEvents 1. Moving sample 2 to 2100 leaves row 4
// blank and sets LimitReached.
const IntervalCase kCases[] = {
    {"a sample comes before an event of its time", {}, 3, {{10, 1, -10002, {}}}, 5, 0,
     {{1, 0, "1"}, {1, 1, kT0}, {1, 2, "1.0 ppm"}, {2, 1, kT10}, {3, 0, "3"}, {3, 1, kT10},
      {3, 3, "ALARM", kRed, true}, {3, 2, "-----"}, {4, 1, kT20}}},
    {"event only lists the events numbered from 1", {.EventOnly = true}, 3, {{10, 1, -10002, {}}}, 2, 0,
     {{1, 0, "1"}, {1, 1, kT10}, {1, 3, "ALARM", kRed, true}}},
    {"a range change alone is hidden", {}, 3, {{10, 0, -10131, {}}}, 4, 1, {{3, 1, kT20}}},
    {"debug mode lists a range change with its status text", {.DebugMode = true}, 3, {{10, 0, -10131, {}}}, 5, 0,
     {{3, 2, StatusText(-10131)}}},
    {"a range change beside an alarm is listed as dashes", {}, 3, {{10, 0, -10131, {}}, {10, 1, -10001, {}}}, 5, 0,
     {{3, 2, "-----"}, {3, 3, "WARNING", 0x0080FF, true}}},
    {"a station event shows its text", {}, 1, {{0, 0, -10140, "  ST-01   "}}, 3, 0, {{2, 2, "SID:ST-01"}}},
    {"a sample after 2099 ends the table", {}, 3, {{10, 1, -10002, {}}}, 5, 0,
     {{2, 1, kT10}, {3, 3, "ALARM", kRed, true}, {4, 0, ""}, {4, 1, ""}}, 2},
};

class TrendTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { LoadResStrings("en"); }

    void fill(int samples, const QList<EventSpec>& events, int lateSample = -1)
    {
        // Sample i holds i + 1, so the first sample row reads "1.0 ppm".
        fillSynthetic(log, samples, [](int i) { return float(i + 1); });
        if (lateSample >= 0)
            log.setDateTimes(lateSample, QDateTime(QDate(2100, 1, 1), QTime(0, 0)));
        const QDateTime start = VbDate::Make(QDate(2024, 5, 6), QTime(8, 0, 0));
        // Event times are given as offsets from the first sample's time.
        for (const EventSpec& e : events)
            log.AddEvents(e.channel, start.addSecs(e.seconds), e.code, start, e.com);
    }

    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    clsInterval log;
};

} // namespace

TEST_F(TrendTablesTest, IntervalTableCases)
{
    for (const IntervalCase& c : kCases) {
        SCOPED_TRACE(c.name);
        fill(c.samples, c.events, c.lateSample);
        const auto built = BuildInterval(log, c.options);
        const GridContent& t = built.Table;
        ASSERT_EQ(t.Rows(), c.rows);
        EXPECT_EQ(built.HiddenEvents, c.hidden);
        // LimitReached must be set exactly when a case moves a sample to 2100.
        EXPECT_EQ(built.LimitReached, c.lateSample >= 0);
        for (const CellSpec& s : c.cells) {
            EXPECT_EQ(t.TextMatrix(s.row, s.col), s.text) << s.row << "," << s.col;
            EXPECT_EQ(t.CellBackColor(s.row, s.col), s.colour) << s.row << "," << s.col;
            EXPECT_EQ(t.CellMarked(s.row, s.col), s.marked) << s.row << "," << s.col;
        }
    }
}

TEST_F(TrendTablesTest, IntervalTitlesHiddenColumnsAndAlignment)
{
    // Channel 7 is given a name, full scale and unit, and channel 5 a blank name, before building.
    fill(2, {});
    log.setGasListInfo(7, 0, QStringLiteral("G7"));
    log.setGasListInfo(7, 1, 100);
    log.setGasListInfo(7, 4, QStringLiteral("ppm"));
    log.setGasListInfo(5, 0, QString());
    auto t = BuildInterval(log, {}).Table;
    ASSERT_EQ(t.Cols(), 10);
    EXPECT_EQ(t.TextMatrix(0, 0), "No");
    EXPECT_EQ(t.TextMatrix(0, 1), "Date/Time");
    EXPECT_EQ(t.TextMatrix(0, 2), GasNameUnitOf(&log, 0));
    EXPECT_EQ(t.TextMatrix(0, 8), "Temperature");
    EXPECT_EQ(t.TextMatrix(0, 9), GasNameUnitOf(&log, 7));
    EXPECT_TRUE(t.ColHidden(9)) << "channel 7 needs the model switch";
    // Column 7 holds channel 5 and is hidden exactly when that channel's title is the placeholder
    // or blank.
    EXPECT_EQ(t.ColHidden(7), GasNameUnitOf(&log, 5) == "----(---)" || GasNameUnitOf(&log, 5).trimmed().isEmpty());
    // Only the Date/Time column is left-aligned; every other column is centred.
    for (int c = 0; c < t.Cols(); ++c)
        EXPECT_EQ(t.ColAlignment(c), c == 1 ? kLeft : kCentre) << c;
    EXPECT_TRUE(t.TitleCentred);

    // With ModelSwitch on, the channel 7 column shows.
    t = BuildInterval(log, {.ModelSwitch = true}).Table;
    EXPECT_FALSE(t.ColHidden(9));
    EXPECT_FALSE(t.ColHidden(2));
}

TEST_F(TrendTablesTest, ColouredCellsAreMarkedUpTo5400RowsOrWhenCondensed)
{
    struct Bound
    {
        int samples;
        bool condensed;
        bool marked;
    };
    for (const Bound b : {Bound{5398, false, true}, Bound{5399, false, false}, Bound{5399, true, true}}) {
        // One ALARM event at time 0 adds a row after the first sample, so the table has samples +
        // 2 rows, and its coloured cell is at row 2, column 3.
        fill(b.samples, {{0, 1, -10002, {}}});
        const auto t = BuildInterval(log, {.Condensed = b.condensed}).Table;
        ASSERT_EQ(t.Rows(), b.samples + 2);
        EXPECT_EQ(t.CellBackColor(2, 3), kRed);
        // 5398 samples give 5400 rows and the cell is marked; 5399 give 5401 and it is marked only
        // when Condensed.
        EXPECT_EQ(t.CellMarked(2, 3), b.marked) << b.samples << " condensed " << b.condensed;
    }
}
