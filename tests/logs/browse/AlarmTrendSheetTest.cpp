/*
 * Checks the property sheet for an alarm trend log: a 15 by 7 grid built from the Log_head row and
 * record 361 of the log's trend file. The fixture writes the head row's count, interval and
 * fifteen columns for each of six channels. It writes the trend file with the trend file writer so
 * that record 361 carries the alarm time. Each test clicks the log, then compares every row's
 * text, the hidden channel columns and the finished look. Cases cover decimals, ranges, values
 * past full scale, sentinel values, Null columns, a short file and a deleted head row.
 */
#include "logs/browse/PropertySheetFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/modTrendFile.h"
#include "logs/TrendFileWriter.h"

namespace {

// The gas columns of one channel of an alarm trend head row; an invalid value stores Null.
struct GasColumns
{
    QVariant Name = QStringLiteral("CH");
    QVariant Unit = QStringLiteral("%LEL");
    QVariant Full = 100.0;
    // Decimals for the first range: 1 gives "10.0 %LEL". The title shows full scale with this many
    // decimals, while set points fall back to whole numbers past 3, as channel 4 below shows.
    QVariant Point = 1;
    QVariant UnitL = QStringLiteral("vol%");
    QVariant FullL = 5.0;
    QVariant PointL = 2;
    QVariant Enable = 1;
    QVariant LowerLimit = 0.0;
    QVariant LoFlag = 0;
    QVariant Warning = 10.0, Alarm = 20.0, AlarmH = 30.0, Stel = 40.0, Twa = 50.0;
};

// A channel not in use: Enable is 0 and every other column is Null.
const GasColumns kNotInUse{.Name = QVariant(), .Unit = QVariant(), .Full = QVariant(), .Point = QVariant(),
                           .UnitL = QVariant(), .FullL = QVariant(), .PointL = QVariant(), .Enable = 0,
                           .LowerLimit = QVariant(), .LoFlag = QVariant(), .Warning = QVariant(),
                           .Alarm = QVariant(), .AlarmH = QVariant(), .Stel = QVariant(), .Twa = QVariant()};

class AlarmTrendSheetTest : public PropertySheetFixture
{
protected:
    // A stored alarm trend log; channels past the list are not in use. "CH" names a channel CH<n>.
    qint32 addAlarmLog(const QList<GasColumns>& gases, const BrowseTestDb::Log& identity = {},
                       const QVariant& dcount = 720, const QVariant& interval = 5)
    {
        BrowseTestDb::Log log = identity;
        log.Types = 2;
        // Types is set to 2, whatever the identity says, so the row is an alarm trend.
        const qint32 seq = t.addLog(log);
        const auto set = [&](const QString& column, const QVariant& value) {
            // The column name goes into the SQL text and the value is bound, so a Null QVariant
            // stores Null.
            t.db().Execute(QStringLiteral("UPDATE Log_head SET %1 = ? WHERE SeqNo = ?").arg(column), {value, seq});
        };
        set("Dcount", dcount);
        set("Interval", interval);
        for (int n = 1; n <= 6; ++n) {
            // Channels past the given list are written as not in use, so the columns of all six
            // channels are always set.
            GasColumns g = n <= gases.size() ? gases[n - 1] : kNotInUse;
            // The default name "CH" becomes CH1 to CH6 by channel.
            if (g.Name.toString() == u"CH")
                g.Name = QStringLiteral("CH%1").arg(n);
            const auto put = [&](const char* field, const QVariant& v) {
                set(QStringLiteral("Gas%1%2").arg(n).arg(QLatin1String(field)), v);
            };
            put("Name", g.Name);
            put("Unit", g.Unit);
            put("Full", g.Full);
            put("Point", g.Point);
            put("Unit_l", g.UnitL);
            put("Full_l", g.FullL);
            put("Point_l", g.PointL);
            put("Enable", g.Enable);
            put("LowerLimit", g.LowerLimit);
            put("LoFlag", g.LoFlag);
            put("Warning", g.Warning);
            put("Alarm", g.Alarm);
            put("AlarmH", g.AlarmH);
            put("STEL", g.Stel);
            put("TWA", g.Twa);
        }
        return seq;
    }

