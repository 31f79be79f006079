#include <stdexcept>

#include "platform/gui/FlexGrid.h"
#include "print/FittedText.h"
#include "print/ReportPages.h"
#include "view/TwipsTarget.h"

// The calibration and bump test due lists on paper: the grid's texts as a ruled table of twelve
// columns, each as wide as its widest text and a gap, the title row repeated under the header of
// every further page.

namespace {

constexpr int kSlots = 12;
constexpr float kLeftEdge = 0.01f;   // of the page's width
constexpr float kLargestSize = 9;    // the page header's size
constexpr float kGap = 150;          // twips between a column's widest text and the next column
// A printer that keeps portrait gets the landscape table in a size this small if need be.
constexpr float kSmallestSize = 2;

// The row's twelve texts; a cell past the grid's last column prints empty.
QStringList rowTexts(const FlexGrid& grid, int row)
{
    QStringList cells;
    for (int c = 0; c < kSlots; ++c)
        cells.append(c < grid.Cols() ? grid.TextMatrix(row, c) : QString());
    return cells;
}

// The widest text of each column, title row included, in the target's font.
std::array<QString, kSlots> widestTexts(const TwipsTarget& t, const FlexGrid& grid)
{
    std::array<QString, kSlots> widest;
    std::array<float, kSlots> widths{};
    for (int r = 0; r < grid.Rows(); ++r) {
        const QStringList cells = rowTexts(grid, r);
        for (int c = 0; c < kSlots; ++c) {
            const float w = t.TextWidth(cells[c]);
            if (w > widths[size_t(c)]) {
                widths[size_t(c)] = w;
                widest[size_t(c)] = cells[c];
            }
        }
    }
    return widest;
}

// The largest size from the page header's down at which every column holds its widest text and a
// gap between `left` and `right`; the room left over goes to the columns in proportion. Should even
// the smallest size not do (a page far too narrow), the columns share the width in proportion to
// their needs. Sets the target's font to that size and `edges` to the columns' left edges and the
// right edge.
float fitColumns(TwipsTarget& t, const std::array<QString, kSlots>& widest, float left, float right,
                 std::array<float, kSlots + 1>& edges)
{
    float size = kLargestSize;
    std::array<float, kSlots> needs{};
    float total = 0;
    for (;; size -= TextFit::SizeStep) {
        t.setFontSize(size);
        total = 0;
        for (int c = 0; c < kSlots; ++c) {
            needs[size_t(c)] = t.TextWidth(widest[size_t(c)]) + kGap;
            total += needs[size_t(c)];
        }
        if (total <= right - left || size - TextFit::SizeStep < kSmallestSize)
            break;
    }
    const float scale = (right - left) / total;
    float x = left;
    for (int c = 0; c < kSlots; ++c) {
        edges[size_t(c)] = x;
        x += needs[size_t(c)] * scale;
    }
    edges[kSlots] = right;
    return size;
}

}  // namespace

void ReportPages::PrintDueList()
{
    if (!m_request.Table)
        throw std::runtime_error("The due list to print was not handed over.");
    const FlexGrid& grid = *m_request.Table;
    TwipsTarget& t = m_target;
    const float w = t.ScaleWidth();
    const float h = t.ScaleHeight();

    t.setFontSize(kLargestSize);
    const float size = fitColumns(t, widestTexts(t, grid), kLeftEdge * w, w, ColumnPos);
    auto dataCodes = [&] {
        setAlign(0, 0, 1);
        setAlign(1, kSlots - 1, 0);
    };
    auto titleRow = [&] {
        setAlign(0, kSlots - 1, 1);
        PrintCells(rowTexts(grid, 0));
    };

    dataCodes();
    t.setForeColor(0);
    t.setCurrentY(h / 20);
    Rule();
    blankRow();
    const int rows = grid.Rows();
    if (rows > 0)
        titleRow();
    dataCodes();
    for (int r = 1; r < rows; ++r) {
        PrintCells(rowTexts(grid, r));
        if (pageBreak(r < rows - 1)) {
            // The header leaves its own size; the columns were measured in the list's.
            t.setFontSize(size);
            titleRow();
            Rule();
            dataCodes();
        }
    }
    Rule(4);
}
