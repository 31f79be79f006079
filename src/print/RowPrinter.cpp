/*
 * Every tabular page prints through this shared cell printer. Callers fill ColumnPos and
 * ColumnAlign, then print rows. PrintCells places each text in its slot at one common top and then
 * moves the text position down one row. PrintGridRow feeds it the shown columns of a grid row.
 * Rule draws a line below the position, and pageBreak, on a printer only, starts a new page with
 * the header.
 */
#include "common/NumberText.h"
#include "common/modHelpers.h"
#include "platform/gui/FlexGrid.h"
#include "print/ReportPages.h"
#include "view/TwipsTarget.h"

// The row and cell printer every tabular page prints through, and the rules and page breaks the
// pages share.

namespace {

// ColumnPos has one more entry than there are slots, so slot 11's right edge is ColumnPos[12].
constexpr int kSlots = 12;

} // namespace

ReportPages::ReportPages(TwipsTarget& target, const PrintRequest& request) : m_target(target), m_request(request) {}

float ReportPages::rowHeight() const
{
    return 1.1f * m_target.TextHeight(QStringLiteral("W"));
}

void ReportPages::PrintCells(const QStringList& cells)
{
    const float h = rowHeight();
    // The top is kept so every cell starts at the same height, whatever printing the previous cell
    // did to the position.
    const float y = m_target.CurrentY();
    m_target.setCurrentX(ColumnPos[0]);
    for (int i = 0; i < cells.size() && i < kSlots; ++i) {
        const QString& t = cells[i];
        const float left = ColumnPos[size_t(i)];
        const float w = ColumnPos[size_t(i + 1)] - left;
        float offset = 0;
        qint32 code = ColumnAlign[size_t(i)];
        // Codes 3 and 4 are resolved from the text. With code 3, "12.5" goes right-aligned and
        // "abc" centred. With code 4, "---" or a number is centred and other text is left-aligned.
        if (code == 3)
            code = NumberText::isNumber(t) ? 2 : 1;
        else if (code == 4)
            code = t.contains(QStringLiteral("---")) || NumberText::isNumber(t) ? 1 : 0;
        if (code == 1 || code == 2) {
            const float tw = m_target.TextWidth(t);
            // Example with a slot 1000 wide and text 200 wide: centred gives offset 400; code 2
            // gives 800 - 200 = 600, so the text ends at 800. Text wider than the slot gets a
            // negative offset.
            offset = code == 1 ? (w - tw) / 2 : (w - tw) - 0.2f * w;
        }
        m_target.setCurrentX(left + offset);
        m_target.setCurrentY(y);
        // An empty text still takes its slot; only the drawing is skipped.
        if (!t.isEmpty())
            m_target.PrintOn(t);
    }
    // The position moves down one row even when the list is empty, which is how blankRow advances.
    m_target.setCurrentY(y + h);
}

void ReportPages::PrintGridRow(const FlexGrid& grid, int row, int firstCol, int lastCol)
{
    QStringList texts;
    for (int c = firstCol; c <= lastCol; ++c)
        if (!grid.ColHidden(c))
            texts << grid.TextMatrix(row, c);
    // A row with no shown columns, or more than 12, prints nothing and leaves the position
    // unmoved.
    if (!texts.isEmpty() && texts.size() <= kSlots)
        PrintCells(texts);
}

void ReportPages::Rule(float width)
{
    m_target.setDrawWidth(width);
    m_target.setCurrentX(0);
    // The line goes 30 below the current position, across the whole scale width.
    const float y = m_target.CurrentY() + 30;
    m_target.setForeColor(0);
    m_target.DrawLine(0, y, m_target.ScaleWidth(), y);
    // The draw width goes back to 1 so later lines are not drawn at the rule's width.
    m_target.setDrawWidth(1);
}

void ReportPages::setAlign(int from, int to, qint32 code)
{
    for (int i = from; i <= to; ++i)
        ColumnAlign[size_t(i)] = code;
}

bool ReportPages::pageBreak(bool rowsFollow)
{
    // No break on a preview target, after the last row, or while the position is at or above 95 %
    // of the scale height.
    if (!m_target.IsPrinter() || !rowsFollow || m_target.CurrentY() <= 0.95f * m_target.ScaleHeight())
        return false;
    m_target.NewPage();
    PrintHeader();
    // Rows resume at a tenth of the scale width below the top, which is measured on the width, not
    // the height.
    m_target.setCurrentY(0.1f * m_target.ScaleWidth());
    return true;
}
