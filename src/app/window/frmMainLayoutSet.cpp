/*
 * Supplies the Set page's design rectangles and recomputes them for the current page size.
 * setPageDesignRects writes fixed twip rectangles into a ControlRects map, and layoutSetPage reads
 * rectangles through the LayoutPass. It places each frame relative to ones already placed and
 * reads each back with rect() before using it, so the order of its steps matters. Which right-hand
 * frame gets laid out follows statusVisible, and the grid column widths follow the language and
 * the option grid's column count.
 */
#include "app/window/frmMainLayout.h"

// The Set page: the display buttons' frame at the top left, the settings frame (with the command
// buttons under it) or the calibration frame to its right, the alarm point grid across the bottom.
// The inner frames keep their size and are only centred.

void setPageDesignRects(ControlRects& r)
{
    // Rectangles are {Left, Top, Width, Height} in twips; fraOption 1 and 2 both sit on the right
    // side of the page, and each layoutSetPage call places only one of them.
    r[indexed("fraOption", 0)] = {360, 480, 2775, 3735};
    r["fraOptionCenter0"] = {480, 360, 2055, 3135};
    r[indexed("fraOption", 1)] = {150, 405, 6735, 5205};
    r["fraOptionCenter1"] = {375, 645, 5895, 4245};
    r[indexed("fraOption", 2)] = {6120, 2580, 3732, 2052};
    r["vfgCal"] = {120, 240, 3012, 1332};
    // The three calibration buttons step 1200 apart: lefts 120, 1320 and 2520, each 1092 wide,
    // leaving 108 between neighbours.
    for (int i = 0; i < 3; ++i)
        r[indexed("cmdCal", i)] = {120 + 1200.0 * i, 1560, 1092, 372};
    // The four option buttons start at 2760 and step 1080: lefts 2760, 3840, 4920 and 6000.
    for (int i = 0; i < 4; ++i)
        r[indexed("cmdOption", i)] = {2760 + 1080.0 * i, 2640, 1092, 372};
    r["vfgOption"] = {375, 4260, 3135, 1395};
    // Nine display buttons are stacked 360 apart from top 0, so the last starts at 2880; each is
    // 252 high.
    for (int i = 0; i < 9; ++i)
        r[indexed("cmdOptionDisp", i)] = {0, 360.0 * i, 2052, 252};

    // Inside fraOptionCenter1: labels on the left, inputs at 2250 or 2280.
    r[indexed("lblOption", 0)] = {15, 45, 2655, 255};
    r[indexed("txtOption", 0)] = {2280, 0, 3495, 330};
    r[indexed("lblOption", 1)] = {15, 360, 2655, 255};
    r[indexed("txtOption", 1)] = {2280, 360, 3495, 330};
    // The combo boxes take the same left, top and width as the text box of their row, only 15
    // taller.
    r["cmbStation"] = {2280, 360, 3495, 345};
    r[indexed("lblOption", 2)] = {15, 720, 2655, 255};
    r[indexed("txtOption", 2)] = {2280, 720, 3495, 330};
    r["cmbUser"] = {2280, 720, 3495, 345};
    r[indexed("lblOption", 7)] = {15, 1080, 2670, 225};
    r["cmbInterval"] = {2280, 1080, 1455, 345};
    // The intermittence label takes two lines above the clock, beside a narrower list, so that the
    // list does not cover its caption.
    r[indexed("lblOption", 8)] = {3780, 1050, 1140, 480};
    r["cmbIntermittence"] = {4950, 1110, 780, 345};
    // From here on, labels 3, 4, 10, 13 and 14 and lblO4 keep the left column, and the entries
    // paired with them start at 2250.
    r[indexed("lblOption", 3)] = {15, 1575, 1695, 255};
    r[indexed("lblOption", 5)] = {2250, 1560, 2535, 255};
    r[indexed("lblOption", 4)] = {15, 1953, 2175, 255};
    r[indexed("lblOption", 6)] = {2250, 1932, 2535, 255};
    r[indexed("lblOption", 10)] = {15, 2331, 2175, 225};
    r["cmbDateFormat"] = {2250, 2304, 2535, 345};
    r["lblO4"] = {15, 2766, 2190, 225};
    r["chkO4"] = {2250, 2766, 585, 285};
    r[indexed("lblOption", 13)] = {15, 3100, 2160, 420};
    r[indexed("Check1", 0)] = {2250, 3168, 480, 285};
    r[indexed("lblOption", 14)] = {15, 3570, 2160, 420};
    r[indexed("Check1", 1)] = {2250, 3675, 585, 285};
}

