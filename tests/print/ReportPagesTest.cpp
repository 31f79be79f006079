/*
 * Checks ReportPages' page header, summary block and browse table against a RecordingTarget that
 * records each text and line op with its position, font and width. Expected positions are worked
 * out from the target's 12000 x 8000 twips page, 100-twip characters and 200-twip text height.
 * ReportPagesTest resets the main globals around each test and fixes the US English locale, so
 * formatted dates compare equal. TablePages adds a grid whose cells name their row and column.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "common/modHelpers.h"
#include "common/modMain.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/interval/clsInterval.h"
#include "platform/VbError.h"
#include "platform/gui/FlexGrid.h"
#include "print/ReportPages.h"
#include "support/LocaleScope.h"
#include "view/RecordingTarget.h"

// The page header, the summary block and the data table on the recording target: exact places of
// the texts and rules, the kind-1 and kind-2 specials and the page break of a printer.

namespace {

using Kind = RecordingTarget::Kind;

class ReportPagesTest : public ::testing::Test
{
protected:
    void SetUp() override { resetMainGlobals(); }
    void TearDown() override { resetMainGlobals(); }

    std::vector<RecordingTarget::Op> lines() const { return target.of(Kind::Line); }
    const RecordingTarget::Op* text(const QString& t) const { return target.firstText(t); }

    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    RecordingTarget target;  // 12000 x 8000 twips, 100 a character, text 200 high
    PrintRequest request;
};

TEST_F(ReportPagesTest, TheHeaderPrintsTitleKindAndDateOnOneLine)
{
    request.DataType = 1;
    ReportPages pages(target, request);
    pages.PrintHeader();
    const auto* title = text("QV-4820 Data Logger");
    ASSERT_NE(title, nullptr);
    // The title starts 10 twips inside the 2 % margins: 240 + 10 = 250 across and 160 + 10 = 170
    // down.
    EXPECT_FLOAT_EQ(title->x1, 0.02f * 12000 + 10);
    EXPECT_FLOAT_EQ(title->y1, 0.02f * 8000 + 10);
    EXPECT_TRUE(title->bold);
    EXPECT_FLOAT_EQ(title->size, 12);
    const auto* kind = text("  (Interval Trend)");
    ASSERT_NE(kind, nullptr);
    // 'QV-4820 Data Logger' is 19 characters of 100 twips, so the kind text starts 1900 after the
    // title.
    EXPECT_FLOAT_EQ(kind->x1, title->x1 + 19 * 100);
    const auto& date = target.Ops.back();
    EXPECT_FLOAT_EQ(date.size, 9);
    EXPECT_FLOAT_EQ(date.y1, title->y1);
    // The date ends 300 twips short of the right edge: its start plus 100 per character equals
    // 11700.
    EXPECT_FLOAT_EQ(date.x1 + 100 * date.text.size(), 12000 - 300);
    // After the header, the position is back at the left edge, one text height below the title,
    // and the font is plain size 9.
    EXPECT_FLOAT_EQ(target.CurrentX(), 0);
    EXPECT_FLOAT_EQ(target.CurrentY(), title->y1 + 200);
    EXPECT_FALSE(target.FontBold());
    EXPECT_FLOAT_EQ(target.FontSize(), 9);
}

TEST_F(ReportPagesTest, TheKindTitleFollowsTheKindAndTheSamplingOfAnAlarmTrend)
{
    clsAlarm alarm;
    request.AlarmData = &alarm;
    struct Case
    {
        qint32 kind;
        int sampling;
        QString title;
    };
    const Case cases[] = {{2, 0, "  (Alarm Trend)"},  {2, 2, "  (Interval Trend)"}, {3, 0, "  (Calibration History)"},
                          {5, 0, "  (Alarm Event)"},  {9, 0, "  (Bar Hole)"},       {14, 0, "  (Setting Event)"},
                          {11, 0, "  (Normal Op Snap Log)"}, {13, 0, "  (Leak Check Snap Log)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The ops are cleared for each case, so text() finds only this case's title.
        target.Ops.clear();
        request.DataType = c.kind;
        // The alarm record the request points at carries the case's sampling value. With kind 2,
        // sampling 0 gives the alarm trend title and sampling 2 gives the interval trend title.
        alarm.setGasBaseInfo(11, c.sampling);
        ReportPages(target, request).PrintHeader();
        EXPECT_NE(text(c.title), nullptr);
    }
}

TEST_F(ReportPagesTest, TheCertificateHeaderIsItsTitleCentredWithoutDate)
{
    request.DataType = 15;
    ReportPages(target, request).PrintHeader();
    ASSERT_EQ(target.Ops.size(), 1u);
    EXPECT_EQ(target.Ops[0].text, "CALIBRATION REPORT");
    // 'CALIBRATION REPORT' is 18 characters, 1800 twips, so centring gives (12000 - 1800) / 2 =
    // 5100. Only one op is recorded, so no date follows.
    EXPECT_FLOAT_EQ(target.Ops[0].x1, (12000 - 1800) / 2.0f);
    EXPECT_FLOAT_EQ(target.Ops[0].y1, 1200);
    EXPECT_TRUE(target.FontBold());
}

TEST_F(ReportPagesTest, TheIntervalSummaryHasItsRowsRulesAndGasRowsFromTheGrid)
{
    clsInterval log;
    log.setGasBaseInfo(0, "LOG 1");
    log.setGasBaseInfo(2, QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    // A 1900-01-01 end prints the period as the start followed by ' to ' and nothing after it.
    log.setGasBaseInfo(3, QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    log.setGasBaseInfo(8, "SN1");
    log.setGasBaseInfo(10, 60);
    log.setDataCount(100);
    log.setEventCount(3);
    FlexGrid summary;
    summary.setRows(19);
    summary.setCols(9);
    // Rows 8 to 18 supply the eleven gas rows, and each cell names its row and column.
    for (int r = 8; r < 19; ++r)
        for (int c = 0; c < 9; ++c)
            summary.setTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    summary.setColHidden(2, true);
    request.DataType = 1;
    request.IntervalData = &log;
    request.Summary = &summary;
    ReportPages pages(target, request);
    pages.PrintSummary();

    // A row is 1.1 x 200 = 220 twips, and the block starts at a twentieth of the height, 400.
    const float row = 220;
    const float top = 8000 / 20.0f;
    ASSERT_NE(text("Property"), nullptr);
    EXPECT_FLOAT_EQ(text("Property")->x1, 240);
    EXPECT_FLOAT_EQ(text("Property")->y1, top);
    EXPECT_FLOAT_EQ(text("Value")->x1, 2400);
    const auto l = lines();
    ASSERT_EQ(l.size(), 3u);
    // Each rule lies 30 below the end of the row above it; the first, thin one is under the
    // heading row.
    EXPECT_FLOAT_EQ(l[0].y1, top + row + 30);
    EXPECT_FLOAT_EQ(l[0].width, 1);
    // The blank row, seven property rows, then the thin rule.
    EXPECT_FLOAT_EQ(l[1].y1, l[0].y1 + 8 * row + 30);
    EXPECT_FLOAT_EQ(l[1].width, 1);
    // The blank row, eleven gas rows, then the thick rule.
    EXPECT_FLOAT_EQ(l[2].y1, l[1].y1 + 12 * row + 30);
    EXPECT_FLOAT_EQ(l[2].width, 4);
    // The position stays on the last rule, and the draw width returns to 1 after the thick one.
    EXPECT_FLOAT_EQ(target.CurrentY(), l[2].y1);
    EXPECT_FLOAT_EQ(target.DrawWidth(), 1);

    EXPECT_NE(text("103"), nullptr) << "samples and events together";
    const QString start = FormatDateTime(QDateTime(QDate(2024, 5, 1), QTime(8, 0)), "General Date");
    ASSERT_NE(text(start + " to "), nullptr) << "a log without an end";
    // Gas rows: the caption left at 2 %, column 3 centred in the second band (column 2 hidden).
    const auto* caption = text("r8c0");
    ASSERT_NE(caption, nullptr);
    EXPECT_FLOAT_EQ(caption->x1, 240);
    EXPECT_EQ(text("r8c2"), nullptr);
    ASSERT_NE(text("r8c3"), nullptr);
    // The second band starts at 3600 and is 1200 wide. 'r8c3' is 400 twips, so it starts at 3600 +
    // 400 = 4000.
    EXPECT_FLOAT_EQ(text("r8c3")->x1, 3600 + (1200 - 400) / 2.0f);
}

TEST_F(ReportPagesTest, ASummaryWithoutItsRecordFails)
{
    request.DataType = 11;
    EXPECT_THROW(ReportPages(target, request).PrintSummary(), VbError) << "no record handed over";
}

class TablePages : public ReportPagesTest
{
protected:
    // Row 0 holds the headings H0, H1, and so on. Cell (r, c) below holds r x 100 + c, so any
    // printed number names its cell; for example, '203' is row 2, column 3.
    void fill(int rows, int cols)
    {
        grid.setCols(cols);
        grid.setRows(rows + 1);
        for (int c = 0; c < cols; ++c)
            grid.setTextMatrix(0, c, QStringLiteral("H%1").arg(c));
        for (int r = 1; r <= rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid.setTextMatrix(r, c, QString::number(r * 100 + c));
        request.Table = &grid;
    }
    FlexGrid grid;
};

TEST_F(TablePages, AStatusCellOfAnIntervalRowPrintsLeftTheOthersCentred)
{
    fill(3, 10);
    grid.setTextMatrix(2, 2, "ALARM");
    // The status cell is given both text and a back colour.
    grid.setCellBackColor(2, 2, 0x0000FF);
    grid.setColHidden(9, true);
    request.DataType = 1;
    ReportPages(target, request).PrintBrowseTable();
    const auto* status = text("ALARM");
    ASSERT_NE(status, nullptr);
    // The status text starts at the slot's left edge, 0.2 x 12000 = 2400.
    EXPECT_FLOAT_EQ(status->x1, 0.2f * 12000);
    const auto* plain = text("203");
    ASSERT_NE(plain, nullptr);
    // '203' is 300 twips centred in a 1200-wide slot starting at 3600: 3600 + 450 = 4050.
    EXPECT_FLOAT_EQ(plain->x1, 0.3f * 12000 + (1200 - 300) / 2.0f);
    EXPECT_EQ(text("209"), nullptr) << "column 9 only under the model switch";
}

TEST_F(TablePages, AnAlarmTrendTableRulesTheAlarmMomentRow)
{
    fill(400, 9);
    // 400 rows of 220 twips need 88000 twips, far more than the default 8000-high page.
    target.Height = 200000;
    request.DataType = 2;
    ReportPages(target, request).PrintBrowseTable();
    const auto l = lines();
    ASSERT_EQ(l.size(), 2u);
    // '36100' is the first cell of row 361.
    const auto* moment = text("36100");
    ASSERT_NE(moment, nullptr);
    EXPECT_FLOAT_EQ(l[1].y1, moment->y1 + 220) << "at the lower edge of row 361, without a gap";

    target.Ops.clear();
    // With 360 rows there is no row 361, so only the first line is drawn.
    fill(360, 9);
    ReportPages(target, request).PrintBrowseTable();
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(TablePages, OnAPrinterAFullPageBreaksWithHeaderAndHeading)
{
    fill(200, 9);
    target.Printer = true;
    request.DataType = 1;
    ReportPages(target, request).PrintBrowseTable();
    const auto pages = target.of(Kind::NewPage);
    ASSERT_GE(pages.size(), 4u);
    // Each page: the header, then the heading at a tenth of the width and its rule.
    std::vector<size_t> breaks;
    for (size_t i = 0; i < target.Ops.size(); ++i)
        if (target.Ops[i].kind == Kind::NewPage)
            breaks.push_back(i);
    for (size_t b : breaks) {
        ASSERT_LT(b + 4, target.Ops.size());
        EXPECT_EQ(target.Ops[b + 1].text, "QV-4820 Data Logger");
        const auto& heading = target.Ops[b + 4];
        EXPECT_EQ(heading.text, "H0");
        EXPECT_FLOAT_EQ(heading.y1, 1200);
        // The row before the break went past 95 % of the page.
        const auto& before = target.Ops[b - 1];
        // 95 % of 8000 is 7600. The last row before a break started at or above that mark and
        // ended below it.
        EXPECT_GT(before.y1 + 220, 0.95f * 8000);
        EXPECT_LE(before.y1, 0.95f * 8000);
    }
    // Rows continue and the last page holds rows.
    EXPECT_EQ(target.texts("20000").size(), 1u);
    EXPECT_EQ(target.Ops.back().kind, Kind::Text);
    EXPECT_EQ(target.Ops.back().text, "20008");
}

TEST_F(TablePages, FixedHeadingsPrintWhateverTheGridsRowZeroHolds)
{
    fill(2, 9);
    grid.setColHidden(4, true);
    request.DataType = 3;
    // For DataType 3 the headings are fixed and are not taken from the grid's row 0.
    ReportPages(target, request).PrintBrowseTable();
    for (const char* heading : {"No", "Date/Time", "Ch1", "Ch6"})
        EXPECT_NE(text(heading), nullptr) << heading;
    EXPECT_EQ(text("H0"), nullptr);
    EXPECT_NE(text("104"), nullptr) << "hidden columns print";

    target.Ops.clear();
    grid.setCols(5);
    EXPECT_THROW(ReportPages(target, request).PrintBrowseTable(), VbError) << "a grid too narrow fails";
}

TEST_F(TablePages, SettingChangesEndTheirFirstCellBeforeItsSlot)
{
    fill(1, 4);
    request.DataType = 14;
    ReportPages(target, request).PrintBrowseTable();
    const auto* first = text("100");
    ASSERT_NE(first, nullptr);
    const float slot = 0.04f * 12000;
    // The slot is 0.04 x 12000 = 480 wide and starts at 240. The 300-twip '100' ends a fifth of
    // the slot before the slot's end: 240 + 480 - 96 = 624, so it starts at 324.
    EXPECT_FLOAT_EQ(first->x1 + 300, 0.02f * 12000 + slot - 0.2f * slot);
    EXPECT_FLOAT_EQ(text("101")->x1, 0.06f * 12000);
}

TEST_F(TablePages, TablesOfOtherKindsBreakTooOnAPrinter)
{
    fill(200, 9);
    target.Printer = true;
    request.DataType = 10;
    ReportPages(target, request).PrintBrowseTable();
    EXPECT_GE(target.of(Kind::NewPage).size(), 4u);
    // At least four breaks plus the first page give at least five copies of the heading.
    EXPECT_GE(target.texts("Ch1").size(), 5u) << "the fixed heading repeated on every page";
}

} // namespace
