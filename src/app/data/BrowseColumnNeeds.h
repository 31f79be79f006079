#pragma once

#include <vector>

#include "app/window/frmMainLayout.h"

class FlexGrid;

// The width (twips) each column of a data table needs to show every text it holds in full: its
// heading, dates with four-digit years, gas titles, readings; 0 for an empty column. Measured once
// as a table is filled, since a trend may have many thousand rows.
std::vector<int> BrowseColumnNeeds(const FlexGrid& table);

// The table's columns as a layout pass takes them: their widths and hidden flags now, with `needs`.
BrowseColumns BrowseColumnsOf(const FlexGrid& table, const std::vector<int>& needs);
