/*
 * Checks the property sheet for leak logs (item code d, types 13), whose readings come from Leak
 * detail rows. Each case stores a head row and one or two Leak rows, shows the log with show() or
 * clickLog, and compares the grid with identityRows plus a title row and one reading row. The
 * reading row is labelled with the Mode of the newest Leak row. Channel 1 is always shown, plus at
 * most one second channel. Two titles give three columns; otherwise there are five, with the extra
 * columns hidden.
 */
#include "logs/browse/SummarySheetFixture.h"

namespace {

class LeakSheetTest : public SummarySheetFixture
{
protected:
    // Time of the Leak row whose Mode labels the readings. A second row one second older must not
    // be used.
    const QDateTime newest{QDate(2021, 1, 15), QTime(10, 5)};

    void show(qint32 seq) { browser->ShowLogProperty(QString::number(seq) + " d", "QV-4820"); }
    static QStringList identity(const QString& label, const QString& value, int cols)
    {
        return repeated(label, value, cols);
    }
    // Rows 0 to 7, shared by every leak sheet. Rows 6 and 7 show dashes for both label and value.
    static QList<QStringList> identityRows(int cols)
    {
        return {QStringList{"Property"} + QStringList(cols - 1, "Value"),
                repeated("Name", "LOG", cols),
                repeated("Sampling Date/Time", "1/15/2021 10:00:00 AM", cols),
                repeated("Serial No.", "AB123", cols),
                repeated("Station ID", "ST1", cols),
                repeated("User ID", "U1", cols),
                repeated("-----", "-----", cols),
                repeated("-----", "-----", cols)};
    }
};

TEST_F(LeakSheetTest, ChannelOneAndTheSecondChannel)
{
    struct Case
    {
        const char* What;
        QList<QVariant> HeadEnable;    // channels 1, 2, 4 of the head row
        QList<DetailGas> Gases;        // channels 1 to 4 of the Leak row
        QVariant LoFlag;
        QStringList Titles, Readings;
    };
    const DetailGas ch1{.Unit = QStringLiteral("%LEL"), .Full = 100.0, .Point = 1, .Val = 4.0};
    const DetailGas off{.Name = QStringLiteral("CH"), .Val = 7.0, .Enable = 0};
    const DetailGas ch2{.Val = 30.0};
    const DetailGas ch4{.Val = 6.0};
    const DetailGas ch4NotMeasured{.Val = -10254.0};
    // When channels 2 and 4 both qualify, channel 4 is shown. A reading of -10254, or Enable 0 on
    // channel 4 in the Leak row, gives the place to channel 2. A head-row disable keeps the title
    // but shows dashes.
    const QList<Case> cases = {
        {"4 before 2", {1, 1, 1}, {ch1, ch2, off, ch4}, 0, {"CH1(100.0%LEL)", "CH4(500ppm)"}, {"4.0 %LEL", "6 ppm"}},
        {"4 not measured", {1, 1, 1}, {ch1, ch2, off, ch4NotMeasured}, 0, {"CH1(100.0%LEL)", "CH2(500ppm)"},
         {"4.0 %LEL", "30 ppm"}},
        {"4 off in the Leak row", {1, 1, 1}, {ch1, ch2, off, off}, 0, {"CH1(100.0%LEL)", "CH2(500ppm)"}, {"4.0 %LEL", "30 ppm"}},
        {"second disabled in the head row", {1, 0, 0}, {ch1, ch2, off, ch4}, 0, {"CH1(100.0%LEL)", "CH4(500ppm)"},
         {"4.0 %LEL", "-----"}},
        {"sts 64", {1, 1, 1}, {ch1, off, off, DetailGas{.Val = 6.0, .Sts = 64}}, 0, {"CH1(100.0%LEL)", "CH4(500ppm)"},
         {"4.0 %LEL", "over"}},
        {"sts 320", {1, 1, 1}, {ch1, off, off, DetailGas{.Val = 4.0, .Sts = 320}}, 0, {"CH1(100.0%LEL)", "CH4(500ppm)"},
         {"4.0 %LEL", "4.00 vol%"}},
        {"LoFlag 8 alone", {1, 1, 1}, {ch1, off, off, ch4}, 8, {"CH1(100.0%LEL)", "CH4(500ppm)"}, {"4.0 %LEL", "6 ppm"}},
        {"LoFlag 1", {1, 1, 1}, {ch1, off, off, ch4}, 1, {"CH1(100.0%LEL)", "CH4(500ppm)"}, {"4.00 vol%", "6 ppm"}},
        {"LoFlag 2", {1, 1, 1}, {ch1, ch2, off, off}, 2, {"CH1(100.0%LEL)", "CH2(500ppm)"}, {"4.0 %LEL", "30 ppm"}},
        {"Null sts", {1, 1, 1}, {ch1, off, off, DetailGas{.Val = 6.0, .Sts = QVariant()}}, QVariant(),
         {"CH1(100.0%LEL)", "CH4(500ppm)"}, {"-----", "-----"}},
        {"Null enable and reading", {1, 1, 1},
         {ch1, DetailGas{.Val = QVariant()}, off, DetailGas{.Val = 6.0, .Enable = QVariant()}}, 0, {"CH1(100.0%LEL)"},
         {"4.0 %LEL"}},
        {"no second channel", {1, 1, 1}, {ch1, off, off, ch4NotMeasured}, 0, {"CH1(100.0%LEL)"}, {"4.0 %LEL"}},
        {"every channel disabled", {0, 0, 0}, {DetailGas{.Enable = 0}, off, off, off}, 0, {"CH1(500ppm)"}, {"-----"}},
    };
    for (const Case& c : cases) {
        QList<HeadGas> head(4);
        head[0].Enable = c.HeadEnable[0];
        head[1].Enable = c.HeadEnable[1];
        // Channel 3 of the head is not in use, so the three enable flags apply to channels 1, 2
        // and 4.
        head[2] = notInUse();
        head[3].Enable = c.HeadEnable[2];
        const qint32 seq = addHead(13, head, {}, {}, 7);
        addDetail("Leak", seq, newest, c.Gases, c.LoFlag, {{"Mode", "PEAK"}});
        // The older BASE row must not appear; only the newest Leak row's mode and readings are
        // shown.
        addDetail("Leak", seq, newest.addSecs(-1), {DetailGas{.Name = QStringLiteral("OLD")}}, 0, {{"Mode", "BASE"}});
        show(seq);
        // Two titles give three columns. One title gives five, with columns 2 to 4 hidden.
        const int cols = c.Titles.size() == 2 ? 3 : 5;
        ASSERT_EQ(grid().Cols(), cols) << c.What;
        QList<QStringList> want = identityRows(cols);
        // Trailing cells of the title and reading rows that no channel fills are empty strings.
        want << QStringList{"Gas(FullScale)"} + c.Titles + QStringList(cols - 1 - c.Titles.size(), QString())
             << QStringList{"PEAK"} + c.Readings + QStringList(cols - 1 - c.Readings.size(), QString());
        SCOPED_TRACE(c.What);
        expectRows(want);
        expectHiddenColumns(cols == 3 ? QList<int>{} : QList<int>{2, 3, 4});
        expectMergedRows({0, 1, 2, 3, 4, 5, 6, 7});
        expectPropertyLook();
    }
}

TEST_F(LeakSheetTest, ClickedInTheBrowserAfterASheetThatHidEveryColumn)
{
    showSheetThatHidesEveryColumn();
    const qint32 seq = addHead(13, {HeadGas{}, HeadGas{}}, {}, {}, 7);
    // Default channels show 500ppm titles and 25 ppm readings.
    addDetail("Leak", seq, newest, {DetailGas{}, DetailGas{}}, 0, {{"Mode", "BASE"}});
    clickLog(seq, "d");
    EXPECT_EQ(browser->BrowseDatas.Types, 13);
    QList<QStringList> want = identityRows(3);
    want << QStringList{"Gas(FullScale)", "CH1(500ppm)", "CH2(500ppm)"} << QStringList{"BASE", "25 ppm", "25 ppm"};
    expectRows(want);
    // Nothing stays hidden from the previous sheet.
    expectHiddenColumns({});
    expectHiddenRows({});
    expectMergedRows({0, 1, 2, 3, 4, 5, 6, 7});
    expectPropertyLook();
}

TEST_F(LeakSheetTest, BlankFirstChannelHidesItsColumnAndWithoutDetailEveryColumnHides)
{
    const qint32 seq = addHead(13, {HeadGas{}, HeadGas{}}, {}, {}, 7);
    // A blank name on channel 1 titles it ----(---) and hides column 1.
    addDetail("Leak", seq, newest, {DetailGas{.Name = QStringLiteral(" ")}, DetailGas{}}, 0, {{"Mode", "PEAK"}});
    show(seq);
    EXPECT_EQ(row(8), (QStringList{"Gas(FullScale)", "----(---)", "CH2(500ppm)"}));
    expectHiddenColumns({1});

    // A head with no Leak row gives five blank columns, all hidden, and only row 0 merged.
    const qint32 empty = addHead(13, {HeadGas{}}, {}, {}, 7);
    show(empty);
    ASSERT_EQ(grid().Cols(), 5);
    EXPECT_EQ(row(8), QStringList(5, QString()));
    EXPECT_EQ(row(9), QStringList(5, QString()));
    expectHiddenColumns({0, 1, 2, 3, 4});
    expectMergedRows({0});
    // The title row keeps its grey background even with no data.
    EXPECT_EQ(grid().CellBackColor(8, 4), 0xE0E0E0);
}

} // namespace
