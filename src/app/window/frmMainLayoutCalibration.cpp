#include "app/window/frmMainLayout.h"

// The Last Calibration page: the calibration due list above the bump test due list, each half as
// high as the page, its three layout options in a row with the print button at the row's right
// end and its grid below them. The time summary page: the serial number chooser and the table; the
// check box frame and the export button stay at their design places.

namespace {

constexpr int kOptions = 3;

// One half of the page: its frame at `top`, then the options, the grid, its columns and the print button.
void layoutHalf(LayoutPass& pass, const TwipRect& page, double top, const char* frame, const char* options,
                const QString& grid, int cols, const QString& print)
{
    const double b = page.Width / (kOptions + 1);
    pass.place(frame, {page.Left, top, page.Width, page.Height / 2});
    const TwipRect half = pass.rect(frame);

    for (int i = 0; i < kOptions; ++i) {
        const QString name = indexed(options, i);
        const double left = i == 0 ? 60 : pass.rect(indexed(options, i - 1)).Left + pass.rect(indexed(options, i - 1)).Width + 120;
        pass.place(name, {left, 240, b, pass.rect(name).Height});
    }
    const TwipRect first = pass.rect(indexed(options, 0));
    pass.place(grid, {60, first.Top + first.Height + 60, page.Width - 120, half.Height - first.Top - first.Height - 120});

    const double width = pass.rect(grid).Width;
    if (cols >= 1)
        pass.setColWidth(grid, 0, width * 0.06);
    for (int c = 1; c <= cols - 2; ++c)
        pass.setColWidth(grid, c, width * 0.94 / (cols - 1));

    const TwipRect g = pass.rect(grid);
    pass.place(print, {g.Left + g.Width - g.Width * 0.142, 240, g.Width * 0.142, first.Height});
}

}  // namespace

void layoutCalHistoryPage(LayoutPass& pass, int historyCols, int bumpHistoryCols)
{
    const TwipRect page = pass.rect(indexed("fraMenu", 4));
    layoutHalf(pass, page, page.Top, "fraMenu41", "optHistory", "vfgHistory", historyCols, "cmdLastCal");
    const double below = page.Top + pass.rect("fraMenu41").Height;
    layoutHalf(pass, page, below, "fraMenu42", "optBumpHistory", "vfgBumpHistory", bumpHistoryCols, "cmdLastBump");
    pass.setVisible("fraMenu42", true);
}

void layoutTimeSummaryPage(LayoutPass& pass)
{
    const TwipRect page = pass.rect(indexed("fraMenu", 6));
    const TwipRect serial = pass.rect("cmbSerial");
    pass.place("cmbSerial", {page.Left + 120, 360, serial.Width, serial.Height});
    pass.place("vfgTimeSummary", {page.Left + 120, 1200, page.Width - 240, page.Height - 1200 - 120});
}

void addCalibrationPagesDesignRects(ControlRects& r)
{
    for (const char* frame : {"fraMenu41", "fraMenu42"})
        r[frame] = {120, frame == QLatin1String("fraMenu41") ? 240.0 : 3240.0, 8175, 2895};
    for (const char* options : {"optHistory", "optBumpHistory"}) {
        r[indexed(options, 0)] = {360, 480, 1692, 252};
        r[indexed(options, 1)] = {2280, 480, 1692, 252};
        r[indexed(options, 2)] = {4680, 480, 1572, 252};
    }
    // One assignment per key: a chained `r[a] = r[b] = x` keeps a reference into the hash across the
    // insert of the other key, which may grow the hash and free what the reference points at.
    for (const char* grid : {"vfgHistory", "vfgBumpHistory"})
        r[grid] = {360, 840, 7215, 1695};
    for (const char* print : {"cmdLastCal", "cmdLastBump"})
        r[print] = {6360, 480, 972, 252};

    r["cmbSerial"] = {360, 360, 3135, 345};
    r["Frame1"] = {4560, 15, 6915, 1095};
    r["cmdSave"] = {360, 720, 975, 375};
    r["vfgTimeSummary"] = {360, 1080, 7215, 2595};
    const struct { int item; TwipRect place; } items[9] = {
        {1, {240, 240, 1575, 255}},  {2, {1800, 240, 1575, 255}}, {3, {3360, 240, 1575, 255}},
        {4, {4920, 240, 1335, 255}}, {5, {240, 720, 1575, 255}},  {6, {1800, 720, 1455, 255}},
        {7, {3360, 720, 1575, 255}}, {0, {4770, 720, 1035, 255}}, {8, {5895, 705, 795, 255}},
    };
    for (const auto& c : items)
        r[indexed("chkItem", c.item)] = c.place;
}
