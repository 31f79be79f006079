#include <gtest/gtest.h>

#include "LayoutExpect.h"
#include "app/window/frmMainLayout.h"

#include <optional>
#include <vector>

// The Last Calibration page (two due lists, one above the other) and the time summary page.

namespace {

MainLayoutInput showing(std::initializer_list<int> pages, double w, double h, int historyCols, int bumpCols)
{
    MainLayoutInput in;
    in.ScaleWidth = w;
    in.ScaleHeight = h;
    for (int page : pages)
        in.PageVisible[size_t(page)] = true;
    in.Language = "EN";
    in.HistoryCols = historyCols;
    in.BumpHistoryCols = bumpCols;
    return in;
}

void expectColumns(const LayoutPass& pass, const QString& grid, const std::vector<std::optional<int>>& want)
{
    for (size_t c = 0; c < want.size(); ++c)
        EXPECT_EQ(pass.colWidth(grid, int(c)), want[c]) << grid.toStdString() << " column " << c;
}

}  // namespace

TEST(frmMainLayoutCalibration, TwoHalvesForEveryWindowSize)
{
    const struct {
        double w, h;
        double pageW, halfH, option, gridW, gridH;
    } cases[] = {
        {12000, 9000, 10320, 4410, 2580, 10200, 3798},
        {11640, 8250, 10003.2, 4035, 2500.8, 9883.2, 3423},  // the smallest window
        {20000, 15000, 17360, 7410, 4340, 17240, 6798},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        const LayoutPass pass = layoutMainWindow(showing({4}, c.w, c.h, 12, 9));
        struct Half { const char* frame; const char* options; const char* grid; const char* print; double top; };
        for (const Half& half : {Half{"fraMenu41", "optHistory", "vfgHistory", "cmdLastCal", 120},
                                 Half{"fraMenu42", "optBumpHistory", "vfgBumpHistory", "cmdLastBump", 120 + c.halfH}}) {
            expectRect(pass, half.frame, {0, half.top, c.pageW, c.halfH});
            for (int i = 0; i < 3; ++i)
                expectRect(pass, indexed(half.options, i), {60 + i * (c.option + 120), 240, c.option, 252});
            expectRect(pass, half.grid, {60, 552, c.gridW, c.gridH});
            expectRect(pass, half.print, {60 + c.gridW * (1 - 0.142), 240, c.gridW * 0.142, 252});
        }
        EXPECT_EQ(pass.visibility("fraMenu42"), true);
        EXPECT_FALSE(pass.placed("vfgTimeSummary").has_value());
    }
}

TEST(frmMainLayoutCalibration, ColumnWidthsFollowTheColumnCount)
{
    // A 12-column grid 9000 twips wide: 540, then 9000 x 0.94 / 11 = 769.09 for columns 1 to 10.
    ControlRects before = frmMainDesignRects();
    before[indexed("fraMenu", 4)] = {0, 120, 9120, 8000};
    LayoutPass pass(before);
    layoutCalHistoryPage(pass, 12, 9);
    ASSERT_EQ(pass.rect("vfgHistory").Width, 9000);
    std::vector<std::optional<int>> twelve{540};
    twelve.insert(twelve.end(), 10, 769);
    twelve.push_back(std::nullopt);  // the last column keeps its width
    expectColumns(pass, "vfgHistory", twelve);
    // Nine columns: 9000 x 0.94 / 8 = 1057.5, a half going to the even neighbour.
    std::vector<std::optional<int>> nine{540};
    nine.insert(nine.end(), 7, 1058);
    nine.push_back(std::nullopt);
    expectColumns(pass, "vfgBumpHistory", nine);

    for (int cols : {0, 1, 2}) {
        LayoutPass few(before);
        layoutCalHistoryPage(few, cols, cols);
        expectColumns(few, "vfgHistory", {cols >= 1 ? std::optional<int>(540) : std::nullopt, std::nullopt});
    }
}

TEST(frmMainLayoutCalibration, TimeSummaryPage)
{
    const LayoutPass pass = layoutMainWindow(showing({6}, 12000, 9000, 0, 0));
    expectRect(pass, "cmbSerial", {120, 360, 3135, 345});
    expectRect(pass, "vfgTimeSummary", {120, 1200, 10080, 7500});
    for (const char* kept : {"Frame1", "cmdSave", "chkItem(0)", "fraMenu41", "vfgHistory"})
        EXPECT_FALSE(pass.placed(kept).has_value()) << kept;
    // With both pages showing only the Last Calibration page is laid out.
    const LayoutPass both = layoutMainWindow(showing({4, 6}, 12000, 9000, 12, 12));
    EXPECT_TRUE(both.placed("vfgHistory").has_value());
    EXPECT_FALSE(both.placed("vfgTimeSummary").has_value());
}

TEST(frmMainLayoutCalibration, DesignPlacesHoldWhateverTheHashHeldBefore)
{
    // Each count of places already held puts the hash's growth at another insert, so one of them grows
    // it between the two halves' places, whatever the hash's seed.
    for (int held = 0; held <= 600; ++held) {
        ControlRects r;
        for (int i = 0; i < held; ++i)
            r[QStringLiteral("held(%1)").arg(i)] = {double(i), 0, 1, 1};
        addCalibrationPagesDesignRects(r);
        for (const char* grid : {"vfgHistory", "vfgBumpHistory"})
            ASSERT_EQ(r.value(grid), (TwipRect{360, 840, 7215, 1695})) << grid << " after " << held;
        for (const char* print : {"cmdLastCal", "cmdLastBump"})
            ASSERT_EQ(r.value(print), (TwipRect{6360, 480, 972, 252})) << print << " after " << held;
    }
}
