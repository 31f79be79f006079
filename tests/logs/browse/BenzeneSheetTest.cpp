/*
 * These tests cover the property sheet of a type-16 log. Each test adds a head row through
 * addBenzene and usually a SnapShot detail row. It then opens the sheet, either directly through
 * show or through clickLog in the browser, and checks the grid's text, hidden columns, merged rows
 * and look. identityRows gives the eight rows every case shares. Each case then appends rows 8 and
 * 9: the shown channel's caption and its reading.
 */
#include "logs/browse/SummarySheetFixture.h"

#include "common/ResourceTexts.h"

namespace {

class BenzeneSheetTest : public SummarySheetFixture
{
protected:
    // Time of the detail row the sheet must read; the first test also adds an "OLD" row one second
    // earlier, so it passes only if the later row wins.
    const QDateTime newest{QDate(2021, 1, 15), QTime(10, 5)};

    // Adds a type-16 head row with three default channels and `mode` under the "LunchBreak" key,
    // and returns the sequence number the other helpers take.
    qint32 addBenzene(const QVariant& mode, const QList<HeadGas>& gases = {HeadGas{}, HeadGas{}, HeadGas{}})
    {
        return addHead(16, gases, {}, {{"LunchBreak", mode}}, 7);
    }
    // Opens the sheet from the key "<seq> e" without a browser click, so BrowseDatas is left as it
    // was.
    void show(qint32 seq) { browser->ShowLogProperty(QString::number(seq) + " e", "QV-4820"); }
    // Rows 0 to 7, which do not depend on the detail row; these are the rows the first test
    // expects to be merged.
    static QList<QStringList> identityRows()
    {
        return {{"Property", "Value", "Value", "Value", "Value"},
                repeated("Name", "LOG", 5),
                repeated("Sampling Date/Time", "1/15/2021 10:00:00 AM", 5),
                repeated("Serial No.", "AB123", 5),
                repeated("Station ID", "ST1", 5),
                repeated("User ID", "U1", 5),
                repeated("-----", "-----", 5),
                repeated("-----", "-----", 5)};
    }
    // A static so one reference can be returned and reused; an empty name marks the channel as
    // having no name.
    static const DetailGas& unnamed()
    {
        static const DetailGas g{.Name = QString(), .Val = 1.0};
        return g;
    }
};

// Mode picks the label in row 9: 4 gives "Concentration", 5 and 0 give "STEL", null gives "-----".
// Channel n's range bit is 1 << (n - 1). LoFlag 2 leaves channel 1 in its first range ("1.2 ppm"),
// and LoFlag 1 moves it to the second ("1.25 vol%"). A null LoFlag turns the reading into "-----".
TEST_F(BenzeneSheetTest, FirstNamedChannelUnderTheModesLabel)
{
    struct Case
    {
        QVariant Mode;
        QList<DetailGas> Gases;
        QVariant LoFlag;
        QStringList Title, Reading;
    };
    const DetailGas benzene{.Name = QStringLiteral("C6H6"), .Full = 50.0, .Point = 1, .Val = 1.25};
    const QList<Case> cases = {
        {4, {benzene, DetailGas{}}, 0, {"Gas(FullScale)", "C6H6(50.0ppm)", "", "", ""}, {"Concentration", "1.2 ppm", "", "", ""}},
        {5, {benzene}, 2, {"Gas(FullScale)", "C6H6(50.0ppm)", "", "", ""}, {"STEL", "1.2 ppm", "", "", ""}},
        {0, {benzene}, 1, {"Gas(FullScale)", "C6H6(50.0ppm)", "", "", ""}, {"STEL", "1.25 vol%", "", "", ""}},
        // Only channel 3 named: it stands in column 1; its own bit selects the second range.
        {4, {unnamed(), unnamed(), DetailGas{.Val = 6.0}}, 4, {"Gas(FullScale)", "CH3(500ppm)", "", "", ""},
         {"Concentration", "over", "", "", ""}},
        // Channel 7, disabled in the head row (past its listed channels): still the shown channel.
        {4, {unnamed(), unnamed(), unnamed(), unnamed(), unnamed(), unnamed(), DetailGas{}}, 0,
         {"Gas(FullScale)", "CH7(500ppm)", "", "", ""}, {"Concentration", "-----", "", "", ""}},
        {QVariant(), {benzene}, 0, {"Gas(FullScale)", "C6H6(50.0ppm)", "", "", ""}, {"-----", "1.2 ppm", "", "", ""}},
        {4, {benzene}, QVariant(), {"Gas(FullScale)", "C6H6(50.0ppm)", "", "", ""}, {"Concentration", "-----", "", "", ""}},
        // No named channel: rows 8 and 9 stay empty.
        {4, {unnamed()}, 0, QStringList(5, QString()), QStringList(5, QString())},
    };
    for (const Case& c : cases) {
        // A fresh log per case, so no case reads another case's detail rows.
        const qint32 seq = addBenzene(c.Mode);
        addDetail("SnapShot", seq, newest, c.Gases, c.LoFlag);
        addDetail("SnapShot", seq, newest.addSecs(-1), {DetailGas{.Name = QStringLiteral("OLD")}}, 0);
        show(seq);
        QList<QStringList> want = identityRows();
        want << c.Title << c.Reading;
        expectRows(want);
        expectHiddenColumns({});
        expectMergedRows({0, 1, 2, 3, 4, 5, 6, 7});
        expectPropertyLook();
    }
}

// The sheet must unhide every column and row left hidden by the previous sheet, and the click must
// record type 16.
TEST_F(BenzeneSheetTest, ClickedInTheBrowserAfterASheetThatHidEveryColumn)
{
    showSheetThatHidesEveryColumn();
    const qint32 seq = addBenzene(4);
    addDetail("SnapShot", seq, newest, {DetailGas{}}, 0);
    clickLog(seq, "e");
    EXPECT_EQ(browser->BrowseDatas.Types, 16);
    QList<QStringList> want = identityRows();
    want << QStringList{"Gas(FullScale)", "CH1(500ppm)", "", "", ""} << QStringList{"Concentration", "25 ppm", "", "", ""};
    expectRows(want);
    expectHiddenColumns({});
    expectHiddenRows({});
    expectMergedRows({0, 1, 2, 3, 4, 5, 6, 7});
    expectPropertyLook();
}

// With no detail row, rows 8 and 9 stay empty and only the header row merges, yet the columns
// hidden earlier are still shown again.
TEST_F(BenzeneSheetTest, WithoutDetailRowNothingMergesAndNoColumnHides)
{
    showSheetThatHidesEveryColumn();
    const qint32 seq = addBenzene(4);
    show(seq);
    QList<QStringList> want = identityRows();
    want << QStringList(5, QString()) << QStringList(5, QString());
    expectRows(want);
    expectHiddenColumns({});
    expectMergedRows({0});
    expectPropertyLook();
}

TEST_F(BenzeneSheetTest, WithoutHeadRowTheLabelIsStelAndTheChannelDisabled)
{
    const qint32 seq = addBenzene(4);
    // The detail row is stored under log 0, the log read once the head row is gone; with no head
    // row, rows 1 to 7 come out empty.
    addDetail("SnapShot", 0, newest, {DetailGas{}}, 0);
    t.db().Execute("DELETE FROM Log_head");
    show(seq);
    EXPECT_EQ(row(8), (QStringList{"Gas(FullScale)", "CH1(500ppm)", "", "", ""}));
    EXPECT_EQ(row(9), (QStringList{"STEL", "-----", "", "", ""}));
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(row(r), QStringList(5, QString())) << r;
}

TEST_F(BenzeneSheetTest, CaptionsAndFiveColumnWidthsInEitherLanguage)
{
    struct Case
    {
        QString Language;
        double FirstToSecond; // width of column 0 over the width of column 1
    };
    const qint32 seq = addBenzene(4);
    addDetail("SnapShot", seq, newest, {DetailGas{}}, 0);
    // The expected ratio of column 0 to column 1 is 1.0 in Japanese and about 1.43 in English.
    for (const Case& c : {Case{"ja", 0.2 / 0.2}, Case{"en", 0.25 / 0.175}}) {
        LoadResStrings(c.Language);
        clickLog(seq, "e");
        SCOPED_TRACE(c.Language.toStdString());
        EXPECT_EQ(grid().TextMatrix(0, 0), GetResString(5604));
        EXPECT_EQ(grid().TextMatrix(0, 4), GetResString(5605));
        EXPECT_EQ(grid().TextMatrix(1, 0), GetResString(5606));
        EXPECT_EQ(grid().TextMatrix(8, 0), GetResString(5750));
        EXPECT_EQ(grid().TextMatrix(9, 0), GetResString(5691));
        // Whole pixels on a narrow grid: near enough to tell the two languages apart.
        EXPECT_NEAR(double(grid().ColWidth(0)) / grid().ColWidth(1), c.FirstToSecond, 0.1);
        // Columns 1 and 3 must share one width in either language.
        EXPECT_EQ(grid().ColWidth(1), grid().ColWidth(3));
    }
}

} // namespace
