/*
 * These tests cover the bump test sheet of a type-10 log. addBumpLog creates the log and sets one
 * lower limit for all six channels. addRecord writes one Bump row, filling six channels' worth of
 * columns from BumpChannel values. clickLog then opens the sheet. The newest two records each take
 * six rows, newest first, and a Total row follows when there are more records.
 */
#include "logs/browse/PropertySheetFixture.h"

namespace {

// One channel of a stored bump test record.
struct BumpChannel
{
    // Defaults give a named channel that reads "50.0 %LEL" in both reading columns and judges
    // PASS; the name "CH" is turned into "CH<n>" by addRecord.
    QVariant Name = QStringLiteral("CH");
    QVariant Unit = QStringLiteral("%LEL");
    QVariant Full = 100.0;
    QVariant Point = 1;
    QVariant FullL = 10.0;
    // The second range shows two decimals: 5.0 becomes "5.00 vol%".
    QVariant PointL = 2;
    QVariant UnitL = QStringLiteral("vol%");
    QVariant Before = 50.0;
    QVariant After = 50.0;
    // Bit 1 moves Test Result to the second range and bit 2 moves Concentration; 3 moves both.
    QVariant LoFlag = 0;
    // 0 shows PASS and 1 shows FAIL; any other value, or null, shows "-----".
    QVariant Judge = 0;
};

class BumpTestSheetTest : public PropertySheetFixture
{
protected:
    const QDateTime base{QDate(2021, 1, 15), QTime(10, 0)};
    const QStringList header{"DateTime", "Gas", "Test Result", "Concentration", "Judge"};
    // Expected row of a channel not in use, with its DateTime cell empty.
    const QStringList unused{"", "----(---)", "-----", "-----", ""};

