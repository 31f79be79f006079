/*
 * Lays out the trend detail window in one LayoutPass, seeded with the controls' rectangles from
 * before (by default their design places). The frame's size comes from the inner size. Visibility
 * is set by mode, then controls are placed from top to bottom: the view options, then the summary,
 * table and graph block, then the series boxes and zoom row under the graph, then the buttons, and
 * last the column widths. Each step reads, through pass.rect, what earlier steps placed, so the
 * order matters: for example, placeRowsUnderGraph needs the trendGraph rectangle that placeBlocks
 * sets.
 */
#include "app/data/frmIntermittenceLayout.h"

#include <algorithm>

namespace {

// Column count that marks the alarm table; with it the summary's value widths are divided by 7.
constexpr int kAlarmTableCols = 9;

// Moves a control to left and top but keeps the width and height the pass currently holds for it.
void place(LayoutPass& pass, const QString& control, double left, double top)
{
    const TwipRect own = pass.rect(control);
    pass.place(control, {left, top, own.Width, own.Height});
}

void setVisibilityByMode(LayoutPass& pass, const DetailLayoutInput& in)
{
    if (in.GraphMode) {
        // The graph filling remembers in the Tag whether the range choice applies; any other text
        // leaves the frame as it is.
        const QString tag = in.IrTag.toUpper();
        // The Tag is upper-cased, so "True" shows the frame and "false" hides it, while "" or any
        // other text skips setVisible.
        if (tag == QLatin1String("TRUE") || tag == QLatin1String("FALSE"))
            pass.setVisible("fraIr", tag == QLatin1String("TRUE"));
    } else {
        // Table mode hides the range frame and all nine series boxes, 0 to 8.
        pass.setVisible("fraIr", false);
        for (int i = 0; i <= 8; ++i)
            pass.setVisible(indexed("chkBrowse", i), false);
    }
    pass.setVisible(indexed("lblTitle", 1), in.GraphMode);
    pass.setVisible("cmbBrowse", in.GraphMode);
}

// Each control starts 120 twips right of the previous one's right edge: with the design rects,
// optBrowse 1 goes to 120+1000+120=1240 and chkEvent to 1240+1000+120=2360.
void placeTopRow(LayoutPass& pass)
{
    place(pass, indexed("optBrowse", 0), 120, 240);
    const TwipRect table = pass.rect(indexed("optBrowse", 0));
    place(pass, indexed("optBrowse", 1), table.Left + table.Width + 120, 240);
    const TwipRect graph = pass.rect(indexed("optBrowse", 1));
    place(pass, "chkEvent", graph.Left + graph.Width + 120, 240);
}

void placeBlocks(LayoutPass& pass, const DetailLayoutInput& in, double w, double h)
{
    const TwipRect option = pass.rect(indexed("optBrowse", 0));
    // The block starts 120 twips under the view options: 240+255+120=615 with the design rects.
    const double top = option.Top + option.Height + 120;
    if (in.SummaryVisible) {
        // The summary takes 30% of the frame height. With h=7000 and top=615 it is 2100 high and
        // ends at 2715, the table starts at 2835 and is 7000-2715-240=4045 high, and the graph,
        // sharing its top, is 7000-2715-1200=3085 high, leaving room for the rows below it.
        pass.place("vfgSummary", {120, top, w - 240, h * 0.3});
        const TwipRect summary = pass.rect("vfgSummary");
        pass.place("vfgBrowse", {120, summary.Top + summary.Height + 120, w - 240,
                                 h - summary.Top - summary.Height - 240});
        const TwipRect table = pass.rect("vfgBrowse");
        pass.place("trendGraph", {120, table.Top, table.Width, h - summary.Top - summary.Height - 1200});
    } else {
        pass.place("vfgBrowse", {120, top, w - 240, h - option.Top - option.Height - 240});
        const TwipRect table = pass.rect("vfgBrowse");
        pass.place("trendGraph", {120, table.Top, table.Width, h - option.Top - option.Height - 1200});
    }
}

void placeRowsUnderGraph(LayoutPass& pass, double w)
{
    // The frame width is cut into sevenths: with w=7000, step=1000, so boxes 0 to 5 sit at 1000 to
    // 6000 under the graph, and boxes 6 to 8 sit at 2000 to 4000 on the zoom row.
    const double step = w / 7;
    const double boxWidth = seriesBoxWidth(step);
    auto box = [&](int i, double left, double top) {
        pass.place(indexed("chkBrowse", i), {left, top, boxWidth, pass.rect(indexed("chkBrowse", i)).Height});
    };
    for (int i = 0; i <= 5; ++i) {
        const TwipRect graph = pass.rect("trendGraph");
        box(i, step * (i + 1), graph.Top + graph.Height + 120);
    }
    const TwipRect first = pass.rect(indexed("chkBrowse", 0));
    // The second row starts at the bottom of box 0, with no gap.
    const double t2 = first.Top + first.Height;
    place(pass, indexed("lblTitle", 1), 120, t2);
    const TwipRect zoomLabel = pass.rect(indexed("lblTitle", 1));
    place(pass, "cmbBrowse", zoomLabel.Left + zoomLabel.Width + 240, t2);
    for (int i = 6; i <= 8; ++i)
        box(i, step * (i - 4), t2);
}

// Prefers the width this pass already gave the column and falls back to the width before the pass;
// col must be 0 or 1, the two entries of the array.
int tableWidth(const LayoutPass& pass, const DetailLayoutInput& in, int col)
{
    if (auto w = pass.colWidth("vfgBrowse", col))
        return *w;
    return in.BrowseColWidths[static_cast<size_t>(col)];
}

} // namespace

