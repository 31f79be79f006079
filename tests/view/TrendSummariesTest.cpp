/*
 * Stores an interval trend log, a bar-hole log and an alarm log in a simulated device image and
 * downloads them into the database. Each is then reloaded into clsInterval or clsAlarm and
 * rendered by ShowIntervalSummary or ShowAlarmSummary into one FlexGrid. The fixture pins the
 * locale to US English and the resource strings to "en", so dates and labels compare as fixed
 * text. Checks cover cell texts, hidden rows and columns, shading, merged rows and alignment, and
 * tests edit stored heads or channel info between reloads to reach edge cases.
 */
#include "logs/AlarmLogFixture.h"

#include <QLocale>

#include "common/ResourceTexts.h"
#include "common/modHelpers.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/interval/clsInterval.h"
#include "platform/gui/FlexGrid.h"
#include "support/LocaleScope.h"
#include "platform/VbError.h"
#include "view/TrendSummaries.h"

#include <limits>

using namespace IntervalPages;

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Area address handed to RingWriter for the interval ring.
constexpr qint32 kArea = 0xA0000;
// Start of the interval log; the expected dates, such as 3/15/2021 2:05:09 PM, follow from it.
const QDateTime kStart(QDate(2021, 3, 15), QTime(14, 5, 9));

class TrendSummariesTest : public AlarmLogFixture
{
protected:
    // Base setup runs first, then the English table is loaded so labels match the expected rows.
    void SetUp() override
    {
        AlarmLogFixture::SetUp();
        LoadResStrings("en");
    }
    void TearDown() override
    {
        // English is reloaded so a test that switched to Japanese leaves no other test with that
        // table.
        LoadResStrings("en");
        AlarmLogFixture::TearDown();
    }

    // Finds the stored log by its Types column; each test stores one log of each type used (1, 2
    // and 9).
    qint32 seqOf(qint32 types)
    {
        Database db(gMain().DataBasePath);
        return db.OpenRecordset("SELECT SeqNo FROM Log_head WHERE Types = ?", {types}).Fields(0).toInt();
    }
    void reloadInterval(clsInterval& r, qint32 seq)
    {
        // Old data is cleared and the sequence number, model name and base date are set before
        // ReLoad reads the log.
        r.ClearDatas();
        r.setSeqNo(seq);
        r.setModelName("QV-4820");
        r.setBaseDate(VbDate::Zero());
        r.ReLoad();
    }
    // Same sequence as reloadInterval, without a base date.
    void reloadAlarm(clsAlarm& r, qint32 seq)
    {
        r.ClearDatas();
        r.setSeqNo(seq);
        r.setModelName("QV-4820");
        r.ReLoad();
    }