    // A bump test log with a head row whose lower limit of every channel is `lowerLimit`.
    qint32 addBumpLog(const QVariant& lowerLimit = 0.0)
    {
        // Type 10 makes this a bump test log; each of the six Gas<n>LowerLimit columns is then
        // set.
        const qint32 seq = t.addLog({.Types = 10});
        for (int n = 1; n <= 6; ++n)
            t.db().Execute(QStringLiteral("UPDATE Log_head SET Gas%1LowerLimit = ? WHERE SeqNo = ?").arg(n),
                           {lowerLimit, seq});
        return seq;
    }
    // A record `minutes` after the base time; channels past the list are not in use.
    qint32 addRecord(qint32 relNo, int minutes, const QList<BumpChannel>& channels, const QVariant& dates = {})
    {
        // An invalid `dates` means base plus `minutes`; any other value, including a QDateTime
        // chosen by the caller, is stored as is.
        QVariantMap row{{"RelNo", relNo}, {"Dates", dates.isValid() ? dates : QVariant(base.addSecs(60 * minutes))}};
        for (int n = 1; n <= 6; ++n) {
            // Channels past the list get an empty name, which the sheet treats as not in use.
            BumpChannel c = n <= channels.size() ? channels[n - 1] : BumpChannel{.Name = QString()};
            // Only the exact default name is numbered, so names such as "CO", "  " or null are
            // stored unchanged.
            if (c.Name.toString() == u"CH")
                c.Name = QStringLiteral("CH%1").arg(n);
            // Builds the column name from the channel number and suffix, e.g. n = 2 and "Full_l"
            // give "Gas2Full_l".
            const auto put = [&](const char* column, const QVariant& value) {
                row.insert(QStringLiteral("Gas%1%2").arg(n).arg(QLatin1String(column)), value);
            };
            put("Name", c.Name);
            put("Unit", c.Unit);
            put("Full", c.Full);
            put("Point", c.Point);
            put("Full_l", c.FullL);
            put("Point_l", c.PointL);
            put("Unit_l", c.UnitL);
            put("Before", c.Before);
            put("After", c.After);
            put("LoFlag", c.LoFlag);
            put("Judge", c.Judge);
        }
        return t.addRow("Bump", row);
    }
    // Formats the time the same way the sheet does, so cells can be compared as text.
    QString timeOf(int minutes) const { return FormatDateTime(base.addSecs(60 * minutes), "General Date"); }
    void expectBumpFormat()
    {
        EXPECT_EQ(grid().Cols(), 5);
        EXPECT_EQ(row(0), header);
        expectAlignments({Left, Left, Centre, Centre, Centre});
        expectPlainRowsAndColumns();
    }
};

TEST_F(BumpTestSheetTest, RowCountsFollowTheNumberOfRecords)
{
    // Expected row counts: 0 records give 2 rows (header plus one empty row), 1 gives 7, 2 gives
    // 13, and 3 or more give 14 with the Total row.
    for (int records : {0, 1, 2, 3, 7}) {
        const qint32 seq = addBumpLog();
        for (int i = 0; i < records; ++i)
            addRecord(seq, i, QList<BumpChannel>(6));
        // Belongs to another log; the counts hold only if the sheet filters on RelNo.
        addRecord(seq + 1000, 99, QList<BumpChannel>(6)); // a record of no shown log
        clickLog(seq, "b");
        const std::string what = std::to_string(records);
        EXPECT_EQ(browser->BrowseDatas.Types, 10) << what;
        EXPECT_EQ(browser->BrowseDatas.SeqNo, seq) << what;
        EXPECT_TRUE(window.cmdDetail->isEnabled()) << what;
        EXPECT_EQ(grid().Rows(), records == 0 ? 2 : records == 1 ? 7 : records == 2 ? 13 : 14) << what;
        expectBumpFormat();
        if (records == 0)
            EXPECT_EQ(row(1), QStringList(5, QString())) << what;
        // Record i is stored at minute i and shown newest first. With 3 records, rows 1 to 6 show
        // minute 2, rows 7 to 12 show minute 1, and row 13 shows Total 3.
        for (int i = 0; i < qMin(records, 2); ++i)
            for (int n = 1; n <= 6; ++n)
                EXPECT_EQ(row(6 * i + n), (QStringList{timeOf(records - 1 - i), QStringLiteral("CH%1(100.0%LEL)").arg(n),
                                                       "50.0 %LEL", "50.0 %LEL", "PASS"}))
                    << what << " row " << 6 * i + n;
        if (records > 2)
            EXPECT_EQ(row(13), (QStringList{"...", "Total", QString::number(records), "Datas", ""})) << what;
    }
}

TEST_F(BumpTestSheetTest, ChannelsNotInUseFollowTheNewestRecord)
{
    // A name of blanks counts as no name.
    const BumpChannel off{.Name = QStringLiteral("  ")};
    const qint32 seq = addBumpLog();
    // The older record has a name for channel 2, the newest none.
    addRecord(seq, 0, {{}, {.Name = "CO"}, {}});
    addRecord(seq, 1, {{}, off, {}});
    clickLog(seq, "b");
    ASSERT_EQ(grid().Rows(), 13);
    // Channels 1 and 3 are named in both records, so rows 1 and 3 and rows 7 and 9 show captions.
    for (int r : {1, 3, 7, 9})
        EXPECT_EQ(row(r)[1], QStringLiteral("CH%1(100.0%LEL)").arg(r > 6 ? r - 6 : r)) << r;
    // Channel 2 is unused in the older record's rows too (row 8), even though that record names it
    // "CO", because the newest record gives it no name.
    for (int r : {2, 4, 5, 6, 8, 10, 11, 12})
        EXPECT_EQ(row(r), unused) << r;

    // Channel 1 not in use still carries the record's time.
    const qint32 second = addBumpLog();
    addRecord(second, 5, {off, {}});
    clickLog(second, "b");
    EXPECT_EQ(row(1), (QStringList{timeOf(5), "----(---)", "-----", "-----", ""}));
    EXPECT_EQ(row(2)[0], timeOf(5));
}

// Each case is one channel of one record in a fresh log. A Before of -10000 or null blanks both
// Test Result and Judge. 100.04 shows as "100.0", while 100.06 shows "OVER". In the second range,
// anything above 10 shows "over". Lower limit 5 turns -6 into "-OVER", and a lower limit of 0 or
// null leaves it as is. -10253 shows "*****" and -10254 shows "-----".
TEST_F(BumpTestSheetTest, ReadingsRangesAndJudgements)
{
    struct Case
    {
        const char* name;
        BumpChannel channel;
        QVariant lowerLimit;
        QStringList want; // Test Result, Concentration, Judge
    };
    const QList<Case> cases{
        {"pass", {.Judge = 0}, 0.0, {"50.0 %LEL", "50.0 %LEL", "PASS"}},
        {"fail", {.Judge = 1}, 0.0, {"50.0 %LEL", "50.0 %LEL", "FAIL"}},
        {"unknown code", {.Judge = 2}, 0.0, {"50.0 %LEL", "50.0 %LEL", "-----"}},
        {"null code", {.Judge = QVariant()}, 0.0, {"50.0 %LEL", "50.0 %LEL", "-----"}},
        {"no reading", {.Before = -10000.0, .After = 25.0, .Judge = 1}, 0.0, {"-----", "25.0 %LEL", "-----"}},
        {"null reading", {.Before = QVariant(), .Judge = 0}, 0.0, {"-----", "50.0 %LEL", "-----"}},
        {"result second range", {.Before = 5.0, .After = 5.0, .LoFlag = 1}, 0.0, {"5.00 vol%", "5.0 %LEL", "PASS"}},
        {"concentration second range", {.Before = 5.0, .After = 5.0, .LoFlag = 2}, 0.0,
         {"5.0 %LEL", "5.00 vol%", "PASS"}},
        {"both second range", {.Before = 5.0, .After = 5.0, .LoFlag = 3}, 0.0, {"5.00 vol%", "5.00 vol%", "PASS"}},
        {"over as written", {.Before = 100.04, .After = 100.06}, 0.0, {"100.0 %LEL", "OVER", "PASS"}},
        {"over in the second range", {.Before = 12.0, .LoFlag = 1}, 0.0, {"over", "50.0 %LEL", "PASS"}},
        {"below the lower limit", {.Before = -6.0, .After = -5.0}, 5.0, {"-OVER", "-5.0 %LEL", "PASS"}},
        {"no lower limit", {.Before = -6.0}, 0.0, {"-6.0 %LEL", "50.0 %LEL", "PASS"}},
        {"null lower limit", {.Before = -6.0}, QVariant(), {"-6.0 %LEL", "50.0 %LEL", "PASS"}},
        {"status codes", {.Before = -10253.0, .After = -10254.0}, 0.0, {"*****", "-----", "PASS"}},
        {"full scale -10000", {.Full = -10000.0, .Before = 5.0, .After = -10000.0}, 0.0, {"", "-----", "PASS"}},
        {"null after", {.After = QVariant()}, 0.0, {"50.0 %LEL", "-----", "PASS"}},
        {"null range flag", {.Before = 5.0, .LoFlag = QVariant()}, 0.0, {"5.0 %LEL", "50.0 %LEL", "PASS"}},
    };
    for (const Case& c : cases) {
        const qint32 seq = addBumpLog(c.lowerLimit);
        addRecord(seq, 0, {c.channel});
        clickLog(seq, "b");
        // Header plus six channel rows for the single record.
        ASSERT_EQ(grid().Rows(), 7) << c.name;
        EXPECT_EQ(row(1).mid(2), c.want) << c.name;
        // Channel 2 comes from the defaults addRecord fills in, so it is unused.
        EXPECT_EQ(row(2), (QStringList{"", "----(---)", "-----", "-----", ""})) << c.name;
    }
}

// Captions use the newest record's unit and full scale, so the older record's row 7 reads
// "CH1(100.0%LEL)", while its readings keep their own "ppm".
TEST_F(BumpTestSheetTest, CaptionsAndScalesComeFromTheNewestRecordUnitsFromEachRecord)
{
    const qint32 seq = addBumpLog();
    addRecord(seq, 0, {{.Unit = "ppm", .Full = 2000.0, .Point = 0, .Before = 30.0, .After = 40.0}});
    addRecord(seq, 1, {{.Unit = "%LEL", .Full = 100.0, .Point = 1, .Before = 30.0, .After = 40.0}});
    clickLog(seq, "b");
    EXPECT_EQ(row(1), (QStringList{timeOf(1), "CH1(100.0%LEL)", "30.0 %LEL", "40.0 %LEL", "PASS"}));
    EXPECT_EQ(row(7), (QStringList{timeOf(0), "CH1(100.0%LEL)", "30.0 ppm", "40.0 ppm", "PASS"}));

    // The newest record has a null full scale: its caption shows "-----" and its Test Result is
    // empty.
    const qint32 full = addBumpLog();
    addRecord(full, 0, {{.Full = -10000.0, .Point = 1}});
    addRecord(full, 1, {{.Full = QVariant()}});
    clickLog(full, "b");
    EXPECT_EQ(row(1)[1], "CH1(-----%LEL)");
    EXPECT_EQ(row(1)[2], "");
}

// A null name makes channel 1 unused, and a null unit leaves "CH2(100.0)" and a trailing space
// after each reading. Midnight prints as "12:00:00 AM".
TEST_F(BumpTestSheetTest, MidnightStillShowsATimeAndNullsDoNotStopTheSheet)
{
    const qint32 seq = addBumpLog();
    addRecord(seq, 0, {{.Name = QVariant(), .Unit = QVariant()}, {.Unit = QVariant()}},
              QDateTime(QDate(2021, 1, 16), QTime(0, 0)));
    const qint32 undated = addRecord(seq, 0, {{}, {}});
    t.db().Execute("UPDATE Bump SET Dates = NULL WHERE SeqNo = ?", {undated});
    clickLog(seq, "b");
    ASSERT_EQ(grid().Rows(), 13);
    EXPECT_EQ(row(1), (QStringList{"1/16/2021 12:00:00 AM", "----(---)", "-----", "-----", ""}));
    EXPECT_EQ(row(2), (QStringList{"1/16/2021 12:00:00 AM", "CH2(100.0)", "50.0 ", "50.0 ", "PASS"}));
    // The record without a time: an empty DateTime cell.
    EXPECT_EQ(row(8), (QStringList{"", "CH2(100.0)", "50.0 %LEL", "50.0 %LEL", "PASS"}));
    // The nulls must not raise any dialog.
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

} // namespace
