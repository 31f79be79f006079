#pragma once

#include "print/ReportPrinter.h"

class TwipsTarget;
class uclTrendGraph;

// The graph page of an interval or alarm trend: the print graph is filled from the request's log as
// the data view fills its own, with the paper's choices (no cursor, bold, the printed line widths,
// every enabled channel, the whole time range), then drawn into a rectangle of the page.
namespace PrintedGraph {

// Kinds 1 and 2; an empty graph for any other kind. The request's range code stays.
void Fill(uclTrendGraph& graph, const PrintRequest& request);
// Draws the filled graph on the target inside the rectangle (twips).
void Draw(uclTrendGraph& graph, TwipsTarget& target, float left, float top, float width, float height);

} // namespace PrintedGraph