    QStringList row(int r)
    {
        QStringList texts;
        for (int c = 0; c < summary.Cols(); ++c)
            texts << summary.TextMatrix(r, c);
        return texts;
    }
    void expectRows(const QList<QStringList>& want)
    {
        // Asserting the row count first keeps the loop from indexing past either list.
        ASSERT_EQ(summary.Rows(), want.size());
        for (int r = 0; r < want.size(); ++r)
            EXPECT_EQ(row(r), want[r]) << "row " << r;
    }
    void expectHidden(const QList<int>& rows, const QList<int>& cols)
    {
        // A row or column must be hidden exactly when listed, so unlisted ones are checked to be
        // shown.
        for (int r = 0; r < summary.Rows(); ++r)
            EXPECT_EQ(summary.RowHidden(r), rows.contains(r)) << "row " << r;
        for (int c = 0; c < summary.Cols(); ++c)
            EXPECT_EQ(summary.ColHidden(c), cols.contains(c)) << "column " << c;
    }
    // Row 8 shaded from column 1; header centred, identity rows and `leftRows` left, channel cells
    // centred, the labels of the channel rows in the grid's own alignment; rows 0 to 7 merged.
    void expectLook(const QList<int>& leftRows)
    {
        for (int c = 0; c < summary.Cols(); ++c)
            EXPECT_EQ(summary.CellBackColor(8, c), c == 0 ? 0 : 0xE0E0E0) << c;
        for (int r = 0; r < summary.Rows(); ++r) {
            EXPECT_EQ(summary.MergeRow(r), r <= 7) << r;
            for (int c = 0; c < summary.Cols(); ++c) {
                // Row 0 is centred in every column; from row 8 on, channel cells are centred
                // unless their row is in leftRows, and column 0 stays left.
                const bool centred = r == 0 || (r >= 8 && c >= 1 && !leftRows.contains(r));
                EXPECT_EQ(summary.ShownAlignment(r, c), centred ? Centre : Left) << r << "," << c;
            }
        }
    }
    // Builds a merged row in which every value column repeats the same text.
    static QStringList repeated(const QString& label, const QString& value, int cols)
    {
        return QStringList{label} + QStringList(cols - 1, value);
    }
    // Pads a channel row with empty cells up to the grid's column count.
    static QStringList cells(const QString& label, const QStringList& values, int cols)
    {
        QStringList out = QStringList{label} + values;
        while (out.size() < cols)
            out << QString();
        return out;
    }

    // An interval trend log and a bar-hole log in the interval ring, an alarm trend log in the
    // alarm ring; downloaded and stored.
    void storeThreeLogs()
    {
        Log interval;
        // The first channel takes its defaults; the second is O2 with its point units.
        interval.Channels = {Channel{}, Channel{.Code = 0x03, .Name = "O2", .PointUnit = 0x41, .PointUnitL = 0x41}};
        // Warning 10.0, alarm 20.0, STEL 5.0, TWA 1.0 in the second range (above its full scale).
        interval.Alarms = {AlarmPoints{.Points = {0x0064, 0x00C8, 0xFFFF, 0x0032, 0x800A, 0xFFFF}}};
        // Summary statistics for the interval log; MaxDate and MinDate show as 2:05:29 PM and
        // 2:05:19 PM in the Max and Min Date/Time rows.
        Summary s;
        s.Avr = 0x0064;
        s.Max = 0x0190;
        s.Min = 0x0005;
        s.MaxDate = kStart.addSecs(20);
        s.MinDate = kStart.addSecs(10);
        // The bar-hole log copies the interval log's alarms but has its own number, one channel
        // and a start one day later.
        Log barHole = interval;
        barHole.LogNo = 2;
        barHole.Channels = {Channel{.Code = 0x42}};
        barHole.Start = kStart.addDays(1);
        RingWriter ring(image, kArea);
        // Three samples and one event, ending an hour after kStart; the Data Count row later shows
        // 4.
        WriteLog(ring, interval, {SampleRun(0x0064, 0, 3), Event(30, 0, 5)}, kStart.addSecs(3600), {s});
        WriteLog(ring, barHole, {SampleRun(0x0064, 0, 2)}, kStart.addDays(1).addSecs(60), {s});
        AlarmSectors::WriteSector(image, AlarmSectors::Sector(0), AlarmSectors::MakeLog(Alarm, 3));
        // The interval ring yields both interval-ring logs; the alarm ring yields one.
        ASSERT_EQ(IntervalLogFixture::download(), 2);
        ASSERT_EQ(download().size(), 1);
    }
    void updateHead(qint32 types, const QString& column, const QVariant& value)
    {
        Database db(gMain().DataBasePath);
        // The column name is spliced into the SQL text while the value and type are bound as
        // parameters.
        db.Execute(QStringLiteral("UPDATE Log_head SET %1 = ? WHERE Types = ?").arg(column), {value, types});
    }

    static constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
    static constexpr Qt::Alignment Centre = Qt::AlignCenter;

    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    // One grid is reused across summaries in a test, so each call must undo what the previous one
    // hid or shaded.
    FlexGrid summary;
    // ShowIntervalSummary resizes this grid: it starts at 4 columns and has 10 afterwards.
    FlexGrid browse;
    clsInterval interval;
    clsAlarm alarm;
};

