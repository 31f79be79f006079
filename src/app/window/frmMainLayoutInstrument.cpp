#include "app/window/frmMainLayout.h"

namespace {

// Column widths of the calibration grid and of the bump test grid, as fractions of each
// grid's own width, chosen by the calibration grid's column count. Its last column is left alone.
void setHistoryColumns(LayoutPass& pass, int instCols)
{
    const double inst = pass.rect("vfgInst").Width;
    const double bump = pass.rect("vfgBump").Width;
    switch (instCols) {
    case 5:
        pass.setColWidth("vfgInst", 0, inst * 0.19);
        pass.setColWidth("vfgInst", 1, inst * 0.25);
        pass.setColWidth("vfgInst", 2, inst * 0.12);
        pass.setColWidth("vfgInst", 3, inst * 0.12);
        pass.setColWidth("vfgBump", 0, bump * 0.19);
        pass.setColWidth("vfgBump", 1, bump * 0.25);
        pass.setColWidth("vfgBump", 2, bump * 0.12);
        break;
    case 6:
        pass.setColWidth("vfgInst", 0, inst * 0.19);
        pass.setColWidth("vfgInst", 1, inst * 0.25);
        for (int c = 2; c <= 4; ++c)
            pass.setColWidth("vfgInst", c, inst * 0.12);
        pass.setColWidth("vfgBump", 0, bump * 0.19);
        pass.setColWidth("vfgBump", 1, bump * 0.25);
        pass.setColWidth("vfgBump", 2, bump * 0.18);
        pass.setColWidth("vfgBump", 3, bump * 0.18);
        break;
    case 7:
        pass.setColWidth("vfgInst", 0, inst * 0.19);
        pass.setColWidth("vfgInst", 1, inst * 0.05);
        pass.setColWidth("vfgInst", 2, inst * 0.25);
        for (int c = 3; c <= 5; ++c)
            pass.setColWidth("vfgInst", c, inst * 0.12);
        pass.setColWidth("vfgBump", 0, bump * 0.19);
        pass.setColWidth("vfgBump", 1, bump * 0.05);
        pass.setColWidth("vfgBump", 2, bump * 0.25);
        pass.setColWidth("vfgBump", 3, bump * 0.18);
        pass.setColWidth("vfgBump", 4, bump * 0.18);
        break;
    default:
        break;
    }
}

}  // namespace

// The Instrument Information page: identity panel at the top left, the calibration grid
// (and the bump test grid under it when the instrument has that function) beside it,
// the alarm point grid across the page below.
void layoutInstrumentPage(LayoutPass& pass, const QString& language, int bumpFunction, int instCols,
                          int instSensorCols)
{
    const TwipRect page = pass.rect(indexed("fraMenu", 1));

    pass.place("fraInst", {120, 240, page.Width * 0.25, page.Height * 0.7});
    const TwipRect panel = pass.rect("fraInst");

    const TwipRect centre = pass.rect("fraInstCeneter");
    pass.place("fraInstCeneter", {panel.Width / 2 - centre.Width / 2, panel.Height / 2 - centre.Height / 2,
                                  centre.Width, centre.Height});

    const double gridLeft = panel.Left + panel.Width + 120;
    const double gridWidth = page.Width - panel.Left - panel.Width - 240;
    if (bumpFunction == 1) {
        pass.place("vfgInst", {gridLeft, 360, gridWidth, panel.Height / 2 - 120});
        const TwipRect inst = pass.rect("vfgInst");
        pass.place("vfgBump", {gridLeft, 360 + inst.Height + 120, gridWidth, panel.Height / 2 - 120});
        pass.setVisible("vfgBump", true);
    } else {
        pass.place("vfgInst", {gridLeft, 360, gridWidth, panel.Height - 120});
        pass.setVisible("vfgBump", false);
    }

    if (language == QLatin1String("EN") || language == QLatin1String("JP"))
        setHistoryColumns(pass, instCols);

    pass.place("vfgInstSensor",
               {120, panel.Top + panel.Height + 120, page.Width - 240, page.Height - panel.Top - panel.Height - 360});
    const double sensor = pass.rect("vfgInstSensor").Width;
    const int n = instSensorCols;
    pass.setColWidth("vfgInstSensor", 0, sensor * 0.25);
    for (int i = 1; i <= n - 1; ++i)
        pass.setColWidth("vfgInstSensor", i, sensor * 0.75 / (n - 1));
    pass.setColWidth("vfgInstSensor", n - 1, 100);  // the narrow last column, also when it is column 0
}