    // The log's trend file by the trend-file writer: `records` records, record 361 holding `moment`
    // with the range bits `ranges`.
    void writeTrend(const BrowseTestDb::Log& log, int records, const std::array<float, 6>& moment = {},
                    quint16 ranges = 0)
    {
        // The file's path is built from the head row's FolderID and Names.
        const QString path = TrendFilePath(log.FolderID.toString(), log.Names);
        QDir().mkpath(QFileInfo(path).absolutePath());
        TrendFileWriter w;
        w.Open(path);
        for (int r = 1; r <= records; ++r)
            for (qint16 g = 1; g <= 6; ++g) {
                const bool alarm = r == 361;
                // Bit g-1 of `ranges` marks channel g's reading at record 361 as second range;
                // 0x0008 gives channel 4 only.
                const qint16 bits = alarm && (ranges & (1u << (g - 1))) ? qint16(1 << (g - 1)) : qint16(0);
                // Record r is dated 5 × (r - 361) s from the alarm, so record 361 carries Dates
                // itself; every other record holds 1.0.
                w.Write(r, g, alarm ? moment[size_t(g - 1)] : 1.0f, log.Dates.addSecs(5 * (r - 361)), bits);
            }
        EXPECT_EQ(w.Close(), "");
    }

    // Each cell of a row, label included, in every column.
    static QStringList repeated(const QString& label, const QString& value)
    {
        // The label, then the same value in all six channel columns.
        return QStringList{label} + QStringList(6, value);
    }
    static QStringList cells(const QString& label, const QStringList& values) { return QStringList{label} + values; }

    void expectHiddenColumns(const QList<int>& hidden)
    {
        // Only the listed columns may be hidden; every other column must show.
        for (int c = 0; c < grid().Cols(); ++c)
            EXPECT_EQ(grid().ColHidden(c), hidden.contains(c)) << "column " << c;
    }
    // The finished sheet's look: the title row shaded from column 1, every column left but the
    // centred header and channel cells, rows 0 to 7 merged.
    void expectFinishedLook()
    {
        // Row 8 is the channel title row: no shading under its label, and 0xE0E0E0 under each
        // channel.
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(grid().CellBackColor(8, c), c == 0 ? 0 : 0xE0E0E0) << c;
        for (int r = 0; r < 15; ++r) {
            EXPECT_EQ(grid().MergeRow(r), r <= 7) << r;
            EXPECT_FALSE(grid().RowHidden(r)) << r;
            for (int c = 0; c < 7; ++c) {
                // Row 0 is centred throughout; rows from 8 on are centred outside the label
                // column.
                const bool centred = r == 0 || (r >= 8 && c >= 1);
                EXPECT_EQ(grid().ShownAlignment(r, c), centred ? Centre : Left) << r << "," << c;
            }
        }
    }