TEST_F(TrendSummariesTest, BarHoleIntervalAndAlarmSummariesInTurnOnOneGrid)
{
    storeThreeLogs();
    browse.setCols(4);

    // Types 9 is the bar-hole log: it shows a single channel column and hides rows 9 and 14 to 18.
    reloadInterval(interval, seqOf(9));
    ShowIntervalSummary(summary, browse, interval, 9);
    const QString barHolePeriod = "3/16/2021 2:05:09 PM to 3/16/2021 2:06:09 PM";
    const QStringList dashes(5, "-----");
    const QStringList channelStats = {"10.0 %LEL", "40.0 %LEL", "3/15 2:05:29 PM", "0.5 %LEL", "3/15 2:05:19 PM"};
    const QStringList channelPoints = {"10.0 %LEL", "20.0 %LEL", "-----", "5.0 %LEL", "over"};
    const QStringList statLabels = {"Avg", "Max", "Max Date/Time", "Min", "Min Date/Time"};
    const QStringList pointLabels = {"Warning", "Alarm", "Alarm H", "STEL", "TWA"};
    QList<QStringList> want = {
        repeated("Property", "Value", 9),
        repeated("Name", "iv16140509_ABC123", 9),
        repeated("Sampling Date/Time", barHolePeriod, 9),
        repeated("Serial No.", "ABC123", 9),
        repeated("Station ID", QString(16, '-'), 9),
        repeated("User ID", QString(16, '-'), 9),
        repeated("-----", "-----", 9),
        repeated("Interval Time (sec)", "10", 9),
        cells("Gas(FullScale)", {"CH4(100.0%LEL)", "----(---)", "----(---)", "----(---)", "----(---)", "----(---)"}, 9),
    };
    for (int i = 0; i < 5; ++i)
        want << cells(statLabels[i], QStringList{channelStats[i]} + dashes, 9);
    for (int i = 0; i < 5; ++i)
        want << cells(pointLabels[i], QStringList{channelPoints[i]} + dashes, 9);
    expectRows(want);
    expectHidden({9, 14, 15, 16, 17, 18}, {2, 3, 4, 5, 6, 7, 8});
    expectLook({11, 13});
    EXPECT_EQ(browse.Cols(), 10);

    reloadInterval(interval, seqOf(1));
    ShowIntervalSummary(summary, browse, interval, 1);
    // Only the name, period, count row, O2 title and hiding differ from the bar-hole rendering.
    want[1] = repeated("Name", "iv15140509_ABC123", 9);
    want[2] = repeated("Sampling Date/Time", "3/15/2021 2:05:09 PM to 3/15/2021 3:05:09 PM", 9);
    want[6] = repeated("Data Count", "4", 9); // three samples and one event
    want[8][2] = "O2(100.0%)";
    expectRows(want);
    // Two channels are named, so columns 1 and 2 stay shown and no row is hidden.
    expectHidden({}, {3, 4, 5, 6, 7, 8});
    expectLook({11, 13});

    reloadAlarm(alarm, seqOf(2));
    ShowAlarmSummary(summary, alarm);
    const QString alarmName = "al05140709_ABC123";
    // The alarm summary has 8 columns and one fewer row than the interval one; its channel cells
    // come from the alarm log's three channels.
    expectRows({
        repeated("Property", "Value", 8),
        repeated("Name", alarmName, 8),
        repeated("Alarm Date/Time", "3/5/2016 2:07:09 PM", 8),
        repeated("Serial No.", "ABC123", 8),
        repeated("Station ID", QString(16, '-'), 8),
        repeated("User ID", QString(16, '-'), 8),
        repeated("Data Count", "720", 8),
        repeated("Interval Time (sec)", "5", 8),
        cells("Gas(FullScale)", {"CH4(100.0%LEL)", "O2(100.0%)", "H2S(100.0ppm)", "----(---)", "----(---)", "----(---)"}, 8),
        cells("Warning", {"10.0 %LEL", "10.0 %", "10.0 ppm", "-----", "-----", "-----"}, 8),
        cells("Alarm", {"20.0 %LEL", "20.0 %", "20.0 ppm", "-----", "-----", "-----"}, 8),
        cells("Alarm H", QStringList(6, "-----"), 8),
        cells("STEL", QStringList(6, "-----"), 8),
        cells("TWA", QStringList(6, "-----"), 8),
    });
    expectHidden({}, {4, 5, 6, 7});
    expectLook({});

    // A bar-hole summary after the alarm one hides its rows again.
    reloadInterval(interval, seqOf(9));
    ShowIntervalSummary(summary, browse, interval, 9);
    expectHidden({9, 14, 15, 16, 17, 18}, {2, 3, 4, 5, 6, 7, 8});
}

