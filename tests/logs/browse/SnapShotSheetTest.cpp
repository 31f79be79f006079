/*
 * Tests the property sheet of snapshot logs (Types 11) in the main window's grid. The
 * SummarySheetFixture helpers store a head row with six gas channels and the SnapShot detail rows.
 * The sheet has seven columns: a property label and one value per channel. Rows 1 to 7 repeat one
 * value across the channels, row 8 names each gas with its full scale, and row 9 gives its
 * reading. A test opens the sheet either by clicking the log in the list or through
 * ShowLogProperty with the key "<seq> c". It then compares texts, hidden and merged rows and
 * columns, and alignment.
 */
#include "logs/browse/SummarySheetFixture.h"

namespace {

class SnapShotSheetTest : public SummarySheetFixture
{
protected:
    // The detail row the sheet must show carries this time. Another row is stored a minute before
    // it.
    const QDateTime newest{QDate(2021, 1, 15), QTime(10, 5)};

    // The head row: channel 3 disabled, channel 2's second range with two decimals in vol%, channel 1
    // with a lower limit.
    qint32 addSnapShotHead(const BrowseTestDb::Log& identity = {})
    {
        HeadGas ch1;
        ch1.LowerLimit = 5.0;
        HeadGas ch3;
        ch3.Enable = 0;
        // addHead forces Types to 11 whatever identity holds. The other three channels keep the
        // HeadGas defaults, including a second range in vol% with full scale 5.0 and two decimals.
        return addHead(11, {ch1, HeadGas{}, ch3, HeadGas{}, HeadGas{}, HeadGas{}}, identity);
    }
    // The newest detail row: channel 2 in its second range, channel 4 over, channel 5 -10253, channel
    // 6 without a name.
    QList<DetailGas> newestGases() const
    {
        // Channel 1 carries its own unit, full scale and one decimal, so its heading reads
        // "CH1(25.0%)". The other channels fall back to ppm and 500, as the headings in sheetRows
        // show.
        return {DetailGas{.Unit = QStringLiteral("%"), .Full = 25.0, .Point = 1, .Val = 20.9},
                DetailGas{.Val = 6.125},
                DetailGas{.Val = 3.0},
                DetailGas{.Val = 501.0},
                DetailGas{.Val = -10253.0},
                DetailGas{.Name = QStringLiteral("  "), .Val = 1.0}};
    }
    // The blank-named sixth channel appears as "----(---)" with a reading of 1 ppm, and its column
    // is expected hidden.
    QList<QStringList> sheetRows() const
    {
        return {
            {"Property", "Value", "Value", "Value", "Value", "Value", "Value"},
            repeated("Name", "LOG"),
            repeated("Sampling Date/Time", "1/15/2021 10:00:00 AM"),
            repeated("Serial No.", "AB123"),
            repeated("Station ID", "ST1"),
            repeated("User ID", "U1"),
            repeated("-----", "-----"),
            repeated("-----", "-----"),
            {"Gas(FullScale)", "CH1(25.0%)", "CH2(500ppm)", "CH3(500ppm)", "CH4(500ppm)", "CH5(500ppm)", "----(---)"},
            {"Concentration", "20.9 %", "over", "-----", "OVER", "*****", "1 ppm"},
        };
    }
};

TEST_F(SnapShotSheetTest, NewestRowWithARangeBitCellByCell)
{
    const qint32 seq = addSnapShotHead();
    // Range flag 2 puts channel 2 in its head's second range, where 6.125 is above full scale 5.0
    // and shows "over". Channel 4's 501 is above 500 and shows "OVER".
    addDetail("SnapShot", seq, newest, newestGases(), 2);
    // An older row of the log, written later, must not show.
    addDetail("SnapShot", seq, newest.addSecs(-60), {DetailGas{.Name = QStringLiteral("OLD"), .Val = 1.0}}, 0);
    clickLog(seq, "c");
    EXPECT_EQ(browser->BrowseDatas.Types, 11);
    ASSERT_EQ(grid().Cols(), 7);
    expectRows(sheetRows());
    // Only the blank-named sixth channel is hidden.
    expectHiddenColumns({6});
    expectHiddenRows({});
    expectMergedRows({0, 1, 2, 3, 4, 5, 6, 7});
    expectPropertyLook();
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(SnapShotSheetTest, RangeBitsAndLimits)
{
    struct Case
    {
        double Val;
        int LoFlag;
        QString Want; // channel 1's reading
    };
    // With flag 1, channel 1 uses the second range: 4.0 shows "4.00 vol%" and 6.0, above 5.0,
    // shows "over". In the first range 26.0 exceeds 25 and shows "OVER". -5.0 still shows, while
    // -5.5, below channel 1's lower limit of 5.0, shows "-OVER". Flag 2 does not touch channel 1.
    const QList<Case> cases = {
        {20.9, 0, "20.9 %"},   {20.9, 2, "20.9 %"},  {4.0, 1, "4.00 vol%"}, {6.0, 1, "over"},
        {-5.5, 0, "-OVER"},    {-5.0, 0, "-5.0 %"},  {26.0, 0, "OVER"},     {-10000.0, 0, "-----"},
        {65535.0, 0, "-----"}, {65287.0, 0, "-----"}, {65021.0, 0, "*****"}, {-10254.0, 1, "-----"},
    };
    // Each case stores a fresh head and detail, then reopens the sheet without clicking.
    for (const Case& c : cases) {
        const qint32 seq = addSnapShotHead();
        QList<DetailGas> gases = newestGases();
        gases[0].Val = c.Val;
        addDetail("SnapShot", seq, newest, gases, c.LoFlag);
        // The list shows one item per power-on period; the sheet is the dispatcher's.
        browser->ShowLogProperty(QString::number(seq) + " c", "QV-4820");
        EXPECT_EQ(grid().TextMatrix(9, 1), c.Want) << c.Val << " " << c.LoFlag;
    }
}

TEST_F(SnapShotSheetTest, WithoutDetailRowEveryColumnIsHidden)
{
    const qint32 seq = addSnapShotHead();
    clickLog(seq, "c");
    QList<QStringList> want = sheetRows();
    // With no detail row the gas rows hold no text, every column is hidden and only the header row
    // stays merged.
    want[8] = want[9] = QStringList(7, QString());
    expectRows(want);
    expectHiddenColumns({0, 1, 2, 3, 4, 5, 6});
    expectMergedRows({0});
    expectPropertyLook();
}

TEST_F(SnapShotSheetTest, WithoutHeadRowTheDetailOfLogZeroShowsNoReading)
{
    const qint32 seq = addSnapShotHead();
    addDetail("SnapShot", seq, newest, newestGases(), 0);
    // A second detail row is stored under RelNo 0.
    addDetail("SnapShot", 0, newest, newestGases(), 0);
    clickLog(seq, "c");
    // The heads are deleted after the click, so the list item still exists when clicked. The
    // reopened sheet has blank identity rows, and the RelNo 0 row gives no readings.
    t.db().Execute("DELETE FROM Log_head");
    browser->ShowLogProperty(QString::number(seq) + " c", "QV-4820");
    QList<QStringList> want = sheetRows();
    for (int r = 1; r <= 7; ++r)
        want[r] = QStringList(7, QString());
    want[9] = repeated("Concentration", "-----");
    expectRows(want);
    expectHiddenColumns({6});
    expectMergedRows({0, 1, 2, 3, 4, 5, 6, 7});
}

TEST_F(SnapShotSheetTest, NullsInTheRowsShowNoData)
{
    HeadGas ch2;
    ch2.UnitL = QVariant();
    HeadGas ch3;
    ch3.Enable = QVariant();
    const qint32 seq = addHead(11, {HeadGas{}, ch2, ch3, HeadGas{}, HeadGas{}, HeadGas{}});
    QList<DetailGas> gases = newestGases();
    gases[0].Val = QVariant();
    gases[3].Full = QVariant();
    gases[4].Point = QStringLiteral("x");
    gases[5] = DetailGas{.Name = QVariant()};
    addDetail("SnapShot", seq, newest, gases, 2);
    clickLog(seq, "c");
    // The Null and non-numeric values raise no dialog.
    EXPECT_TRUE(dialogs.asked().isEmpty());
    // The Null full scale blanks channel 4's heading. Below, Null value, Null second-range unit
    // and Null enable give "-----" for channels 1 to 3. Channel 5 still shows "*****" despite its
    // Point of "x".
    EXPECT_EQ(row(8), (QStringList{"Gas(FullScale)", "CH1(25.0%)", "CH2(500ppm)", "CH3(500ppm)", "-----", "CH5(500ppm)",
                                   "----(---)"}));
    EXPECT_EQ(row(9), (QStringList{"Concentration", "-----", "-----", "-----", "-----", "*****", "25 ppm"}));

    // A Null range flag leaves every reading without data.
    const qint32 seq2 = addSnapShotHead();
    addDetail("SnapShot", seq2, newest, newestGases(), QVariant());
    browser->ShowLogProperty(QString::number(seq2) + " c", "QV-4820");
    EXPECT_EQ(row(9), repeated("Concentration", "-----"));
}

TEST_F(SnapShotSheetTest, ShownAfterASheetThatHidEveryColumn)
{
    // The previous sheet leaves every column hidden and row 1 merged and hidden. The snapshot
    // sheet must undo all three.
    showSheetThatHidesEveryColumn();
    const qint32 seq = addSnapShotHead();
    addDetail("SnapShot", seq, newest, newestGases(), 2);
    browser->ShowLogProperty(QString::number(seq) + " c", "QV-4820");
    expectRows(sheetRows());
    expectHiddenColumns({6});
    expectHiddenRows({});
    expectMergedRows({0, 1, 2, 3, 4, 5, 6, 7});
    expectPropertyLook();
}

} // namespace
