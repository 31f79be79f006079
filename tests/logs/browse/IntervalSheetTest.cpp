/*
 * Checks the property sheet the browser fills for an interval trend log (item code G, types 1) and
 * its bar-hole twin (item code a, types 9). Each test stores a head row through addHead with the
 * channels from gases() and the shared identity, then selects it with clickLog or calls
 * ShowLogProperty directly. It then compares the grid's texts, hidden and merged rows and columns,
 * and property look with expected values. intervalRows() is the expectation for the unchanged
 * data, and the variant tests copy and edit it instead of restating every cell. Error paths check
 * that no dialog was raised, or exactly one for a database failure.
 */
#include "logs/browse/SummarySheetFixture.h"

#include "common/ResourceTexts.h"

namespace {

class IntervalSheetTest : public SummarySheetFixture
{
protected:
    // Head-row identity shared by the tests. The null serial number and the blank station ID come
    // out as dash runs of 20 and 16, the padded user ID is trimmed to U1, and Dates gives the
    // period start at midnight.
    const BrowseTestDb::Log identity{.SerialNo = QString(),
                                     .StationID = QStringLiteral("  "),
                                     .UserID = QStringLiteral(" U1 "),
                                     .Names = QStringLiteral("it01150000_ABC"),
                                     .Dates = QDateTime(QDate(2021, 1, 15), QTime(0, 0))};
    // End of the sampling period, shown after "to" in row 2.
    const QDateTime last{QDate(2021, 1, 15), QTime(17, 45, 30)};

    // Channel 1 enabled, 2 disabled, 3 over its first range, 4 in its second range, 5 a sentinel
    // channel without a full scale, 6 not in use.
    QList<HeadGas> gases() const
    {
        // Channel 1's minimum and its 1900-01-01 date both show as ***** in rows 12 and 13, and
        // its STEL shows as -----.
        HeadGas ch1;
        ch1.Min = -10253.0;
        ch1.MinDate = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
        ch1.Stel = -10000.0;
        HeadGas ch2;
        // Enable 0 turns every value cell of column 2 into dashes, while its title still shows.
        ch2.Enable = 0;
        HeadGas ch3;
        // Point 0 prints this channel without decimals, as in the title CH3(100%LEL).
        ch3.Point = 0;
        ch3.Max = 100.6;         // written 101: over
        ch3.Avr = 100.4;         // written 100: not over
        ch3.LowerLimit = 5.0;
        ch3.Min = -5.04;         // below minus the lower limit, although written -5
        ch3.Twa = -5.0;
        HeadGas ch4;
        ch4.LoFlag = 64 | 2;     // the maximum and the alarm point in the second range
        ch4.Max = 5.006;         // 5.01 vol%: over
        ch4.Alarm = 1.5;
        ch4.Avr = 12.7;
        ch4.Point = 12;          // no pattern for 12 decimals: whole numbers
        HeadGas ch5;
        // A full scale of -10000 still reaches the title as CH5(-10000.0%LEL), while most value
        // cells of column 5 stay empty and its Max row shows dashes.
        ch5.Full = -10000.0;
        ch5.Max = -10254.0;
        // Only five channels are returned, so the sixth column is titled ----(---), shows dashes
        // and is hidden.
        return {ch1, ch2, ch3, ch4, ch5};
    }

    // Expected grid for addInterval(). Rows 0 to 7 repeat one value across the six channel
    // columns, and rows 8 to 18 hold one cell per channel.
    QList<QStringList> intervalRows() const
    {
        // The date cells are built with the same formatters the sheet uses, so these rows check
        // which value and time reach a cell, not the formatting itself. Minimum cells go through
        // FormatValueDate2 and maximum cells through FormatValueDate.
        const QString minTime = FormatValueDate2(0.0f, QDateTime(QDate(2021, 1, 15), QTime(11, 0)));
        const QString maxTime = FormatValueDate(50.0f, QDateTime(QDate(2021, 1, 15), QTime(10, 30)));
        const QString maxTime3 = FormatValueDate(100.6f, QDateTime(QDate(2021, 1, 15), QTime(10, 30)));
        const QString maxTime4 = FormatValueDate(5.006f, QDateTime(QDate(2021, 1, 15), QTime(10, 30)));
        return {
            {"Property", "Value", "Value", "Value", "Value", "Value", "Value"},
            repeated("Name", "it01150000_ABC"),
            repeated("Sampling Date/Time", "1/15/2021 12:00:00 AM (After Lunch break)  to 1/15/2021 5:45:30 PM"),
            repeated("Serial No.", QString(20, '-')),
            repeated("Station ID", QString(16, '-')),
            repeated("User ID", "U1"),
            repeated("Data Count", "720"),
            repeated("Interval Time (sec)", "5"),
            {"Gas(FullScale)", "CH1(100.0%LEL)", "CH2(100.0%LEL)", "CH3(100%LEL)", "CH4(100%LEL)", "CH5(-10000.0%LEL)",
             "----(---)"},
            {"Avg", "12.5 %LEL", "-----", "100 %LEL", "13 %LEL", "", "-----"},
            {"Max", "50.0 %LEL", "-----", "OVER", "over", "-----", "-----"},
            {"Max Date/Time", maxTime, "-----", maxTime3, maxTime4, "-----", "-----"},
            {"Min", "*****", "-----", "-OVER", "0 %LEL", "", "-----"},
            {"Min Date/Time", "*****", "-----", minTime, minTime, minTime, "-----"},
            {"Warning", "10.0 %LEL", "-----", "10 %LEL", "10 %LEL", "", "-----"},
            {"Alarm", "20.0 %LEL", "-----", "20 %LEL", "1.50 vol%", "", "-----"},
            {"Alarm H", "30.0 %LEL", "-----", "30 %LEL", "30 %LEL", "", "-----"},
            {"STEL", "-----", "-----", "40 %LEL", "40 %LEL", "", "-----"},
            {"TWA", "50.0 %LEL", "-----", "-5 %LEL", "50 %LEL", "", "-----"},
        };
    }