void layoutSetPage(LayoutPass& pass, const QString& language, bool statusVisible, int optionCols)
{
    const TwipRect page = pass.rect(indexed("fraMenu", 5));

    // The left frame takes 30 % of the page width and 70 % of its height; a 10000 x 6000 page
    // gives a 3000 x 4200 frame at (120, 240).
    pass.place(indexed("fraOption", 0), {120, 240, page.Width * 0.3, page.Height * 0.7});
    const TwipRect left = pass.rect(indexed("fraOption", 0));
    const TwipRect center0 = pass.rect("fraOptionCenter0");
    // The centre panel is centred in the frame's own coordinates: for a 3000-wide frame and the
    // 2055-wide panel, its Left is 1500 - 1027.5 = 472.5.
    pass.place("fraOptionCenter0", {left.Width / 2 - center0.Width / 2, left.Height / 2 - center0.Height / 2,
                                     center0.Width, center0.Height});

    const double rightLeft = left.Left + left.Width + 120;
    // With the 10000 page above, rightLeft is 120 + 3000 + 120 = 3240 and rightWidth is 10000 -
    // 3120 - 360 = 6520, so the right frame ends 240 short of the page edge.
    const double rightWidth = page.Width - left.Left - left.Width - 360;
    if (statusVisible) {
        const double buttonHeight = pass.rect(indexed("cmdOption", 0)).Height;
        // The status frame is shorter by one button height plus 120, so the button row under it
        // ends level with the bottom of the left frame.
        pass.place(indexed("fraOption", 1), {rightLeft, 240, rightWidth, left.Height - buttonHeight - 120});
        const TwipRect status = pass.rect(indexed("fraOption", 1));
        double x = status.Left;
        for (int i = 0; i < 4; ++i) {
            const TwipRect b = pass.rect(indexed("cmdOption", i));
            pass.place(indexed("cmdOption", i), {x, status.Top + status.Height + 120, status.Width / 4.2, b.Height});
            const TwipRect placed = pass.rect(indexed("cmdOption", i));
            // x comes from the rectangle the pass stored, not the one requested; with a 6520-wide
            // frame each button is about 1552 wide and the lefts come to about 3240, 4912, 6585
            // and 8257.
            x = placed.Left + placed.Width + 120;
        }
        const TwipRect center1 = pass.rect("fraOptionCenter1");
        pass.place("fraOptionCenter1", {status.Width / 2 - center1.Width / 2, status.Height / 2 - center1.Height / 2,
                                         center1.Width, center1.Height});
    } else {
        // Without the status frame, the calibration frame takes the full height of the left frame.
        pass.place(indexed("fraOption", 2), {rightLeft, 240, rightWidth, left.Height});
        const TwipRect cal = pass.rect(indexed("fraOption", 2));
        pass.place("vfgCal", {120, 240, cal.Width - 240, cal.Height * 0.7});
        const TwipRect grid = pass.rect("vfgCal");
        const double top = grid.Top + grid.Height + 120;
        // The buttons fill what is left under the grid, less 240: for a cal frame 4200 high, the
        // grid is 2940 high from 240, so the buttons start at 3300 and are 780 high.
        const double height = cal.Height - grid.Top - grid.Height - 240;
        const double width = grid.Width * 0.31;
        pass.place(indexed("cmdCal", 0), {120, top, width, height});
        // Buttons 1 and 2 are placed from fractions of the grid width, not from the button before
        // them; with a 3000-wide grid the lefts are 120, 1002 and 1881, each 930 wide.
        pass.place(indexed("cmdCal", 1), {grid.Width - grid.Width * 0.666, top, width, height});
        pass.place(indexed("cmdCal", 2), {grid.Width - grid.Width * 0.333 - 120, top, width, height});
    }

    // The alarm point grid starts 120 below the left frame and stops 240 above the page bottom.
    pass.place("vfgOption", {120, left.Top + left.Height + 120, page.Width - 240, page.Height - left.Top - left.Height - 360});

    const double gridWidth = pass.rect("vfgOption").Width;
    const bool english = language == QLatin1String("EN");
    if (english || language == QLatin1String("JP")) {
        // Column 0 gets 15 % in English and 13 % in Japanese. The rest is split evenly over the
        // other columns, so 5 columns in English give 21.25 % each. The last column is then set to
        // 100. In other languages the grid keeps its widths.
        pass.setColWidth("vfgOption", 0, gridWidth * (english ? 0.15 : 0.13));
        const double rest = english ? 0.85 : 0.87;
        for (int col = 1; col < optionCols; ++col)
            pass.setColWidth("vfgOption", col, gridWidth * rest / (optionCols - 1));
        pass.setColWidth("vfgOption", optionCols - 1, 100);
    }

    // vfgCal's first three columns are set in every pass from its current width, whichever right
    // frame is shown; any later columns are left as they are.
    const double calWidth = pass.rect("vfgCal").Width;
    pass.setColWidth("vfgCal", 0, calWidth * 0.3);
    pass.setColWidth("vfgCal", 1, calWidth * 0.1);
    pass.setColWidth("vfgCal", 2, calWidth * 0.3);
}
