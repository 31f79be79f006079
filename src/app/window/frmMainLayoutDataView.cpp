#include "app/window/frmMainLayout.h"

#include <algorithm>
#include <functional>

namespace {

enum Mode { NoMode = -1, TableMode = 0, GraphMode = 1 };

void setVisibilityByMode(LayoutPass& pass, const MainLayoutInput& in)
{
    const bool table = in.BrowseMode == TableMode;
    const bool graph = in.BrowseMode == GraphMode;
    pass.setVisible("vfgBrowse", table);
    pass.setVisible("trendGraph", graph);
    if (graph) {
        // The graph drawing remembers in the Tag whether the range choice applies; any other text
        // leaves the frame as it is.
        const QString tag = in.IrTag.toUpper();
        if (tag == QLatin1String("TRUE") || tag == QLatin1String("FALSE"))
            pass.setVisible("fraIr", tag == QLatin1String("TRUE"));
    } else {
        pass.setVisible("fraIr", false);
        for (int i = 0; i <= 8; ++i)
            pass.setVisible(indexed("chkBrowse", i), false);
    }
    pass.setVisible(indexed("lblTitle", 1), graph);
    pass.setVisible("cmbBrowse", graph);
    pass.setVisible("chkEvent", table);
    pass.setVisible("chkOutline", table);
}

void placeTopRow(LayoutPass& pass)
{
    auto besides = [&](const QString& control, const QString& left) {
        const TwipRect prev = pass.rect(left);
        const TwipRect own = pass.rect(control);
        pass.place(control, {prev.Left + prev.Width + 120, 240, own.Width, own.Height});
    };
    const TwipRect table = pass.rect(indexed("optBrowse", 0));
    pass.place(indexed("optBrowse", 0), {120, 240, table.Width, table.Height});
    besides(indexed("optBrowse", 1), indexed("optBrowse", 0));
    besides("chkEvent", indexed("optBrowse", 1));
    besides("chkOutline", "chkEvent");
}

void placeBlocks(LayoutPass& pass, const MainLayoutInput& in, const TwipRect& page)
{
    const TwipRect option = pass.rect(indexed("optBrowse", 0));
    const double top = option.Top + option.Height + 120;
    const bool graphShown = in.BrowseMode == GraphMode;
    if (in.SummaryVisible) {
        const double height = in.BrowseMode == NoMode ? page.Height * 0.8 : page.Height * 0.3;
        pass.place("vfgSummary", {120, top, page.Width - 240, height});
        const TwipRect summary = pass.rect("vfgSummary");
        pass.place("vfgBrowse", {120, summary.Top + summary.Height + 120, page.Width - 240,
                                 page.Height - summary.Top - summary.Height - 240});
        if (graphShown) {
            const TwipRect table = pass.rect("vfgBrowse");
            pass.place("trendGraph", {120, table.Top, table.Width, page.Height - summary.Top - summary.Height - 1200});
        }
    } else {
        pass.place("vfgBrowse", {120, top, page.Width - 240, page.Height - option.Top - option.Height - 240});
        const TwipRect table = pass.rect("vfgBrowse");
        pass.place("trendGraph", {120, table.Top, table.Width, page.Height - option.Top - option.Height - 1200});
    }
}

// A row of series boxes from `first` on, box i at `left(i)` at the earliest: each takes its step,
// or what its caption needs if that is more, and a shown box wider than its step pushes the shown
// boxes after it to the right rather than run under them.
void placeSeriesRow(LayoutPass& pass, const MainLayoutInput& in, int first, int last, double step, double top,
                    const std::function<double(int)>& left)
{
    double freeFrom = 0;
    for (int i = first; i <= last; ++i) {
        const QString control = indexed("chkBrowse", i);
        const double needs = in.SeriesNeeds[size_t(i)];
        const double at = std::max(left(i), freeFrom);
        const double width = std::max(seriesBoxWidth(step), needs);
        pass.place(control, {at, top, width, pass.rect(control).Height});
        if (needs > 0)
            freeFrom = at + width + kSeriesBoxGap;
    }
}

void placeRowsUnderGraph(LayoutPass& pass, const MainLayoutInput& in, const TwipRect& page)
{
    const TwipRect graph = pass.rect("trendGraph");
    const double t1 = graph.Top + graph.Height + 120;
    const double s = page.Width / 6;
    auto at = [&](const QString& control, double left, double top) {
        const TwipRect own = pass.rect(control);
        pass.place(control, {left, top, own.Width, own.Height});
    };
    placeSeriesRow(pass, in, 0, 5, s, t1, [&](int i) { return s * i; });

    const TwipRect first = pass.rect(indexed("chkBrowse", 0));
    const double t2 = first.Top + first.Height;
    at(indexed("lblTitle", 1), 120, t2);
    const TwipRect zoomLabel = pass.rect(indexed("lblTitle", 1));
    at("cmbBrowse", zoomLabel.Left + zoomLabel.Width + 240, t2);
    at("fraIr", s * 4, pass.rect("cmbBrowse").Top);
    placeSeriesRow(pass, in, 6, 8, s, t2, [&](int i) { return s * (i - 5); });
}

// The table's widths as the pass leaves them, else as the grid has them.
int tableWidth(const LayoutPass& pass, const MainLayoutInput& in, int col)
{
    if (auto w = pass.colWidth("vfgBrowse", col))
        return *w;
    return in.BrowseColWidths[static_cast<size_t>(col)];
}

} // namespace