    // Stores the fixture log as kind types: 1 for the interval trend, 9 for the bar-hole twin.
    // Dcount 720 and Interval 5 fill rows 6 and 7, and LunchBreak 1 adds the "(After Lunch break)"
    // note, with its two following spaces, to the period text.
    qint32 addInterval(qint32 types = 1)
    {
        return addHead(types, gases(), identity,
                       {{"Dcount", 720}, {"Interval", 5}, {"LunchBreak", 1}, {"Last", last}});
    }
};

TEST_F(IntervalSheetTest, IntervalTrendLogShowsItsHeadRowCellByCell)
{
    const qint32 seq = addInterval();
    // The click path must leave BrowseDatas.Types at the head row's kind, as checked next.
    clickLog(seq, "G");
    EXPECT_EQ(browser->BrowseDatas.Types, 1);
    // ASSERT and not EXPECT, because the row comparisons below index all seven columns.
    ASSERT_EQ(grid().Cols(), 7);
    expectRows(intervalRows());
    // Column 6 is the sixth channel, which gases() does not supply.
    expectHiddenColumns({6});
    expectHiddenRows({});
    // Rows 0 to 7 are the identity rows whose one value spans the channel columns.
    expectMergedRows({0, 1, 2, 3, 4, 5, 6, 7});
    expectPropertyLook({11, 13});
    // Values that are over range or sentinel show as text in the cells, never as a message box.
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(IntervalSheetTest, BarHoleTwinHidesTheAverageAndSetPointsAndEndsWithAnEmptyColumn)
{
    // Types 9 is the bar-hole twin, reached through item code a.
    const qint32 seq = addInterval(9);
    clickLog(seq, "a");
    EXPECT_EQ(browser->BrowseDatas.Types, 9);
    ASSERT_EQ(grid().Cols(), 8);
    QList<QStringList> want = intervalRows();
    // The twin shows dashes in the Data Count row, label included.
    want[6] = repeated("-----", "-----");
    // The twin's grid has an eighth column that stays empty in every row and is hidden.
    for (QStringList& r : want)
        r << QString();
    expectRows(want);
    expectHiddenColumns({6, 7});
    // For the twin, row 9 (Avg) and rows 14 to 18 (Warning to TWA) are hidden.
    expectHiddenRows({9, 14, 15, 16, 17, 18});
    expectMergedRows({0, 1, 2, 3, 4, 5, 6, 7});
    expectPropertyLook({11, 13});
}

TEST_F(IntervalSheetTest, PeriodTexts)
{
    struct Case
    {
        QVariant LunchBreak;
        QVariant Last;
        QString Want;
    };
    // A Last of 1900-01-01 at midnight, a null, or a non-date text all leave nothing after "to". A
    // LunchBreak of 2 adds the note just as 1 does, while 0 and null do not.
    const QList<Case> cases = {
        {0, QDateTime(QDate(2021, 1, 15), QTime(17, 45, 30)), "1/15/2021 12:00:00 AM to 1/15/2021 5:45:30 PM"},
        {2, QDateTime(QDate(1900, 1, 1), QTime(0, 0)), "1/15/2021 12:00:00 AM (After Lunch break)  to "},
        {QVariant(), QVariant(), "1/15/2021 12:00:00 AM to "},
        {0, QStringLiteral("no date"), "1/15/2021 12:00:00 AM to "},
        // A time of day on the empty date's day is a date.
        {0, QDateTime(QDate(1900, 1, 1), QTime(6, 0)), "1/15/2021 12:00:00 AM to 1/1/1900 6:00:00 AM"},
    };
    for (const Case& c : cases) {
        // Each case stores a new head row, and the click selects that one by its own sequence
        // number.
        const qint32 seq = addHead(1, gases(), identity, {{"LunchBreak", c.LunchBreak}, {"Last", c.Last}});
        clickLog(seq, "G");
        // The period is checked in column 1 and in the hidden column 6, showing that the row is
        // repeated across every channel column.
        EXPECT_EQ(grid().TextMatrix(2, 1), c.Want) << c.Want.toStdString();
        EXPECT_EQ(grid().TextMatrix(2, 6), c.Want);
    }
}

TEST_F(IntervalSheetTest, MissingHeadRowLeavesOnlyTheHeading)
{
    const qint32 seq = addInterval();
    clickLog(seq, "G");
    // The head row is deleted after the first click, so the second ShowLogProperty finds nothing
    // and must clear the cells the first one left behind.
    t.db().Execute("DELETE FROM Log_head");
    // The key is the sequence number, a space and the item code; the second argument is the model
    // to look in.
    browser->ShowLogProperty(QString::number(seq) + " G", "QV-4820");
    ASSERT_EQ(grid().Cols(), 7);
    // The grid keeps its 19 by 7 shape, but every cell outside the heading row is blank.
    QList<QStringList> want(19, QStringList(7, QString()));
    want[0] = intervalRows()[0];
    expectRows(want);
    expectHiddenColumns({});
    expectHiddenRows({});
    expectMergedRows({0});
    // The channel title row loses its background colour as well.
    EXPECT_EQ(grid().CellBackColor(8, 1), 0);
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(IntervalSheetTest, LogOfAnotherModelOrAKeyWithoutNumberShowsNoRows)
{
    const qint32 seq = addInterval();
    clickLog(seq, "G");
    // A model name with a quote in it matches no head row. The 19-row shape stays, but row 1 is
    // blanked.
    browser->ShowLogProperty(QString::number(seq) + " G", "QV-'4820");
    EXPECT_EQ(grid().Rows(), 19);
    EXPECT_EQ(grid().TextMatrix(1, 0), "");
    // A key whose first word is not a number falls back to the minimal two-by-two sheet that holds
    // only the heading.
    browser->ShowLogProperty("x G", "QV-4820");
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(grid().Cols(), 2);
    EXPECT_EQ(row(0), (QStringList{"Property", "Value"}));
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(IntervalSheetTest, ShownAfterASheetThatHidEveryColumnEndsAsItsOwn)
{
    // The previous sheet hides every column. The interval sheet must reset that, so only its own
    // hidden columns, rows and merges remain.
    showSheetThatHidesEveryColumn();
    const qint32 seq = addInterval(9);
    clickLog(seq, "a");
    expectHiddenColumns({6, 7});
    expectHiddenRows({9, 14, 15, 16, 17, 18});
    expectMergedRows({0, 1, 2, 3, 4, 5, 6, 7});
    expectPropertyLook({11, 13});
}

TEST_F(IntervalSheetTest, NullsAndTextsFromElsewhereShowNoDataAndTheSheetGoesOn)
{
    QList<HeadGas> g = gases();
    g[0].Max = QVariant();           // the maximum and its time
    g[0].MinDate = QVariant();       // the minimum's time only
    g[0].Point = QVariant();         // every value cell; the title has no scale
    g[1].Enable = QVariant();        // disabled
    g[2].Warning = QStringLiteral("abc");
    g[3].Name = QVariant();          // not in use
    g[4].Point = -3;
    g[4].Full = 10.0;
    g[4].Max = 2.7;
    // Null identity fields print as dash runs, and a null name prints as -----. The text interval
    // "five" is shown as stored.
    const qint32 seq = addHead(1, g, {.SerialNo = QVariant(), .StationID = QVariant(), .UserID = QVariant()},
                               {{"Dcount", QVariant()}, {"Interval", QStringLiteral("five")}, {"Names", QVariant()}});
    clickLog(seq, "G");
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_EQ(row(1), repeated("Name", "-----"));
    EXPECT_EQ(row(3), repeated("Serial No.", QString(20, '-')));
    EXPECT_EQ(row(4), repeated("Station ID", QString(16, '-')));
    EXPECT_EQ(row(5), repeated("User ID", QString(16, '-')));
    EXPECT_EQ(row(6), repeated("Data Count", "-----"));
    EXPECT_EQ(row(7), repeated("Interval Time (sec)", "five"));
    // Channel 1 with a null decimal point loses its title, and channel 4 with a null name is
    // titled as not in use and its column is hidden.
    EXPECT_EQ(row(8), (QStringList{"Gas(FullScale)", "-----", "CH2(100.0%LEL)", "CH3(100%LEL)", "----(---)",
                                   "CH5(10%LEL)", "----(---)"}));
    EXPECT_EQ(grid().TextMatrix(9, 1), "-----");
    EXPECT_EQ(grid().TextMatrix(10, 1), "-----");
    EXPECT_EQ(grid().TextMatrix(11, 1), "-----");
    EXPECT_EQ(grid().TextMatrix(13, 1), "*****");
    // A null Enable counts as disabled, so every value cell of channel 2 is dashes.
    for (int r = 9; r <= 18; ++r)
        EXPECT_EQ(grid().TextMatrix(r, 2), "-----") << r;
    // A non-numeric warning on channel 3 shows as 0 %LEL, and the rest of the sheet is still
    // filled.
    EXPECT_EQ(grid().TextMatrix(14, 3), "0 %LEL");
    // Channel 5 with Point -3 prints without decimals: Max 2.7 shows as 3 %LEL, and full scale 10
    // shows as 10%LEL in the title.
    EXPECT_EQ(grid().TextMatrix(10, 5), "3 %LEL");
    EXPECT_EQ(grid().TextMatrix(13, 3), FormatValueDate2(-5.04f, QDateTime(QDate(2021, 1, 15), QTime(11, 0))));
    // Column 4 hides for the unnamed channel and column 6 for the absent sixth channel.
    expectHiddenColumns({4, 6});
}

TEST_F(IntervalSheetTest, NullStartDateAndDateColumnsThatAreNoDate)
{
    QList<HeadGas> g = gases();
    g[0].MaxDate = QStringLiteral("no date");
    const qint32 seq = addHead(1, g, identity, {{"Last", last}});
    // Dates is nulled after addHead, so the period cell falls back to *****.
    setColumn("Log_head", seq, "Dates", QVariant());
    clickLog(seq, "G");
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_EQ(grid().TextMatrix(2, 1), "*****");
    // A MaxDate that is not a date gives ***** in channel 1's Max Date/Time row.
    EXPECT_EQ(grid().TextMatrix(11, 1), "*****");
}

TEST_F(IntervalSheetTest, DataBaseErrorLeavesTheEmptySheetAndIsShownOnce)
{
    const qint32 seq = addInterval();
    clickLog(seq, "G");
    // Renaming the table makes the head query fail.
    t.db().Execute("ALTER TABLE Log_head RENAME TO Log_head_gone");
    // The queued OK answers the error box, and the test then checks that exactly one box was
    // asked.
    dialogs.answerMsgBox(Vb::vbOK);
    browser->ShowLogProperty(QString::number(seq) + " G", "QV-4820");
    ASSERT_EQ(dialogs.asked().size(), 1);
    // After the error the grid is the minimal two-column sheet, with no hidden columns or merges
    // left over.
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(grid().Cols(), 2);
    EXPECT_EQ(row(0), (QStringList{"Property", "Value"}));
    expectHiddenColumns({});
    expectMergedRows({});
}

TEST_F(IntervalSheetTest, JapaneseCaptionsAndTheWidthsOfSevenAndEightColumns)
{
    // Captions come from resource strings, so loading Japanese must change the headings. English
    // is loaded again at the end so that later tests see English texts.
    LoadResStrings("ja");
    const qint32 interval = addInterval(1);
    const qint32 barHole = addInterval(9);
    struct Case
    {
        qint32 Seq;
        QString Code;
        double FirstToSecond; // width of column 0 over the width of column 1
    };
    // The interval sheet gives its first two columns equal widths, while the bar-hole twin gives
    // them the ratio 0.3 to 0.345.
    for (const Case& c : {Case{interval, "G", 1.0}, Case{barHole, "a", 0.3 / 0.345}}) {
        clickLog(c.Seq, c.Code);
        EXPECT_EQ(row(0)[0], GetResString(5604));
        EXPECT_EQ(grid().TextMatrix(0, 1), GetResString(5605));
        EXPECT_EQ(grid().TextMatrix(8, 0), GetResString(5750));
        EXPECT_EQ(grid().TextMatrix(9, 0), GetResString(5613));
        EXPECT_EQ(grid().TextMatrix(18, 0), GetResString(5645));
        // The period cell is joined with the dates, so resource string 5674 must be contained in
        // it, not equal to it.
        EXPECT_TRUE(grid().TextMatrix(2, 1).contains(GetResString(5674))) << grid().TextMatrix(2, 1).toStdString();
        EXPECT_NEAR(double(grid().ColWidth(0)) / grid().ColWidth(1), c.FirstToSecond, 0.01) << c.Code.toStdString();
        // Channel columns 1 and 5 share one width on both sheets.
        EXPECT_EQ(grid().ColWidth(1), grid().ColWidth(5));
    }
    LoadResStrings("en");
}

} // namespace
