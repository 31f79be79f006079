#include "app/window/frmMainLayout.h"

namespace {

// Column widths of the property sheet by its column count and the language. From six
// columns on the widths set add up to more than the grid; that is how the sheets look.
void setSheetColumns(LayoutPass& pass, const QString& language, int cols)
{
    const double w = pass.rect("vfgLog").Width;
    const bool english = language == QLatin1String("EN");
    auto set = [&](int col, double width) { pass.setColWidth("vfgLog", col, width); };
    if (cols <= 1)
        return;
    if (cols == 2) {
        set(0, w * 0.3);
    } else if (cols == 3) {
        set(0, w * 0.3);
        set(1, w * 0.7 / 2);
    } else if (cols == 4) {
        set(0, w * 0.3);
        set(1, w * 0.7 / 3);
        set(2, w * 0.7 / 3);
    } else if (cols == 5) {
        if (english) {
            set(0, w * 0.25);
            for (int c = 1; c <= 3; ++c)
                set(c, w * 0.7 / 4);
        } else {
            set(0, w * 0.2);
            for (int c = 1; c <= 3; ++c)
                set(c, w * 0.8 / 4);
        }
    } else if (cols == 8 && !english) {
        set(0, w * 0.3);
        for (int c = 1; c <= 6; ++c)
            set(c, w * 0.69 / 2);
    } else {
        set(0, w * 0.2);
        for (int c = 1; c <= 5; ++c)
            set(c, w * 0.8 / 4);
    }
}

}  // namespace

// The Data page: the log tree with its grouping options under it on the left, the list
// of the selected node and the property sheet with its buttons on the right.
void layoutDataPage(LayoutPass& pass, const QString& language, int logCols)
{
    const TwipRect page = pass.rect(indexed("fraMenu", 2));

    pass.place("tvwLog", {120, 240, page.Width * 0.35, page.Height * 0.75});
    const TwipRect tree = pass.rect("tvwLog");

    pass.place("fraLog", {120, tree.Top + tree.Height, tree.Width, page.Height - tree.Top - tree.Height - 120});
    const TwipRect options = pass.rect("fraLog");
    const TwipRect centre = pass.rect("fraLogCenter");
    pass.place("fraLogCenter", {options.Width / 2 - centre.Width / 2, options.Height / 2 - centre.Height / 2,
                                centre.Width, centre.Height});

    const double right = tree.Left + tree.Width + 120;
    pass.place("lvwLog", {right, 240, page.Width - tree.Left - tree.Width - 240, page.Height * 0.42});
    const TwipRect list = pass.rect("lvwLog");

    pass.place("vfgLog", {right, list.Top + list.Height + 120, list.Width, page.Height * 0.42});
    const TwipRect sheet = pass.rect("vfgLog");

    pass.place("cmdDetail", {tree.Left + tree.Width + 180 + sheet.Width * 0.48 / 2, sheet.Top + sheet.Height + 240,
                             sheet.Width * 0.48, page.Height - sheet.Top - sheet.Height - 480});
    const TwipRect detail = pass.rect("cmdDetail");
    const TwipRect raw = pass.rect("chkRawData");
    pass.place("chkRawData", {detail.Left + detail.Width + 100, detail.Top, raw.Width, raw.Height});

    setSheetColumns(pass, language, logCols);
}