    // The expected rows show the Null serial number as 20 dashes, the blank station ID as 16
    // dashes, and the user ID trimmed.
    const BrowseTestDb::Log identity{.SerialNo = QString(),
                                     .StationID = QStringLiteral("  "),
                                     .UserID = QStringLiteral(" U1 "),
                                     .FolderID = QStringLiteral("05/24"),
                                     .Names = QStringLiteral("al05140000_ABC"),
                                     .Dates = QDateTime(QDate(2024, 5, 14), QTime(0, 0))};
};

TEST_F(AlarmTrendSheetTest, FourChannelsWithReadingsAndSetPoints)
{
    GasColumns ch1;
    ch1.Alarm = 100.04;      // written 100.0: not over
    ch1.AlarmH = 100.06;     // written 100.1: over
    ch1.Stel = -10000.0;
    ch1.Twa = -10253.0;
    GasColumns ch2;
    ch2.LoFlag = 8 | 4;      // STEL and alarm H in the second range, TWA in the first
    ch2.LowerLimit = 5.0;
    ch2.Warning = -10254.0;
    ch2.Alarm = -6.0;        // below minus the lower limit
    ch2.AlarmH = 5.006;      // 5.01 vol%: over
    ch2.Stel = 1.5;
    ch2.Twa = 6.0;
    GasColumns ch3;
    ch3.Enable = 0;
    GasColumns ch4;
    ch4.Point = 5;           // no pattern of 0 to 3 decimals: whole numbers
    ch4.Unit = QStringLiteral("ppm");
    ch4.Warning = 12.7;
    // Channels 5 and 6 are not in use, so their columns are hidden. The disabled channel 3 stays
    // shown, with dashes.
    const qint32 seq = addAlarmLog({ch1, ch2, ch3, ch4}, identity);
    // Channel 2 reads a true zero; channel 4 reads 6 vol% in its second range (above 5).
    writeTrend(identity, 720, {12.5f, 0.0f, 7.0f, 6.0f, 1.0f, 1.0f}, 0x0008);

    clickLog(seq, "K");
    EXPECT_EQ(browser->BrowseDatas.Types, 2);
    EXPECT_EQ(browser->BrowseDatas.SeqNo, seq);
    EXPECT_TRUE(window.cmdDetail->isEnabled());
    ASSERT_EQ(grid().Rows(), 15);
    ASSERT_EQ(grid().Cols(), 7);
    const QString alarmTime = FormatDateTime(identity.Dates, "General Date");
    EXPECT_TRUE(alarmTime.endsWith(" 12:00:00 AM")) << alarmTime.toStdString(); // midnight still shows its time
    // Channel 1's 12.5 shows "12.5 %LEL" and channel 2's true zero "0.0 %LEL". Channel 4 reads 6
    // in its second range, above FullL 5, and shows "over". With Point 5, channel 4's warning 12.7
    // shows "13 ppm". Channel 1's STEL of -10000 shows dashes and its TWA of -10253 asterisks.
    const QList<QStringList> want = {
        {"Property", "Value", "Value", "Value", "Value", "", ""},
        repeated("Name", "al05140000_ABC"),
        repeated("Alarm Date/Time", alarmTime),
        repeated("Serial No.", QString(20, '-')),
        repeated("Station ID", QString(16, '-')),
        repeated("User ID", "U1"),
        repeated("Data Count", "720"),
        repeated("Interval Time (sec)", "5"),
        cells("Gas(FullScale)",
              {"CH1(100.0%LEL)", "CH2(100.0%LEL)", "CH3(100.0%LEL)", "CH4(100.00000ppm)", "----(---)", "----(---)"}),
        cells("Value", {"12.5 %LEL", "0.0 %LEL", "-----", "over", "-----", "-----"}),
        cells("Warning", {"10.0 %LEL", "-----", "-----", "13 ppm", "-----", "-----"}),
        cells("Alarm", {"100.0 %LEL", "-OVER", "-----", "20 ppm", "-----", "-----"}),
        cells("Alarm H", {"OVER", "over", "-----", "30 ppm", "-----", "-----"}),
        cells("STEL", {"-----", "1.50 vol%", "-----", "40 ppm", "-----", "-----"}),
        cells("TWA", {"*****", "6.0 %LEL", "-----", "50 ppm", "-----", "-----"}),
    };
    for (int r = 0; r < want.size(); ++r)
        EXPECT_EQ(row(r), want[r]) << "row " << r;
    expectHiddenColumns({5, 6});
    expectFinishedLook();
}

TEST_F(AlarmTrendSheetTest, SixChannelsLeaveTheHeaderCellsOverColumnsFiveAndSixEmpty)
{
    GasColumns noScale;
    noScale.Full = -10000.0;   // every set point that is no sentinel is empty
    noScale.Twa = -10000.0;
    GasColumns minusOne;
    minusOne.Full = -1.0;      // the title without a number
    GasColumns nulls;
    nulls.Twa = QVariant();    // a Null set point
    nulls.LoFlag = QVariant(); // ... and a Null range word for every set point of the channel
    nulls.Name = QStringLiteral("N");
    GasColumns nullScale;
    nullScale.Full = QVariant();
    // The Null Dcount shows dashes and the Null UserID 16 dashes. With all six channels in use no
    // column is hidden, yet the header cells over columns 5 and 6 stay empty.
    const qint32 seq = addAlarmLog({GasColumns{}, nulls, nullScale, GasColumns{}, noScale, minusOne},
                                   {.SerialNo = "SN", .StationID = "ST", .UserID = QVariant(), .Names = "six"},
                                   QVariant(), 10);
    // Under 361 records: no channel has a reading.
    writeTrend({.Names = "six"}, 360, {1, 1, 1, 1, 1, 1});

    clickLog(seq, "K");
    // Full scale -10000 keeps its number in the title, while set points that are no sentinel show
    // empty and its -10000 TWA shows dashes. Full scale -1 drops the number and every set point
    // shows OVER. A Null range word, or a Null full scale, turns every set point into dashes. The
    // alarm date is the head row's default Dates.
    const QList<QStringList> want = {
        {"Property", "Value", "Value", "Value", "Value", "", ""},
        repeated("Name", "six"),
        repeated("Alarm Date/Time", FormatDateTime(QDateTime(QDate(2021, 1, 15), QTime(10, 0)), "General Date")),
        repeated("Serial No.", "SN"),
        repeated("Station ID", "ST"),
        repeated("User ID", QString(16, '-')),
        repeated("Data Count", "-----"),
        repeated("Interval Time (sec)", "10"),
        cells("Gas(FullScale)", {"CH1(100.0%LEL)", "N(100.0%LEL)", "-----", "CH4(100.0%LEL)", "CH5(-10000.0%LEL)",
                                 "CH6(%LEL)"}),
        cells("Value", QStringList(6, "-----")),
        cells("Warning", {"10.0 %LEL", "-----", "-----", "10.0 %LEL", "", "OVER"}),
        cells("Alarm", {"20.0 %LEL", "-----", "-----", "20.0 %LEL", "", "OVER"}),
        cells("Alarm H", {"30.0 %LEL", "-----", "-----", "30.0 %LEL", "", "OVER"}),
        cells("STEL", {"40.0 %LEL", "-----", "-----", "40.0 %LEL", "", "OVER"}),
        cells("TWA", {"50.0 %LEL", "-----", "-----", "50.0 %LEL", "-----", "OVER"}),
    };
    for (int r = 0; r < want.size(); ++r)
        EXPECT_EQ(row(r), want[r]) << "row " << r;
    expectHiddenColumns({});
    expectFinishedLook();
}

TEST_F(AlarmTrendSheetTest, ALogWithoutChannelsShowsOnlyItsLabels)
{
    const qint32 seq = addAlarmLog({kNotInUse}, identity);
    clickLog(seq, "K");
    // The only channel is not in use, so every channel column is hidden while the labels still
    // show.
    expectHiddenColumns({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(grid().TextMatrix(1, 0), "Name");
    EXPECT_EQ(grid().TextMatrix(14, 0), "TWA");
    expectFinishedLook();

    // The next alarm trend sheet shows its channels again.
    const qint32 next = addAlarmLog({GasColumns{}, GasColumns{}}, {.FolderID = "05/24", .Names = "next"});
    clickLog(next, "K");
    // Hidden columns are set again for each sheet, so the next log, with two channels, hides only
    // columns 3 to 6.
    expectHiddenColumns({3, 4, 5, 6});
    EXPECT_EQ(row(9), cells("Value", QStringList(6, "-----"))); // no trend file
    // Sentinels read at the alarm moment.
    writeTrend({.FolderID = "05/24", .Names = "next"}, 361, {-10253.0f, -10000.0f, 1, 1, 1, 1});
    clickLog(next, "K");
    // At record 361, -10253 shows asterisks and -10000 shows dashes, as stored set points do.
    EXPECT_EQ(row(9), cells("Value", {"*****", "-----", "-----", "-----", "-----", "-----"}));
}

TEST_F(AlarmTrendSheetTest, WithoutAHeadRowOnlyTheHeaderShows)
{
    const qint32 seq = addAlarmLog({GasColumns{}}, identity);
    writeTrend(identity, 720, {3, 3, 3, 3, 3, 3});
    clickLog(seq, "K");
    // The head row is deleted before the second load, so the sheet gets no data.
    t.db().Execute("DELETE FROM Log_head");
    // Loads the sheet directly by the SeqNo followed by " K".
    browser->ShowLogProperty(QString::number(seq) + " K", "QV-4820");
    ASSERT_EQ(grid().Rows(), 15);
    ASSERT_EQ(grid().Cols(), 7);
    EXPECT_EQ(row(0), (QStringList{"Property", "Value", "Value", "Value", "Value", "", ""}));
    // Every row below the header is blank, no column is hidden, and only row 0 is merged.
    for (int r = 1; r < 15; ++r)
        EXPECT_EQ(row(r), QStringList(7, QString())) << r;
    expectHiddenColumns({});
    for (int r = 0; r < 15; ++r)
        EXPECT_EQ(grid().MergeRow(r), r == 0) << r;
    // Row 8 stays unshaded, so the finished look is not applied without a head row.
    EXPECT_EQ(grid().CellBackColor(8, 1), 0);
}

} // namespace