TEST_F(TrendSummariesTest, IntervalPeriodStatisticsAndSetPointEdges)
{
    storeThreeLogs();
    // A blank Last date together with the lunch-break flag makes the period read as the start
    // time, the lunch-break note and a trailing joiner.
    updateHead(1, "Dates", QDateTime(QDate(2021, 3, 15), QTime(0, 0)));
    updateHead(1, "Last", VbDate::EmptyDate());
    updateHead(1, "LunchBreak", 1);
    reloadInterval(interval, seqOf(1));
    // Channel 0: second-range maximum above its full scale, the average in the first range, a
    // warning below minus the lower limit.
    interval.setGasListInfo(0, 17, 64);
    interval.setGasListInfo(0, 6, 6.0);
    interval.setGasListInfo(0, 19, 5.0);
    interval.setGasListInfo(0, 21, 2);
    interval.setGasListInfo(0, 22, "vol%");
    interval.setGasListInfo(0, 26, 5.0);
    interval.setGasListInfo(0, 11, -6.0);
    // Channel 1 (O2): statistics without a maximum, enabled with its own points.
    interval.setGasListInfo(1, 5, 20.9);
    interval.setGasListInfo(1, 7, 18.0);
    interval.setGasListInfo(1, 10, true);
    interval.setGasListInfo(1, 11, 19.5);
    interval.setGasListInfo(1, 12, -10253.0);
    // Channel 2: disabled with statistics; a maximum of -10254 and a minimum without a date.
    interval.setGasListInfo(2, 0, "CO");
    interval.setGasListInfo(2, 1, 500.0);
    interval.setGasListInfo(2, 3, 0);
    interval.setGasListInfo(2, 4, "ppm");
    interval.setGasListInfo(2, 5, 12.0);
    interval.setGasListInfo(2, 6, -10254.0);
    interval.setGasListInfo(2, 7, 3.0);
    interval.setGasListInfo(2, 9, VbDate::EmptyDate());
    interval.setGasListInfo(2, 10, false);
    interval.setGasListInfo(2, 11, 50.0);
    // Channel 3: a blank name hides whatever it holds.
    interval.setGasListInfo(3, 0, "   ");
    interval.setGasListInfo(3, 6, 1.0);

    ShowIntervalSummary(summary, browse, interval, 1);
    const QString start = FormatDateTime(QDateTime(QDate(2021, 3, 15), QTime(0, 0)), "General Date");
    EXPECT_EQ(start, "3/15/2021 12:00:00 AM");
    EXPECT_EQ(summary.TextMatrix(2, 1), start + " (After Lunch break)  to ");
    // Row 2 is merged, so the last column repeats the same period text.
    EXPECT_EQ(summary.TextMatrix(2, 8), start + " (After Lunch break)  to ");
    const QList<QStringList> want = {
        cells("Gas(FullScale)", {"CH4(100.0%LEL)", "O2(100.0%)", "CO(500ppm)", "----(---)", "----(---)", "----(---)"}, 9),
        cells("Avg", {"10.0 %LEL", "-----", "12 ppm", "-----", "-----", "-----"}, 9),
        cells("Max", {"over", "-----", "-----", "", "-----", "-----"}, 9),
        cells("Max Date/Time", {"3/15 2:05:29 PM", "-----", "-----", "*****", "-----", "-----"}, 9),
        cells("Min", {"0.5 %LEL", "-----", "3 ppm", "-----", "-----", "-----"}, 9),
        cells("Min Date/Time", {"3/15 2:05:19 PM", "-----", "*****", "*****", "-----", "-----"}, 9),
        cells("Warning", {"-OVER", "19.5 %", "-----", "-----", "-----", "-----"}, 9),
        cells("Alarm", {"20.0 %LEL", "*****", "-----", "-----", "-----", "-----"}, 9),
    };
    for (int i = 0; i < want.size(); ++i)
        EXPECT_EQ(row(8 + i), want[i]) << "row " << 8 + i;
    // Channel 3 is named only by spaces, so its column 4 is hidden along with the unnamed ones.
    expectHidden({}, {4, 5, 6, 7, 8});
    expectLook({11, 13});

    // With the event count at the qint32 maximum the summary cannot form its count, so the call
    // must throw Overflow; reaching ADD_FAILURE means it returned normally.
    interval.setEventCount(std::numeric_limits<qint32>::max());
    try {
        ShowIntervalSummary(summary, browse, interval, 1);
        ADD_FAILURE() << "no overflow";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), VbError::Overflow);
    }
}

