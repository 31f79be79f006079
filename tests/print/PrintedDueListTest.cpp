#include <gtest/gtest.h>

#include <QApplication>

#include "platform/gui/FlexGrid.h"
#include "print/ReportPages.h"
#include "support/LocaleScope.h"
#include "view/RecordingTarget.h"

// The printed due lists: the grid's texts in twelve slots between a thin and a thick rule, the
// title row repeated under the header of every further page.

namespace {

using Kind = RecordingTarget::Kind;

class PrintedDueList : public ::testing::Test
{
protected:
    void fill(int rows, int cols = 12)
    {
        grid.setCols(cols);
        grid.setRows(rows + 1);
        for (int c = 0; c < cols; ++c)
            grid.setTextMatrix(0, c, c == 1 ? QStringLiteral("SerialNo") : QStringLiteral("T%1").arg(c));
        for (int r = 1; r <= rows; ++r) {
            grid.setTextMatrix(r, 0, QString::number(r));
            grid.setTextMatrix(r, 1, QStringLiteral("SN%1").arg(r, 4, 10, QLatin1Char('0')));
        }
        request.DataType = 4;
        request.Table = &grid;
    }
    std::vector<RecordingTarget::Op> lines() const { return target.of(Kind::Line); }

    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    FlexGrid grid;
    RecordingTarget target;
    PrintRequest request;
};

}  // namespace

TEST_F(PrintedDueList, AListWithoutInstrumentsIsRuleBlankTitleAndClosingRule)
{
    fill(0);
    ReportPages(target, request).PrintDueList();
    const auto rules = lines();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_FLOAT_EQ(rules[0].y1, 8000.0f / 20 + 30);
    EXPECT_FLOAT_EQ(rules[0].x1, 0);
    EXPECT_FLOAT_EQ(rules[0].x2, 12000);
    EXPECT_FLOAT_EQ(rules[0].width, 1);
    EXPECT_FLOAT_EQ(rules[1].width, 4);
    const auto* title = target.firstText("SerialNo");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(title->y1, rules[0].y1 + 200) << "below the blank row";
    EXPECT_LT(title->y1, rules[1].y1);
    EXPECT_FLOAT_EQ(title->size, 7);
    EXPECT_TRUE(target.of(Kind::NewPage).empty());
    EXPECT_FLOAT_EQ(target.DrawWidth(), 1);
}

TEST_F(PrintedDueList, DataRowsStartAtTheirSlotsAndCellsPastTheGridAreEmpty)
{
    fill(2, 9);
    ReportPages(target, request).PrintDueList();
    const auto* serial = target.firstText("SN0002");
    ASSERT_NE(serial, nullptr);
    EXPECT_FLOAT_EQ(serial->x1, 0.03f * 12000);
    const auto* number = target.firstText("2");
    ASSERT_NE(number, nullptr);
    EXPECT_GT(number->x1, 0.01f * 12000) << "centred in slot 0";
    EXPECT_EQ(target.firstText("T9"), nullptr);
}

TEST_F(PrintedDueList, APrinterBreaksPagesWithHeaderAndTitleRowAndNoBreakAfterTheLastRow)
{
    fill(150);
    target.Printer = true;
    ReportPages(target, request).PrintDueList();
    const auto pages = target.of(Kind::NewPage);
    ASSERT_GE(pages.size(), 2u);
    const auto titles = target.texts("SerialNo");
    ASSERT_EQ(titles.size(), pages.size() + 1);
    for (size_t i = 1; i < titles.size(); ++i)
        EXPECT_FLOAT_EQ(titles[i].size, 9) << "the header's size after a break";
    EXPECT_FLOAT_EQ(titles[0].size, 7);
    for (int r = 1; r <= 150; ++r)
        EXPECT_EQ(target.texts(QStringLiteral("SN%1").arg(r, 4, 10, QLatin1Char('0'))).size(), 1u) << r;
    // The closing rule follows the last row.
    const auto rules = lines();
    EXPECT_FLOAT_EQ(rules.back().width, 4);
    EXPECT_GT(rules.back().y1, target.firstText("SN0150")->y1);
}

TEST_F(PrintedDueList, APortraitPageTakesASmallerFont)
{
    fill(1);
    target.Width = 8000;
    target.Height = 12000;
    ReportPages(target, request).PrintDueList();
    EXPECT_NEAR(target.firstText("SerialNo")->size, 0.65 * QApplication::font().pointSizeF(), 0.01);
}
