#pragma once

#include <vector>

#include "app/window/frmMainLayout.h"

class FlexGrid;

// The width (twips) each column of a data table needs to be read in full: its heading, and in the
// column headed "Date/Time" every date too; 0 for a column with an empty heading. Measured once
// as a table is filled, since a trend may have many thousand rows.
std::vector<int> BrowseColumnNeeds(const FlexGrid& table);

// The table's columns as a layout pass takes them: their widths and hidden flags now, with `needs`.
BrowseColumns BrowseColumnsOf(const FlexGrid& table, const std::vector<int>& needs);