// The series boxes get a zero position because the layout places them; the six lblIrCh labels are
// 120 twips apart from 1920.
ControlRects trendDetailDesignRects()
{
    ControlRects r;
    r["fraMenu"] = {0, 120, 11400, 7800};
    r[indexed("optBrowse", 0)] = {120, 240, 1000, 255};
    r[indexed("optBrowse", 1)] = {1240, 240, 1000, 255};
    r["chkEvent"] = {2160, 240, 1350, 255};
    for (int i = 0; i <= 8; ++i)
        r[indexed("chkBrowse", i)] = {0, 0, 1400, 255};
    r[indexed("lblTitle", 1)] = {120, 0, 660, 225};
    r["cmbBrowse"] = {0, 6090, 660, 300};
    r["fraIr"] = {0, 6090, 2775, 585};
    r[indexed("optIr", 0)] = {120, 240, 855, 255};
    r[indexed("optIr", 1)] = {1080, 240, 825, 255};
    for (int i = 0; i < 6; ++i)
        r[indexed("lblIrCh", i)] = {1920 + 120.0 * i, 240, 135, 255};
    return r;
}

LayoutPass layoutTrendDetailWindow(const DetailLayoutInput& in, const ControlRects& before)
{
    LayoutPass pass(before);
    const double sw = in.ScaleWidth;
    const double sh = in.ScaleHeight;
    // The frame leaves 12% of the width plus 240 twips on its right: sw=12000 gives
    // 12000-1440-240=10320.
    pass.place("fraMenu", {0, 120, sw - 0.12 * sw - 240, sh - 180});
    const TwipRect frame = pass.rect("fraMenu");
    const double w = frame.Width;
    const double h = frame.Height;

    setVisibilityByMode(pass, in);
    // The range frame takes the zoom list's top of the previous pass.
    const TwipRect fraIr = pass.rect("fraIr");
    // Five sevenths of the frame width puts the range frame on the series grid's sixth column;
    // this must run before placeRowsUnderGraph moves cmbBrowse.
    pass.place("fraIr", {w / 7 * 5, pass.rect("cmbBrowse").Top, fraIr.Width, fraIr.Height});
    placeTopRow(pass);
    placeBlocks(pass, in, w, h);
    placeRowsUnderGraph(pass, w);
    placeBrowseButtons(pass);

    // vfgBrowse's widths are set first because the summary's column 0 reads them through
    // tableWidth.
    setBrowseColumnWidths(pass, in.BrowseCols, 0, in.BrowseFit);
    if (in.SummaryVisible) {
        // The summary's first column spans the table's columns 0 and 1.
        pass.setColWidth("vfgSummary", 0, tableWidth(pass, in, 0) + tableWidth(pass, in, 1));
        // With the alarm table the summary's value columns line up with its channel columns.
        const int divisor = in.BrowseCols == kAlarmTableCols ? 7 : 1;
        const double width = pass.rect("vfgSummary").Width;
        // Only columns 1 to SummaryCols-2 are sized here; e.g. a 9000-twip summary over the alarm
        // table offers each about 0.79*9000/7≈1016 twips.
        for (int i = 1; i <= in.SummaryCols - 2; ++i)
            pass.setColWidth("vfgSummary", i, summaryValueWidth(pass, in.BrowseCols, divisor, i, 0.79 * width / divisor));
    }
    return pass;
}
