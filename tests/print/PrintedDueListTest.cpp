/*
 * Checks ReportPages::PrintDueList against a RecordingTarget, which keeps each drawing call as an
 * Op with kind, position, size and width. It then checks the PDF that PrintService writes for the
 * due-list kinds. The fixture fills a FlexGrid whose row 0 holds titles and whose later rows hold
 * a number and a padded serial, and it points a kind 4 PrintRequest at that grid. The column tests
 * add dates and fix the target's metrics, so the chosen size can be bounded by arithmetic. The PDF
 * test reads the file back as text and line widths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/data/PdfFile.h"
#include "platform/gui/FlexGrid.h"
#include "print/PrintService.h"
#include "print/ReportPages.h"
#include "support/LocaleScope.h"
#include "support/PdfDrawing.h"
#include "support/ScriptedDialogService.h"
#include "view/RecordingTarget.h"

// The printed due lists: the grid's texts in twelve slots between a thin and a thick rule, the
// title row repeated under the header of every further page.

namespace {

using Kind = RecordingTarget::Kind;

class PrintedDueList : public ::testing::Test
{
protected:
    // The grid gets rows plus one for the title row; only columns 0 and 1 of the data rows are
    // filled. With r = 2 the serial is "SN0002", four digits padded with zeros.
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
    // The target's Line ops, in the order they were drawn.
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
    // The first rule lies at 8000 / 20 + 30 = 430 and spans 0 to 12000 at width 1. The second, at
    // width 4, closes the list.
    EXPECT_FLOAT_EQ(rules[0].y1, 8000.0f / 20 + 30);
    EXPECT_FLOAT_EQ(rules[0].x1, 0);
    EXPECT_FLOAT_EQ(rules[0].x2, 12000);
    EXPECT_FLOAT_EQ(rules[0].width, 1);
    EXPECT_FLOAT_EQ(rules[1].width, 4);
    const auto* title = target.firstText("SerialNo");
    ASSERT_NE(title, nullptr);
    // 200 above the rule stands for the blank row that comes before the titles.
    EXPECT_GT(title->y1, rules[0].y1 + 200) << "below the blank row";
    EXPECT_LT(title->y1, rules[1].y1);
    // With no data rows nothing widens a column, so the titles keep size 9.
    EXPECT_FLOAT_EQ(title->size, 9) << "the header's size where the columns fit in it";
    EXPECT_TRUE(target.of(Kind::NewPage).empty());
    // The drawing width is back at 1 once the list is done.
    EXPECT_FLOAT_EQ(target.DrawWidth(), 1);
}

TEST_F(PrintedDueList, DataRowsStartAtTheirColumnsAndCellsPastTheGridAreEmpty)
{
    // The grid has nine columns against the list's twelve slots, so slots 9 to 11 have no cell and
    // no "T9" is drawn.
    fill(2, 9);
    ReportPages(target, request).PrintDueList();
    const auto* serial = target.firstText("SN0002");
    const auto* number = target.firstText("2");
    ASSERT_NE(serial, nullptr);
    ASSERT_NE(number, nullptr);
    // The number's left edge must lie past 0.01 * 12000 = 120, as a text centred in its column.
    EXPECT_GT(number->x1, 0.01f * 12000) << "centred in the first column";
    EXPECT_GE(serial->x1, number->x1 + target.TextWidthAt(*number));
    EXPECT_FLOAT_EQ(serial->y1, number->y1);
    EXPECT_EQ(target.firstText("T9"), nullptr);
}

// A full list in a common face: every column at least as wide as its widest text and a gap, the
// whole table within the page, in the largest size that allows it.
class PrintedDueListColumns : public PrintedDueList
{
protected:
    // Each date is 19 characters, 1900 twips at 9 points with 100 a character. Eight dates take
    // 15200 of the 15400 width before the other four columns are placed, so the list must shrink
    // below 9.
    void fillDates(int rows)
    {
        fill(rows);
        const QStringList titles = {"No.", "SerialNo", "UserID", "StationID", "Methane", "Oxygen", "Nitrogen Dioxide",
                                    "Carbon Monoxide", "Isobutane", "Hydrogen", "Ammonia", "Last Download"};
        for (int c = 0; c < 12; ++c)
            grid.setTextMatrix(0, c, titles[c]);
        for (int r = 1; r <= rows; ++r) {
            grid.setTextMatrix(r, 2, QStringLiteral("USER%1").arg(r));
            grid.setTextMatrix(r, 3, QStringLiteral("STATION-%1").arg(r));
            for (int c = 4; c < 12; ++c)
                grid.setTextMatrix(r, c, QStringLiteral("1 Mar 2024 09:30:00"));
        }
        target.MetricsSize = 9;
        target.CharWidth = 100;
        target.Width = 15400;
        target.Height = 10600;
    }
    // The texts of every printed row, left to right.
    std::vector<std::vector<RecordingTarget::Op>> rowsOfTexts() const
    {
        // Keyed by page, then y, so the map yields the rows page by page and top to bottom.
        std::map<std::pair<int, float>, std::vector<RecordingTarget::Op>> rows;
        int page = 0;
        for (const auto& op : target.Ops) {
            if (op.kind == Kind::NewPage)
                ++page;
            // 0.04 of a height of 10600 is 424; text above that is the page header.
            if (op.kind == Kind::Text && op.y1 > 0.04f * target.Height)  // below the page header
                rows[{page, op.y1}].push_back(op);
        }
        std::vector<std::vector<RecordingTarget::Op>> out;
        for (auto& [key, texts] : rows) {
            // Sorting by x lets each text be compared with its right-hand neighbour.
            std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.x1 < b.x1; });
            out.push_back(texts);
        }
        return out;
    }
};

TEST_F(PrintedDueListColumns, EveryColumnHoldsItsWidestTextAndAGapWithinThePage)
{
    for (bool portrait : {false, true}) {
        SCOPED_TRACE(portrait);
        // The target is reused, so its ops are cleared. fillDates restores the landscape sizes
        // before the portrait pass swaps them, which gives a page 10600 wide.
        target.Ops.clear();
        fillDates(3);
        if (portrait)
            std::swap(target.Width, target.Height);
        ReportPages(target, request).PrintDueList();
        const auto rows = rowsOfTexts();
        // One title row plus three data rows.
        ASSERT_EQ(rows.size(), 4u);
        float size = 0;
        float rightmost = 0;
        for (const auto& row : rows) {
            ASSERT_EQ(row.size(), 12u);
            for (size_t i = 0; i < row.size(); ++i) {
                size = row[i].size;
                EXPECT_FLOAT_EQ(row[i].size, row[0].size);
                EXPECT_GE(row[i].x1, 0);
                const float right = row[i].x1 + target.TextWidthAt(row[i]);
                EXPECT_LE(right, target.Width);
                rightmost = std::max(rightmost, right);
                // The gap, or half of it on either side of a text centred in its column.
                if (i + 1 < row.size()) {
                    // 74 twips must separate neighbours, whether the gap is whole or split on both
                    // sides of a centred text.
                    EXPECT_GE(row[i + 1].x1, right + 74)
                        << row[i].text.toStdString() << " | " << row[i + 1].text.toStdString();
                }
            }
        }
        EXPECT_LT(size, 9) << "nine points do not fit eight dates";
        EXPECT_GE(size, portrait ? 2 : 5) << "a portrait page takes a smaller size still";
        // More than 0.9 of the width, 13860 on the landscape page, shows the size was not shrunk
        // further than needed.
        EXPECT_GT(rightmost, 0.9f * target.Width) << "the table takes the page's width";
    }
}

TEST_F(PrintedDueListColumns, APrinterBreaksPagesWithHeaderAndTitleRowInTheListsSize)
{
    fillDates(150);
    // With Printer set the list breaks pages, and the header and title row repeat after each
    // NewPage. There is therefore one more "SerialNo" than there are breaks.
    target.Printer = true;
    ReportPages(target, request).PrintDueList();
    const auto pages = target.of(Kind::NewPage);
    ASSERT_GE(pages.size(), 2u);
    const auto titles = target.texts("SerialNo");
    ASSERT_EQ(titles.size(), pages.size() + 1);
    EXPECT_LT(titles[0].size, 9);
    for (size_t i = 1; i < titles.size(); ++i)
        EXPECT_FLOAT_EQ(titles[i].size, titles[0].size) << "the columns were measured in that size";
    // Each of the 150 serials appears exactly once, neither lost nor repeated at a break.
    for (int r = 1; r <= 150; ++r) {
        const auto rowTexts = target.texts(QStringLiteral("SN%1").arg(r, 4, 10, QLatin1Char('0')));
        ASSERT_EQ(rowTexts.size(), 1u) << r;
        EXPECT_FLOAT_EQ(rowTexts[0].size, titles[0].size);
    }
    // The closing rule follows the last row.
    const auto rules = lines();
    EXPECT_FLOAT_EQ(rules.back().width, 4);
    EXPECT_GT(rules.back().y1, target.firstText("SN0150")->y1);
}

namespace {

// Both due lists printed by the print service to a real PDF file and read back.
class PrintedDueListPdf : public PrintedDueListColumns
{
protected:
    QTemporaryDir dir;
    ScriptedDialogService dialogs;
};

}  // namespace

TEST_F(PrintedDueListPdf, ReadsBackWithEveryDateWholeAndThinRules)
{
    fillDates(3);
    // Row 2's last column gets its own date, so the pattern can show that the final column is read
    // from the grid.
    grid.setTextMatrix(2, 11, QStringLiteral("12 Jun 2024 17:45:10"));
    for (qint32 kind : {4, 12}) {
        SCOPED_TRACE(kind);
        request.DataType = kind;
        const QString path = dir.filePath(QStringLiteral("due%1.pdf").arg(kind));
        PrintService service;
        service.Printers = [] { return PrinterList{}; };
        dialogs.answerPrinter(0);
        dialogs.answerSaveFile(path);
        service.Print(request);
        PdfFile pdf{path};
        ASSERT_EQ(pdf.Pages(), 1);
        // Width greater than height: both kinds print landscape.
        EXPECT_GT(pdf.PageSize().width(), pdf.PageSize().height()) << "landscape";
        const QString text = pdf.Text();
        // Every row's texts apart: eight dates of a row each whole, with blanks between them.
        for (int r = 1; r <= 3; ++r) {
            const QString last = r == 2 ? QStringLiteral("12 Jun 2024 17:45:10") : QStringLiteral("1 Mar 2024 09:30:00");
            // With r = 2 the pattern begins "SN0002\s+USER2\s+STATION-2\s+", then seven default
            // dates and the escaped last one. The whitespace required between texts shows that no
            // two ran together.
            const QRegularExpression row(QStringLiteral("SN%1\\s+USER%2\\s+STATION-%2\\s+").arg(r, 4, 10, QLatin1Char('0')).arg(r) +
                                         QStringLiteral("(1 Mar 2024 09:30:00\\s+){7}") + QRegularExpression::escape(last));
            EXPECT_TRUE(text.contains(row)) << r << "\n" << text.toStdString();
        }
        for (const char* title : {"SerialNo", "StationID", "Nitrogen Dioxide", "Carbon Monoxide", "Last Download"})
            EXPECT_TRUE(text.contains(title)) << title << "\n" << text.toStdString();
        // The closing rule is four pixels of 600 dpi; no rule is wider.
        const std::vector<double> widths = PdfLineWidths(path);
        ASSERT_FALSE(widths.empty());
        // 4 * 72 / 600 = 0.48 points is the widest line width the file may contain.
        EXPECT_NEAR(*std::max_element(widths.begin(), widths.end()), 4 * 72.0 / 600, 0.01);
    }
}
