/*
 * Builds the starting rectangle of each main window control, keyed by its object name or by an
 * indexed name such as "cmdDown(2)". The layout later moves most of these controls, so for many of
 * them only the sizes given here last. The Set page and the calibration pages add their own
 * entries to the same map before it is returned.
 */
#include "app/window/frmMainLayout.h"

// Places the controls are created with. The layout moves most of them on its first
// pass; the sizes it keeps, and the controls it never moves, stay as given here.
ControlRects frmMainDesignRects()
{
    ControlRects r;
    // Download page
    r[indexed("fraDown", 0)] = {120, 240, 4212, 612};
    r[indexed("shpStatus", 0)] = {120, 240, 200, 200};
    r[indexed("shpStatus", 1)] = {1200, 240, 200, 200};
    r[indexed("shpStatus", 2)] = {2160, 240, 200, 200};
    r[indexed("shpStatus", 3)] = {3120, 240, 200, 200};
    r[indexed("lblStatus", 0)] = {360, 240, 1092, 252};
    r[indexed("lblStatus", 1)] = {1440, 240, 852, 252};
    r[indexed("lblStatus", 8)] = {2400, 240, 852, 252};
    r[indexed("lblStatus", 9)] = {3240, 240, 852, 252};
    r[indexed("lblTitle", 0)] = {120, 960, 900, 225};
    r["rtbLog"] = {120, 1200, 4212, 2532};
    r[indexed("fraDown", 3)] = {285, 3825, 5415, 2655};
    r["fraDown3Ceneter"] = {60, 690, 5055, 975};
    r[indexed("lblStatus", 2)] = {240, 180, 810, 225};
    r[indexed("lblStatus", 3)] = {240, 420, 810, 225};
    r[indexed("lblStatus", 4)] = {240, 660, 810, 225};
    r[indexed("lblStatus", 5)] = {2400, 180, 2415, 255};
    r[indexed("lblStatus", 6)] = {2400, 420, 2415, 255};
    r[indexed("lblStatus", 7)] = {2400, 660, 2415, 255};
    r["picOptionSuffix"] = {120, 1740, 5055, 615};
    r[indexed("lblStatus", 11)] = {240, 60, 435, 180};
    r["txtSuffix"] = {240, 300, 4575, 270};
    r[indexed("fraDown", 1)] = {3135, 195, 2652, 1095};
    r[indexed("chkAutoLoad", 0)] = {120, 240, 2412, 204};
    r[indexed("chkAutoLoad", 1)] = {120, 480, 2412, 204};
    r[indexed("chkAutoLoad", 2)] = {120, 720, 2412, 225};
    r[indexed("fraDown", 2)] = {4440, 1080, 2652, 4575};
    // The six buttons share the first, third and fourth values and differ only in the second
    // value. For example, cmdDown(3) gets {120, 1380, 2412, 372}.
    const double commandTop[6] = {240, 600, 960, 1380, 1860, 2340};
    for (int k = 0; k < 6; ++k)
        r[indexed("cmdDown", k)] = {120, commandTop[k], 2412, 372};
    r["cmdInportDat"] = {120, 3840, 2415, 555};

    // Instrument Information page: the identity panel's labels never move.
    r["fraInstCeneter"] = {0, 0, 2415, 3015};
    // The three tables are read at the same index, so lblInst(6) gets {0, 1860, 2025, 225}.
    const double labelTop[10] = {60, 660, 1260, 300, 900, 1500, 1860, 2100, 2460, 2700};
    const double labelWidth[10] = {2370, 2370, 2370, 2415, 2415, 2415, 2025, 2415, 1905, 2415};
    const double labelHeight[10] = {225, 225, 225, 255, 255, 255, 225, 255, 225, 255};
    for (int i = 0; i < 10; ++i)
        r[indexed("lblInst", i)] = {0, labelTop[i], labelWidth[i], labelHeight[i]};

    // Data page
    r["fraLogCenter"] = {0, 0, 2655, 975};
    for (int i = 0; i < 3; ++i)
        r[indexed("chkLog", i)] = {0, 300.0 * i, 2655, 255};
    r["chkRawData"] = {0, 0, 1215, 465};

    // Data view page
    r[indexed("optBrowse", 0)] = {120, 240, 900, 255};
    r[indexed("optBrowse", 1)] = {1140, 240, 900, 255};
    r["chkEvent"] = {2160, 240, 1350, 255};
    r["chkOutline"] = {3630, 240, 1300, 255};
    r[indexed("cmdBrowse", 1)] = {5040, 240, 1200, 255};
    for (int i = 0; i <= 8; ++i)
        r[indexed("chkBrowse", i)] = {0, 0, 1560, 255};
    r[indexed("lblTitle", 1)] = {120, 0, 450, 225};
    r["cmbBrowse"] = {0, 0, 660, 300};
    r["fraIr"] = {0, 0, 3120, 600};
    r[indexed("optIr", 0)] = {120, 240, 900, 255};
    r[indexed("optIr", 1)] = {1080, 240, 900, 255};
    for (int i = 0; i < 6; ++i)
        r[indexed("lblIrCh", i)] = {2100 + 150.0 * i, 300, 120, 120};
    setPageDesignRects(r);
    addCalibrationPagesDesignRects(r);
    return r;
}
