#include "app/data/BrowseColumnNeeds.h"

#include "common/ResourceTexts.h"
#include "platform/gui/FlexGrid.h"

namespace {

constexpr int kHeadingRow = 0;
constexpr qint16 kDateHeading = 5621;  // "Date/Time"

} // namespace

std::vector<int> BrowseColumnNeeds(const FlexGrid& table)
{
    std::vector<int> needs(size_t(qMax(0, table.Cols())), 0);
    if (table.Rows() == 0)
        return needs;
    const QString dateHeading = GetResString(kDateHeading);
    for (int c = 0; c < table.Cols(); ++c) {
        const QString heading = table.TextMatrix(kHeadingRow, c);
        if (heading.trimmed().isEmpty())
            continue;
        int& need = needs[size_t(c)];
        need = table.TextWidthInCell(heading);
        if (heading != dateHeading)
            continue;
        for (int r = kHeadingRow + 1; r < table.Rows(); ++r)
            need = qMax(need, table.TextWidthInCell(table.TextMatrix(r, c)));
    }
    return needs;
}

BrowseColumns BrowseColumnsOf(const FlexGrid& table, const std::vector<int>& needs)
{
    BrowseColumns columns(size_t(qMax(0, table.Cols())));
    for (int c = 0; c < table.Cols(); ++c) {
        BrowseColumn& column = columns[size_t(c)];
        column.Width = table.ColWidth(c);
        column.Hidden = table.ColHidden(c);
        column.Needs = size_t(c) < needs.size() ? needs[size_t(c)] : 0;
    }
    return columns;
}