TEST_F(TrendSummariesTest, AlarmSetPointsByRangeAndChannelState)
{
    storeThreeLogs();
    reloadAlarm(alarm, seqOf(2));
    // Channel 0 is moved to the second range, the same edge the interval test uses.
    alarm.setGasListInfo(0, 17, 1);       // the warning in the second range
    alarm.setGasListInfo(0, 19, 5.0);
    alarm.setGasListInfo(0, 21, 2);
    alarm.setGasListInfo(0, 22, "vol%");
    alarm.setGasListInfo(0, 11, 6.0);
    alarm.setGasListInfo(0, 26, 5.0);
    alarm.setGasListInfo(0, 14, -6.0);    // below minus the lower limit
    alarm.setGasListInfo(0, 15, -10253.0);
    alarm.setGasListInfo(1, 10, false);   // named, not enabled
    alarm.setGasListInfo(2, 1, -10000.0); // no full scale
    alarm.setGasListInfo(2, 13, -10000.0);
    ShowAlarmSummary(summary, alarm);
    // The channel title still prints the -10000 full scale while that channel's set-point cells
    // stay empty.
    EXPECT_EQ(row(8), cells("Gas(FullScale)", {"CH4(100.0%LEL)", "O2(100.0%)", "H2S(-10000.0ppm)", "----(---)",
                                               "----(---)", "----(---)"}, 8));
    EXPECT_EQ(row(9), cells("Warning", {"over", "-----", "", "-----", "-----", "-----"}, 8));
    EXPECT_EQ(row(10), cells("Alarm", {"20.0 %LEL", "-----", "", "-----", "-----", "-----"}, 8));
    EXPECT_EQ(row(11), cells("Alarm H", {"-----", "-----", "-----", "-----", "-----", "-----"}, 8));
    EXPECT_EQ(row(12), cells("STEL", {"-OVER", "-----", "-----", "-----", "-----", "-----"}, 8));
    EXPECT_EQ(row(13), cells("TWA", {"*****", "-----", "-----", "-----", "-----", "-----"}, 8));
    expectHidden({}, {4, 5, 6, 7});

    // With every channel name blank, all channel columns hide, but the label column and rows stay.
    for (qint16 c = 0; c < 6; ++c)
        alarm.setGasListInfo(c, 0, "");
    ShowAlarmSummary(summary, alarm);
    expectHidden({}, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(summary.TextMatrix(13, 0), "TWA");
}

TEST_F(TrendSummariesTest, LabelsAndThePeriodJoinerComeFromTheLoadedTable)
{
    storeThreeLogs();
    // Labels and the period joiner follow the Japanese table, while dates keep the US format set
    // by LocaleScope.
    LoadResStrings("ja");
    reloadInterval(interval, seqOf(1));
    ShowIntervalSummary(summary, browse, interval, 1);
    QStringList labels;
    for (int r = 0; r < summary.Rows(); ++r)
        labels << summary.TextMatrix(r, 0);
    EXPECT_EQ(labels.join('|'), QString::fromUtf8("項目|名称|ｻﾝﾌﾟﾘﾝｸﾞ日時|ｼﾘｱﾙ番号|ｽﾃｰｼｮﾝID|ﾕｰｻﾞｰID|ﾃﾞｰﾀ数|ｲﾝﾀｰﾊﾞﾙ時間(秒)|"
                                                 "ｶﾞｽ(ﾌﾙｽｹｰﾙ)|平均|最大|最大値日時|最小|最小値日時|注意|警報|警報H|STEL|TWA"));
    EXPECT_EQ(summary.TextMatrix(0, 1), QString::fromUtf8("値"));
    EXPECT_EQ(summary.TextMatrix(2, 1), QString::fromUtf8("3/15/2021 2:05:09 PM ～ 3/15/2021 3:05:09 PM"));

    reloadAlarm(alarm, seqOf(2));
    ShowAlarmSummary(summary, alarm);
    // The alarm summary's date label and Alarm H row come from the same table.
    EXPECT_EQ(summary.TextMatrix(2, 0), QString::fromUtf8("警報日時"));
    EXPECT_EQ(summary.TextMatrix(11, 0), QString::fromUtf8("警報H"));
}

} // namespace

