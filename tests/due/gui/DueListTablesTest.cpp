/*
 * Checks DueListTables::Build against a fixed now of 2026-06-15 12:00. Each test writes rows
 * through LatestHistorySeed into a database created fresh in a temporary directory, then reads
 * them back with ReadLatestHistory. Layout 1 gives one row per instrument with its channel dates
 * and last download. Layout 0 keeps only the instruments it counts as due, and layout 2 gives
 * seven record rows per instrument under titles from the resource strings. Cell texts, row counts
 * and background colours are compared, with 0 meaning an uncoloured cell.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ctime>

#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "common/modSchema.h"
#include "due/DueDates.h"
#include "due/LatestHistoryRows.h"
#include "due/gui/DueListTables.h"
#include "platform/Database.h"
#include "support/LatestHistorySeed.h"

// The due lists built from a real data base file: which instruments each layout lists, the texts
// and the background of every cell, against a fixed "now".

namespace {

using namespace LatestHistorySeed;
using DueListTables::Build;

// The backgrounds the grids report through CellBackColor: red for an overdue channel, a date after
// now or an interval of 0 or less; orange inside the warning window; pink for an old last
// download.
constexpr qint32 kRed = kDueColorOverdue;
constexpr qint32 kOrange = kDueColorWarning;
constexpr qint32 kPink = DueListTables::kLastDownloadColor;

// A local date and time, so the time zone in effect decides the instant; hour and minute default
// to midnight.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

class DueListTablesTest : public ::testing::Test
{
protected:
    // English resource strings are loaded before any build because the layout 2 titles are
    // compared with GetResString texts. Ini settings are reset so LimitDays starts from its
    // default in every test.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        LoadResStrings("en");
        resetIniSettings();
        CreateDatabase(dir.filePath("QV-4820.mdb"));
        db.Open(dir.filePath("QV-4820.mdb"));
    }
    // Reset again so a LimitDays set by one test does not carry into the next.
    void TearDown() override { resetIniSettings(); }

    void insert(DueListKind kind, const Row& row) { Insert(db, kind, row); }
    // Every build goes through the database round trip and uses the fixed now, never the clock.
    GridContent build(DueListKind kind, int layout) { return Build(ReadLatestHistory(db, kind), kind, layout, now); }
    // A row written `minutesAgo` before now, so rows written later list first.
    Row written(int minutesAgo, const QString& serial)
    {
        Row r;
        r.SerialNo = serial;
        // 60 * 24 * 91 minutes, as the date layout test passes, puts the write date 91 days before
        // now.
        r.WriteDates = now.addSecs(-60 * minutesAgo);
        return r;
    }

    QTemporaryDir dir;
    Database db;
    // Fixed so every expected date and day count can be written against it.
    const QDateTime now = at(2026, 6, 15, 12, 0);
};

// Collects one row's texts over all columns, so a whole row, or a slice taken with mid, compares
// against a QStringList.
QStringList rowTexts(const GridContent& t, int row)
{
    QStringList texts;
    for (int c = 0; c < t.Cols(); ++c)
        texts << t.TextMatrix(row, c);
    return texts;
}

}  // namespace

// Readable lists in the failure messages.
static void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '"' << l.join("\", \"").toStdString() << '"';
}

// One instrument per case, its channel 1 holding the case's last date, the rest disabled; interval
// 30 days and a warning window of 7.
TEST_F(DueListTablesTest, DatesAroundTheWarningWindowAndTheDueInstant)
{
    // A 7-day warning window. The due instant is the last date plus Limit days, so the "due now"
    // case falls due exactly at now.
    gIniSettings().LimitDays = 7;
    // As the cases read: overdue, or a last date after now, is red with "Now". The due instant
    // itself is still orange with 0 days. A 1900 date, one before 2000 or no date shows no colour
    // and no due text. A disabled channel shows "-----" uncoloured, and an interval of 0 or less
    // is red at once.
    const struct {
        const char* what;
        QVariant last;
        int limit;
        bool enabled;
        qint32 color;      // layouts 0 and 1 channel cell, layout 2 due cell
        const char* due;   // layout 2 due text
    } cases[] = {
        {"overdue by a minute", now.addDays(-30).addSecs(-60), 30, true, kRed, "Now"},
        {"due now", now.addDays(-30), 30, true, kOrange, "Remaining 0 Day"},
        {"6.5 days left", now.addDays(-30).addSecs(6 * 86400 + 43200), 30, true, kOrange, "Remaining 6 Day"},
        {"7.5 days left", now.addDays(-30).addSecs(7 * 86400 + 43200), 30, true, 0, "Remaining 8 Day"},
        {"20 days left", now.addDays(-10), 30, true, 0, "Remaining 20 Day"},
        {"in the future", now.addSecs(60), 30, true, kRed, "Now"},
        {"never calibrated", at(1900, 1, 1), 30, true, 0, ""},
        {"before 2000", at(1999, 12, 31, 23, 59), 30, true, 0, ""},
        {"no date", QVariant(), 30, true, 0, ""},
        {"disabled and overdue", now.addDays(-100), 30, false, 0, "-----"},
        {"interval 0", now.addDays(-1), 0, true, kRed, "Now"},
        {"negative interval", now.addDays(-1), -5, true, kRed, "Now"},
    };
    const int n = int(std::size(cases));
    for (int i = 0; i < n; ++i) {
        // Case i is written i minutes ago, so it lists as instrument i + 1 in every layout.
        Row r = written(i, QStringLiteral("QV%1").arg(i));
        r.Limit = cases[i].limit;
        r.Gas[0] = Enabled("CH4", cases[i].last, "H00480", "H00500");
        r.Gas[0].Enable = cases[i].enabled;
        r.Gas[0].Point = 1;
        r.Gas[0].Unit = "%LEL";
        insert(DueListKind::Calibration, r);
    }
    // The same stored rows built three times, one grid per layout.
    const GridContent dates = build(DueListKind::Calibration, 1);
    const GridContent due = build(DueListKind::Calibration, 0);
    const GridContent records = build(DueListKind::Calibration, 2);
    // A title row plus one row per instrument: 13 rows for the 12 cases.
    ASSERT_EQ(dates.Rows(), n + 1);
    // Seven rows per instrument after the title, so instrument i starts at row 7 * i + 1: 85 rows
    // for 12 cases.
    ASSERT_EQ(records.Rows(), 7 * n + 1);
    int listed = 0;
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(cases[i].what);
        // A disabled channel shows "-----" in place of its date, whatever the date is.
        const QString date = cases[i].enabled ? GetDateText(cases[i].last.toDateTime()) : "-----";
        EXPECT_EQ(dates.TextMatrix(i + 1, 0), QString::number(i + 1));
        // Column 4 is channel 1's date cell, after the number, serial, user and station.
        EXPECT_EQ(dates.TextMatrix(i + 1, 4), date);
        EXPECT_EQ(dates.CellBackColor(i + 1, 4), cases[i].color);
        // Column 8 of an instrument's first record row holds its due text, coloured like the date
        // cell.
        EXPECT_EQ(records.TextMatrix(7 * i + 1, 8), cases[i].due);
        EXPECT_EQ(records.CellBackColor(7 * i + 1, 8), cases[i].color);
        // Layout 0 lists just the instruments whose channel 1 is coloured, in the same order, so a
        // running count of coloured cases gives the row.
        if (cases[i].color != 0) {
            ++listed;
            ASSERT_LT(listed, due.Rows());
            // Column 0 keeps the instrument's place in the whole table, not its row in layout 0.
            EXPECT_EQ(due.TextMatrix(listed, 0), QString::number(i + 1));
            EXPECT_EQ(due.CellBackColor(listed, 4), cases[i].color);
        }
    }
    // Nothing uncoloured is listed.
    EXPECT_EQ(due.Rows(), listed + 1);
}

// Calendar days at the same time of day: across the spring change of the clocks nothing moves.
TEST_F(DueListTablesTest, ADaylightSavingChangeMovesNoDueDate)
{
    const QByteArray oldTz = qgetenv("TZ");
    // Local times now follow Berlin time, so the spring clock change lies between the "before"
    // instant and the due time.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // A one-day window: 1.5 days before the due time is outside it and uncoloured, 30 minutes
    // before is inside it and orange.
    gIniSettings().LimitDays = 1;
    Row r = written(0, "QV1");
    r.WriteDates = at(2026, 3, 30, 10, 0);
    r.Limit = 3;
    r.Gas[0] = Enabled("CH4", at(2026, 3, 27, 12, 0), "H1", "H1");  // due 2026-03-30 12:00
    insert(DueListKind::Calibration, r);
    // Read once, then built with two different nows.
    const std::vector<LatestHistoryRow> rows = ReadLatestHistory(db, DueListKind::Calibration);
    // 1.5 calendar days before the due time (36 hours by the clock on the wall, 35 real ones).
    const GridContent before = Build(rows, DueListKind::Calibration, 2, at(2026, 3, 29, 0, 0));
    // Due at 12:00 local: at 11:30 the list still counts it as not overdue.
    const GridContent justBefore = Build(rows, DueListKind::Calibration, 2, at(2026, 3, 30, 11, 30));
    // qgetenv gives a null array when TZ was unset, so the variable is removed rather than set
    // empty. tzset runs again so later tests see the zone they started with.
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
    EXPECT_EQ(before.TextMatrix(1, 8), "Remaining 2 Day");
    EXPECT_EQ(before.CellBackColor(1, 8), 0);
    EXPECT_EQ(justBefore.TextMatrix(1, 8), "Remaining 0 Day");
    EXPECT_EQ(justBefore.CellBackColor(1, 8), kOrange);
}

TEST_F(DueListTablesTest, LayoutZeroKeepsTheNumbersOfTheWholeTable)
{
    // Five instruments in both tables. Channel 3's date is 200 days old only for the second and
    // fifth; the rest are 10 days old.
    for (int i = 1; i <= 5; ++i) {
        Row r = written(i, QStringLiteral("QV%1").arg(i));
        const bool due = i == 2 || i == 5;
        r.Gas[2] = Enabled("H2S", due ? now.addDays(-200) : now.addDays(-10));
        insert(DueListKind::Calibration, r);
        insert(DueListKind::BumpTest, r);
    }
    for (DueListKind kind : {DueListKind::Calibration, DueListKind::BumpTest}) {
        const GridContent t = build(kind, 0);
        // Only those two remain, still in 12 columns, and their numbers 2 and 5 come from the full
        // five-instrument order.
        ASSERT_EQ(t.Rows(), 3);
        EXPECT_EQ(t.Cols(), 12);
        EXPECT_EQ(rowTexts(t, 1).mid(0, 2), (QStringList{"2", "QV2"}));
        EXPECT_EQ(rowTexts(t, 2).mid(0, 2), (QStringList{"5", "QV5"}));
    }
}

TEST_F(DueListTablesTest, DateLayoutCellsAndTitles)
{
    // A 30-day window makes the O2 channel with 20 days left orange. It also turns the older
    // instrument's last download, exactly 91 days back, pink.
    gIniSettings().LimitDays = 30;
    // The newest instrument has four channels; the older one a different set, listed under the
    // newest one's names all the same.
    Row newest = written(0, "QV0000001");
    // A blank user id shows as 16 dashes like a Null one, while the station id loses its trailing
    // blank.
    newest.UserID = "  ";
    newest.StationID = "ST 1 ";
    newest.Gas[0] = Enabled("CH4", now.addDays(-181));        // overdue
    newest.Gas[1] = Enabled("O2", now.addDays(-160));         // 20 days left: orange
    newest.Gas[2] = Enabled("H2S", now.addDays(-100));        // 80 days left
    newest.Gas[3] = Enabled("CO", now.addDays(-300));
    newest.Gas[3].Enable = false;                             // disabled: no colour
    newest.Gas[5] = Enabled("CO2", at(1900, 1, 1));           // never calibrated
    newest.Gas[6] = Enabled("SO2", now.addDays(1));           // a future date
    insert(DueListKind::Calibration, newest);
    Row older = written(60 * 24 * 91, "QV0000002");           // downloaded 91 days ago: pink with the window
    older.UserID = QVariant();
    older.StationID = QVariant();
    older.Gas[0] = Enabled("HCN", now.addDays(-10));
    older.Gas[4] = Enabled("NH3", now.addDays(-170));
    insert(DueListKind::Calibration, older);

    // Channel titles come from the newest instrument alone. Its empty fifth slot gives an empty
    // title, and the older instrument's HCN and NH3 dates sit under CH4 and that empty title.
    const GridContent t = build(DueListKind::Calibration, 1);
    ASSERT_EQ(t.Rows(), 3);
    EXPECT_EQ(rowTexts(t, 0), (QStringList{"No.", "SerialNo", "UserID", "StationID", "CH4", "O2", "H2S", "CO", "",
                                          "CO2", "SO2", "Last Download"}));
    const QString none(16, u'-');
    // The 1900 date leaves the CO2 cell empty, the disabled CO and the empty slot show "-----",
    // and the last download is the write date, here now.
    EXPECT_EQ(rowTexts(t, 1),
              (QStringList{"1", "QV0000001", none, "ST 1", GetDateText(now.addDays(-181)), GetDateText(now.addDays(-160)),
                           GetDateText(now.addDays(-100)), "-----", "-----", "", GetDateText(now.addDays(1)),
                           GetDateText(now)}));
    EXPECT_EQ(rowTexts(t, 2),
              (QStringList{"2", "QV0000002", none, none, GetDateText(now.addDays(-10)), "-----", "-----", "-----",
                           GetDateText(now.addDays(-170)), "-----", "-----", GetDateText(now.addDays(-91))}));
    // An ordered list, row by row then by column: the overdue CH4, the orange O2, the future SO2,
    // then the older instrument's NH3 with 10 days left and its last download.
    const QVector<QPair<int, int>> coloured{{1, 4}, {1, 5}, {1, 10}, {2, 8}, {2, 11}};
    EXPECT_EQ(t.ColouredCells(), coloured);
    EXPECT_EQ(t.CellBackColor(1, 4), kRed);
    EXPECT_EQ(t.CellBackColor(1, 5), kOrange);
    EXPECT_EQ(t.CellBackColor(1, 10), kRed);
    EXPECT_EQ(t.CellBackColor(2, 8), kOrange);
    EXPECT_EQ(t.CellBackColor(2, 11), kPink);
}

TEST_F(DueListTablesTest, LastDownloadMarkAtNinetyOneDays)
{
    // Pink once the write date lies more than 91 days back, less the warning window: 85 days with
    // a 7-day window passes the 84-day mark. A write date after now is pink too; one before 2000
    // never is.
    const struct { const char* what; QDateTime written; qint16 window; bool pink; } cases[] = {
        {"91 days ago to the minute", now.addDays(-91), 0, false},
        {"one minute later", now.addDays(-91).addSecs(-60), 0, true},
        {"inside the warning window", now.addDays(-85), 7, true},
        {"in the future", now.addSecs(60), 0, true},
        {"before 2000", at(1999, 1, 1), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so the single instrument is always row 1; column 11 is Last Download.
        db.Execute("Delete From cLatestHist");
        gIniSettings().LimitDays = c.window;
        Row r = written(0, "QV1");
        r.WriteDates = c.written;
        insert(DueListKind::Calibration, r);
        const GridContent t = build(DueListKind::Calibration, 1);
        EXPECT_EQ(t.CellBackColor(1, 11), c.pink ? kPink : 0);
    }
}

TEST_F(DueListTablesTest, RecordLayoutOfTheCalibrationList)
{
    Row r = written(0, "QV0000001");
    r.Gas[0] = Enabled("CH4", now.addDays(-200), "H00480", "H00500");  // main range, 1 place
    r.Gas[0].Point = 1;
    r.Gas[0].Unit = "%LEL";
    r.Gas[0].LifeWarning = 1;
    r.Gas[1] = Enabled("O2", now.addDays(-10), "L12", "h0250");         // second range both times
    r.Gas[1].Point = 1;
    r.Gas[1].Unit = "%";
    r.Gas[1].Point_l = 0;
    r.Gas[1].Unit_l = "ppm";
    r.Gas[2] = Enabled("H2S", now.addDays(-10), "H********", "");
    r.Gas[3] = Enabled("CO", now.addDays(-10), "H", "Habc");
    r.Gas[4].LifeWarning = 1;                                           // an empty, disabled slot
    r.Gas[5] = Enabled("NO2", QVariant(), " H 12 ", "H 7");
    r.Gas[6] = Enabled("SO2", now.addDays(-10));
    r.Gas[6].Enable = false;
    r.Gas[6].LifeWarning = 2;
    insert(DueListKind::Calibration, r);
    insert(DueListKind::Calibration, written(5, "QV0000002"));

    const GridContent t = build(DueListKind::Calibration, 2);
    // Nine columns and 15 rows: the title plus seven rows for each of the two instruments.
    ASSERT_EQ(t.Cols(), 9);
    ASSERT_EQ(t.Rows(), 15);
    EXPECT_EQ(rowTexts(t, 0), GetResString(5662).split('|'));
    const QString left = "Remaining 170 Day";
    // "CH4 !" marks LifeWarning 1. A value is read after its range letter with that range's
    // decimals and unit, so "H00480" at 1 place gives 48.0 %LEL. The overdue channel's due cell
    // reads "Now".
    EXPECT_EQ(rowTexts(t, 1), (QStringList{"1", "QV0000001", "USER", "STATION", "CH4 !", "48.0 %LEL", "50.0 %LEL",
                                          "50.0 %LEL", "Now"}));
    // Lowercase "h" does not pick the main range: "h0250" is read like "L12", with the second
    // range's 0 places and ppm.
    EXPECT_EQ(rowTexts(t, 2), (QStringList{"", "", "", "", "O2", "12 ppm", "250 ppm", "250 ppm", left}));
    // A text that is no number after the letter shows as it is, without a unit; an empty setting
    // and a bare "H" stay empty.
    EXPECT_EQ(rowTexts(t, 3), (QStringList{"", "", "", "", "H2S", "********", "", "", left}));
    EXPECT_EQ(rowTexts(t, 4), (QStringList{"", "", "", "", "CO", "", "abc", "abc", left}));
    // The empty, disabled slot still shows the " !" of LifeWarning 1 after its empty name, and
    // dashes in every value and due cell.
    EXPECT_EQ(rowTexts(t, 5), (QStringList{"", "", "", "", " !", "-----", "-----", "-----", "-----"}));
    // A blank before the letter: the count " 12" is not a number; "H 7" is, in the main range.
    EXPECT_EQ(rowTexts(t, 6), (QStringList{"", "", "", "", "NO2", "H 12", "7 ppm", "7 ppm", ""}));
    // A disabled channel shows dashes and no mark, though its LifeWarning is 2.
    EXPECT_EQ(rowTexts(t, 7), (QStringList{"", "", "", "", "SO2", "-----", "-----", "-----", "-----"}));
    // The second instrument starts at row 8, its first slot unnamed.
    EXPECT_EQ(rowTexts(t, 8).mid(0, 5), (QStringList{"2", "QV0000002", "USER", "STATION", ""}));
    // Only the overdue CH4 due cell is coloured; NO2's missing date gives an empty due text and no
    // colour.
    EXPECT_EQ(t.ColouredCells(), (QVector<QPair<int, int>>{{1, 8}}));
}

TEST_F(DueListTablesTest, BumpTestListDiffersWhereItSays)
{
    // No warning window, so only overdue channels and dates after now are coloured.
    gIniSettings().LimitDays = 0;
    // Only channel 7 due: not in layout 0, coloured in layout 1.
    Row seventh = written(0, "QV7");
    seventh.Gas[6] = Enabled("SO2", now.addDays(-200), "H0050", "H0050");
    insert(DueListKind::BumpTest, seventh);
    // Listed for channel 1; its channel 7 is coloured by the same rule.
    Row both = written(1, "QV1");
    both.Gas[0] = Enabled("CH4", now.addDays(-200), "L1250", "H0050");
    both.Gas[0].Point_l = 2;
    both.Gas[0].Unit_l = "%";
    both.Gas[0].LifeWarning = 1;  // not read for bump tests
    both.Gas[6] = Enabled("SO2", now.addDays(1));
    insert(DueListKind::BumpTest, both);

    const GridContent due = build(DueListKind::BumpTest, 0);
    // Layout 0 lists bump tests by channel 1 alone. QV7, due only on channel 7, is left out, while
    // the listed QV1 shows its channel 7, dated after now, red in column 10.
    ASSERT_EQ(due.Rows(), 2);
    EXPECT_EQ(due.TextMatrix(1, 1), "QV1");
    EXPECT_EQ(due.CellBackColor(1, 10), kRed);
    const GridContent dates = build(DueListKind::BumpTest, 1);
    // In layout 1 QV7 is row 1, and its overdue channel 7 is red all the same.
    EXPECT_EQ(dates.CellBackColor(1, 10), kRed);
    EXPECT_EQ(dates.TextMatrix(1, 10), GetDateText(now.addDays(-200)));

    const GridContent records = build(DueListKind::BumpTest, 2);
    // Eight columns: the bump records have one value column fewer than the calibration records, so
    // the due text sits in column 7.
    ASSERT_EQ(records.Cols(), 8);
    EXPECT_EQ(rowTexts(records, 0), GetResString(5687).split('|'));
    EXPECT_EQ(rowTexts(records, 7), (QStringList{"", "", "", "", "SO2", "50 ppm", "50 ppm", "Now"}));
    // No " !" after CH4, and "L1250" with Point_l 2 reads 12.50 %.
    EXPECT_EQ(rowTexts(records, 8), (QStringList{"2", "QV1", "USER", "STATION", "CH4", "12.50 %", "50 ppm", "Now"}));
    EXPECT_EQ(rowTexts(records, 9), (QStringList{"", "", "", "", "", "-----", "-----", "-----"}));
    // QV7's channel 7, QV1's overdue channel 1 and QV1's channel 7 on row 14 are coloured.
    EXPECT_EQ(records.ColouredCells(), (QVector<QPair<int, int>>{{7, 7}, {8, 7}, {14, 7}}));
}

TEST_F(DueListTablesTest, AnEmptyTable)
{
    for (DueListKind kind : {DueListKind::Calibration, DueListKind::BumpTest}) {
        for (int layout : {0, 1}) {
            const GridContent t = build(kind, layout);
            // With no rows, layouts 0 and 1 keep 12 columns under a title row of empty cells,
            // while layout 2 still shows its resource titles.
            EXPECT_EQ(t.Rows(), 1);
            ASSERT_EQ(t.Cols(), 12);
            EXPECT_EQ(rowTexts(t, 0), QStringList(12, QString()));
        }
    }
    EXPECT_EQ(rowTexts(build(DueListKind::Calibration, 2), 0), GetResString(5662).split('|'));
    const GridContent bump = build(DueListKind::BumpTest, 2);
    EXPECT_EQ(bump.Rows(), 1);
    EXPECT_EQ(rowTexts(bump, 0), GetResString(5687).split('|'));
}

// A row of Nulls lists with placeholders and empty cells.
TEST_F(DueListTablesTest, ARowOfNulls)
{
    // Only SeqNo is set, so every other column of both rows is Null.
    db.Execute("Insert Into cLatestHist (SeqNo) Values (1)");
    db.Execute("Insert Into cLatestBumpHist (SeqNo) Values (1)");
    for (DueListKind kind : {DueListKind::Calibration, DueListKind::BumpTest}) {
        const GridContent dates = build(kind, 1);
        ASSERT_EQ(dates.Rows(), 2);
        EXPECT_EQ(rowTexts(dates, 0).mid(4, 7), QStringList(7, QString()));
        // A Null serial shows as 20 dashes, Null ids as 16, every channel as "-----" and the last
        // download as empty.
        EXPECT_EQ(rowTexts(dates, 1), (QStringList{"1", QString(20, u'-'), QString(16, u'-'), QString(16, u'-'), "-----",
                                                  "-----", "-----", "-----", "-----", "-----", "-----", ""}));
        EXPECT_TRUE(dates.ColouredCells().isEmpty());
        // Layout 0 lists nothing.
        EXPECT_EQ(build(kind, 0).Rows(), 1);
        const GridContent records = build(kind, 2);
        // Layout 2 still gives the instrument its seven record rows, with empty gas names.
        EXPECT_EQ(records.Rows(), 8);
        EXPECT_EQ(records.TextMatrix(2, 4), "");
        EXPECT_TRUE(records.ColouredCells().isEmpty());
    }
}

// Gas names are titles as they are, whatever characters they hold.
TEST_F(DueListTablesTest, GasNamesWithSeparatorsStayOneTitle)
{
    Row r = written(0, "QV1");
    r.Gas[0] = Enabled("A|B", now);
    r.Gas[1] = Enabled("~1", now);
    insert(DueListKind::Calibration, r);
    const GridContent t = build(DueListKind::Calibration, 1);
    ASSERT_EQ(t.Cols(), 12);
    // Layout 2 splits its resource titles on '|', but a gas name used as a layout 1 title is not
    // split: "A|B" stays one title, and 12 columns remain.
    EXPECT_EQ(t.TextMatrix(0, 4), "A|B");
    EXPECT_EQ(t.TextMatrix(0, 5), "~1");
    EXPECT_EQ(t.TextMatrix(0, 11), "Last Download");
}
