#pragma once

#include <array>

#include "app/window/frmMainLayout.h"

// The trend detail window's layout as a pure function: from its inner size (twips), the chosen
// view, the summary's visibility, the range frame's Tag and the grids' column counts to the places,
// visibility and column widths of its controls, named as the window names them. Places inside
// "fraMenu" are relative to it.

constexpr double kDetailMinWidth = 11640;
constexpr double kDetailMinHeight = 8250;

struct DetailLayoutInput
{
    double ScaleWidth = 0;
    double ScaleHeight = 0;
    bool GraphMode = false;      // "Graph" chosen, else "Table"
    bool SummaryVisible = true;
    QString IrTag;               // the range frame's "Tag": "True", "False" or anything else
    int BrowseCols = 0;          // column counts of vfgBrowse and vfgSummary
    int SummaryCols = 0;
    std::array<int, 2> BrowseColWidths{}; // vfgBrowse's columns 0 and 1 before the pass (twips)
    BrowseColumns BrowseFit;     // vfgBrowse's columns and what their texts need
};

// Design places of the controls the layout reads.
ControlRects trendDetailDesignRects();

LayoutPass layoutTrendDetailWindow(const DetailLayoutInput& in, const ControlRects& before = trendDetailDesignRects());
