#pragma once

#include <QList>

#include "logs/ChannelTable.h"

class FlexGrid;

// Puts a channel table into a grid and gives it the look every trend sheet and summary shares: the
// columns of channels not in use hidden, the title row light grey, the header row centred, the
// identity rows left, the channel cells centred, and rows 0 to 7 merged so that each shows its
// value as one wide cell.
namespace ChannelTableGrid {

struct Look
{
    // The property sheets align every column left; the summaries align only the identity rows
    // left and leave the labels of the channel rows to the grid's own alignment.
    bool EveryColumnLeft = false;
    // Rows left-aligned over their whole width after the channel cells are centred.
    QList<int> LeftRows;
    // Hide each column whose title is "----(---)" or blank.
    bool HideUntitled = true;
};

inline const QList<int> TimeRowsLeft{ChannelTable::TimeRows.begin(), ChannelTable::TimeRows.end()};

// The property sheets of the log browser.
inline const Look PropertySheetLook{true, {}, true};
inline const Look IntervalPropertySheetLook{true, TimeRowsLeft, true};
// The data view's summaries.
inline const Look SummaryLook{false, {}, true};
inline const Look IntervalSummaryLook{false, TimeRowsLeft, true};
// The trend detail window's summaries hide no column.
inline const Look DetailSummaryLook{false, {}, false};
inline const Look DetailIntervalSummaryLook{false, TimeRowsLeft, false};

constexpr qint32 TitleShade = 0xE0E0E0; // RGB(224, 224, 224)

// Sets the table's columns and rows and writes its rows from column 0.
void Write(FlexGrid& grid, const ChannelTable::Table& table);
// Hides each column whose title-row cell is "----(---)" or blank and shows the others.
void HideUntitledColumns(FlexGrid& grid);
// The title row's cells from column 1 on.
void ShadeTitleRow(FlexGrid& grid);
void Align(FlexGrid& grid, const Look& look);
// Rows 0 to 7 merge equal neighbours, the rows below never do.
void SetMergedRows(FlexGrid& grid);
// Hiding, shading, alignment and merging, in this order.
void Finish(FlexGrid& grid, const Look& look);

} // namespace ChannelTableGrid
