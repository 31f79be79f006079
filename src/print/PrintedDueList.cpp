#include <QApplication>

#include <stdexcept>

#include "platform/gui/FlexGrid.h"
#include "print/ReportPages.h"
#include "view/TwipsTarget.h"

// The calibration and bump test due lists on paper: the grid's texts as a ruled table of twelve
// slots, the title row repeated under the header of every further page.

namespace {

constexpr int kSlots = 12;
constexpr float kEdges[kSlots] = {0.01f, 0.03f, 0.13f, 0.19f, 0.28f, 0.37f, 0.46f, 0.55f, 0.64f, 0.73f, 0.82f, 0.91f};
constexpr float kListFontSize = 7;
constexpr float kPortraitShrink = 0.65f;  // a printer that keeps portrait gets a smaller font still

// The row's twelve texts; a cell past the grid's last column prints empty.
QStringList rowTexts(const FlexGrid& grid, int row)
{
    QStringList cells;
    for (int c = 0; c < kSlots; ++c)
        cells.append(c < grid.Cols() ? grid.TextMatrix(row, c) : QString());
    return cells;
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

    t.setFontSize(kListFontSize);
    if (h > w)
        t.setFontSize(kPortraitShrink * float(QApplication::font().pointSizeF()));
    for (int i = 0; i < kSlots; ++i)
        ColumnPos[size_t(i)] = kEdges[i] * w;
    ColumnPos[kSlots] = w;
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
            titleRow();
            Rule();
            dataCodes();
        }
    }
    Rule(4);
}
