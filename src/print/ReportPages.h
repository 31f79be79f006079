#pragma once

#include <QStringList>
#include <QtGlobal>
#include <array>

#include "print/ReportPrinter.h"

class FlexGrid;
class TwipsTarget;

// The printed pages of one report: the page header, the summary block, the data table and the
// event list, drawn in twips on a target (a printer page, or the preview's face) from where the
// text position stands. Only a printer target starts new pages; nothing here ends the document.
// A failure (a missing grid cell, a data base error, a record not handed over) is thrown to the
// print run.
class ReportPages
{
public:
    ReportPages(TwipsTarget& target, const PrintRequest& request);

    // ---- Row and cell printer ----
    // Left edges of the cell slots; slot i spans ColumnPos[i] to ColumnPos[i + 1].
    std::array<float, 13> ColumnPos{};
    // Per slot: 0 left, 1 centred, 2 right ending a fifth of the slot early, 3 numbers as 2 and other
    // text as 1, 4 numbers and dashes as 1 and other text as 0.
    std::array<qint32, 12> ColumnAlign{};

    // One row of at most 12 cells at CurrentY; then CurrentY moves down one row (1.1 x the height
    // of "W"). Texts are neither clipped nor wrapped.
    void PrintCells(const QStringList& cells);
    // The texts of the grid row's shown columns from `firstCol` to `lastCol`, packed into slots 0 on;
    // nothing (and no move) when none or more than 12 are shown.
    void PrintGridRow(const FlexGrid& grid, int row, int firstCol, int lastCol);

    // ---- Pages ----
    // Title, kind title and print date; leaves the font at 9 points, not bold, on the next line.
    void PrintHeader();
    void PrintSummary();
    void PrintBrowseTable();
    void PrintEventList();
    // The calibration history or bump test page of the preview, read from the data base.
    void PrintCalHistory();
    // The due list of the request's table grid (calibration or bump test), title row first.
    void PrintDueList();

    // A line across the page 30 below the position, `width` pixels wide; the position ends on it.
    void Rule(float width = 1);

private:
    void blankRow() { PrintCells({QString()}); }
    float rowHeight() const;
    // After a data row: on a printer, when rows follow and the position is past 95 % of the page, a
    // new page with the header; returns whether it started one (the caller prints its heading).
    bool pageBreak(bool rowsFollow);
    void setAlign(int from, int to, qint32 code);

    TwipsTarget& m_target;
    const PrintRequest& m_request;
};

// The report kinds' page orientation: true for portrait.
bool PortraitKind(qint32 dataType);