// The same logs in the trend detail window: six channel columns and no alarm H row in the interval
// summary, every column shown; the alarm summary hides only the channels titled "----(---)".
TEST_F(TrendSummariesTest, TheDetailWindowsPresetOfBothSummaries)
{
    // The same stored logs feed the detail preset.
    storeThreeLogs();
    reloadInterval(interval, seqOf(1));
    ShowIntervalSummary(summary, browse, interval, 1, SummaryPreset::Detail);
    // 18 rows and 7 columns: six channel columns and no Alarm H row, so the labels from row 9 run
    // Avg to TWA.
    ASSERT_EQ(summary.Rows(), 18);
    ASSERT_EQ(summary.Cols(), 7);
    EXPECT_EQ(row(0), repeated("Property", "Value", 7));
    EXPECT_EQ(row(6), repeated("Data Count", "4", 7));
    const QStringList labels = {"Avg", "Max", "Max Date/Time", "Min", "Min Date/Time", "Warning", "Alarm", "STEL", "TWA"};
    for (int i = 0; i < labels.size(); ++i)
        EXPECT_EQ(summary.TextMatrix(9 + i, 0), labels[i]);
    // TWA moves up one row in this preset and keeps the channel text it shows in the default
    // layout.
    EXPECT_EQ(summary.TextMatrix(17, 1), "over") << "the TWA row keeps its cells";
    expectHidden({}, {});
    expectLook({11, 13});

    reloadAlarm(alarm, seqOf(2));
    ShowAlarmSummary(summary, alarm, SummaryPreset::Detail);
    // The alarm detail keeps its 14 rows and Alarm H row, and of its columns hides only 4 to 6.
    ASSERT_EQ(summary.Rows(), 14);
    ASSERT_EQ(summary.Cols(), 8);
    EXPECT_EQ(summary.TextMatrix(11, 0), "Alarm H");
    expectHidden({}, {4, 5, 6});
    expectLook({});
}