// The data view page: the mode options and table options on the top row with the commands at the
// right, the header block over the table or the graph, and the series, zoom and range controls in
// two rows under the graph.
void layoutDataViewPage(LayoutPass& pass, const MainLayoutInput& in)
{
    const TwipRect page = pass.rect(indexed("fraMenu", 3));
    setVisibilityByMode(pass, in);
    placeTopRow(pass);
    placeBlocks(pass, in, page);
    placeRowsUnderGraph(pass, in, page);
    placeBrowseButtons(pass);
    const int divisor = setBrowseColumnWidths(pass, in.BrowseCols, in.BrowseTypes, in.BrowseFit);
    if (in.SummaryVisible) {
        pass.setColWidth("vfgSummary", 0,
                         tableWidth(pass, in, 0) + tableWidth(pass, in, 1));
        const double width = pass.rect("vfgSummary").Width;
        for (int i = 1; i < in.SummaryCols; ++i)
            pass.setColWidth("vfgSummary", i, summaryValueWidth(pass, in.BrowseCols, divisor, i, 0.79 * width / divisor));
    }
}

double summaryValueWidth(const LayoutPass& pass, int browseCols, int divisor, int col, double share)
{
    // The channel columns the shares set: 2 to 7 of the alarm trend table, 2 to 8 of the interval one.
    const int lastChannel = browseCols == 9 && divisor == 7 ? 7 : browseCols == 10 && divisor == 6 ? 8 : 0;
    if (col + 1 <= lastChannel)
        if (auto under = pass.colWidth("vfgBrowse", col + 1))
            return *under;
    return share;
}

int setBrowseColumnWidths(LayoutPass& pass, int browseCols, qint32 browseTypes, const BrowseColumns& fit)
{
    const double w = pass.rect("vfgBrowse").Width;
    auto set = [&](int col, double width) { pass.setColWidth("vfgBrowse", col, width); };
    auto setRange = [&](int from, int to, double width) {
        for (int c = from; c <= to; ++c)
            set(c, width);
    };
    // An alarm trend's header block has a column per gas, each a seventh of 0.79 of its width;
    // with the divisor 1 each would take 0.79 of the whole block.
    int divisor = browseTypes == 2 ? 7 : 1;
    switch (browseCols) {
    case 2: set(0, 0.29 * w); break;
    case 3: set(0, 0.29 * w); set(1, 0.71 * w / 2); break;
    case 4: set(0, 0.07 * w); set(1, 0.22 * w); set(2, 0.71 * w / 2); break;
    case 5: set(0, 0.1 * w); set(1, 0.3 * w); setRange(2, 3, 0.2 * w); break;
    case 6: set(0, 0.07 * w); set(1, 0.19 * w); setRange(2, 4, 0.74 * w / 4); break;
    case 7: set(0, 0.07 * w); set(1, 0.22 * w); setRange(2, 5, 0.14 * w); break;
    case 8: set(0, 0.07 * w); set(1, 0.19 * w); setRange(2, 7, 0.74 * w / 6); break;
    case 9: set(0, 0.05 * w); set(1, 0.16 * w); setRange(2, 7, 0.79 * w / 7); break;
    case 10:
        if (browseTypes == 1)
            divisor = 6;
        else if (browseTypes == 9)
            divisor = 2;
        set(0, 0.05 * w); set(1, 0.16 * w); setRange(2, 8, 0.79 * w / 6);
        break;
    case 11: set(0, 0.05 * w); set(1, 0.16 * w); setRange(2, 10, 0.79 * w / 6); break;
    default: break;
    }
    // A share too narrow for its texts (a long gas heading, a date with a four-digit year) widens by
    // what they lack; every other column keeps its share, so the table may scroll sideways.
    for (int c = 0; c < browseCols && c < int(fit.size()); ++c) {
        const BrowseColumn& column = fit[size_t(c)];
        if (!column.Hidden && column.Needs > pass.colWidth("vfgBrowse", c).value_or(column.Width))
            set(c, column.Needs);
    }
    return divisor;
}

double seriesBoxWidth(double step)
{
    return std::max(0.0, step - kSeriesBoxGap);
}

void placeBrowseButtons(LayoutPass& pass)
{
    const TwipRect table = pass.rect("vfgBrowse");
    const double height = pass.rect("chkEvent").Height;
    pass.place(indexed("cmdBrowse", 4),
               {table.Left + table.Width - table.Width * 0.12, 240, table.Width * 0.12, height});
    const TwipRect back = pass.rect(indexed("cmdBrowse", 4));
    pass.place(indexed("cmdBrowse", 3), {back.Left - back.Width - 240, 240, back.Width, back.Height});
    for (auto [index, right] : {std::pair{2, 3}, std::pair{0, 2}}) {
        const TwipRect prev = pass.rect(indexed("cmdBrowse", right));
        pass.place(indexed("cmdBrowse", index), {prev.Left - prev.Width, 240, prev.Width, prev.Height});
    }
}
