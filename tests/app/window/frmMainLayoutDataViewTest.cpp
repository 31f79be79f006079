#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "WindowLayoutCheck.h"
#include "app/window/frmMainLayout.h"
#include "LayoutExpect.h"
#include "view/uclTrendGraph.h"

// The data view page's layout: visibility by mode, places from the page frame's size, and the
// column widths of both grids; then the same on the real window.

namespace {

// The page frame of a 12000 x 9000 window is 10320 x 8820.
MainLayoutInput dataView(int mode, bool summary, double w = 12000, double h = 9000)
{
    MainLayoutInput in;
    in.ScaleWidth = w;
    in.ScaleHeight = h;
    in.PageVisible[3] = true;
    in.Language = "EN";
    in.BrowseMode = mode;
    in.SummaryVisible = summary;
    return in;
}

void showPage(frmMain& w, int page)
{
    for (int i = 0; i < kPageCount; ++i)
        w.fraMenu[static_cast<size_t>(i)]->setVisible(i == page);
    w.Form_Resize();
}

} // namespace

TEST(frmMainLayoutDataView, PlacesWithTheHeaderBlockShown)
{
    const LayoutPass pass = layoutMainWindow(dataView(1, true));
    expectRect(pass, "optBrowse(0)", {120, 240, 900, 255});
    expectRect(pass, "optBrowse(1)", {1140, 240, 900, 255});
    expectRect(pass, "chkEvent", {2160, 240, 1350, 255});
    expectRect(pass, "chkOutline", {3630, 240, 1300, 255});
    expectRect(pass, "vfgSummary", {120, 615, 10080, 2646});
    expectRect(pass, "vfgBrowse", {120, 3381, 10080, 5319});
    expectRect(pass, "trendGraph", {120, 3381, 10080, 4359});
    // The rows under the graph: the first at Left 0, then sixths of the page frame, each box its
    // whole sixth but a gap.
    expectRect(pass, "chkBrowse(0)", {0, 7860, 1660, 255});
    expectRect(pass, "chkBrowse(5)", {8600, 7860, 1660, 255});
    expectRect(pass, "lblTitle(1)", {120, 8115, 450, 225});
    expectRect(pass, "cmbBrowse", {810, 8115, 660, 300});
    expectRect(pass, "fraIr", {6880, 8115, 3120, 600});
    expectRect(pass, "chkBrowse(6)", {1720, 8115, 1660, 255});
    expectRect(pass, "chkBrowse(8)", {5160, 8115, 1660, 255});
    // Buttons from the table's right edge; "Return" apart by 240.
    expectRect(pass, "cmdBrowse(4)", {8990.4, 240, 1209.6, 255});
    expectRect(pass, "cmdBrowse(3)", {7540.8, 240, 1209.6, 255});
    expectRect(pass, "cmdBrowse(2)", {6331.2, 240, 1209.6, 255});
    expectRect(pass, "cmdBrowse(0)", {5121.6, 240, 1209.6, 255});
    EXPECT_FALSE(pass.placed("cmdBrowse(1)").has_value());
    EXPECT_FALSE(pass.visibility("vfgSummary").has_value());
}

// A shown box whose caption needs more than its sixth takes what it needs and pushes the shown
// boxes after it to the right; a hidden box pushes nothing.
TEST(frmMainLayoutDataView, ASeriesBoxWiderThanItsStepPushesTheShownBoxesAfterIt)
{
    MainLayoutInput in = dataView(1, true);
    in.SeriesNeeds = {1890, 1500, 1800, 0, 1500, 0, 900, 0, 0};
    const LayoutPass pass = layoutMainWindow(in);
    const struct {
        int box;
        TwipRect rect;
    } cases[] = {
        {0, {0, 7860, 1890, 255}},      // wider than its step
        {1, {1950, 7860, 1660, 255}},   // pushed clear of box 0 by the gap
        {2, {3670, 7860, 1800, 255}},   // pushed, and wider too
        {3, {5530, 7860, 1660, 255}},   // hidden: pushed, pushes nothing
        {4, {6880, 7860, 1660, 255}},   // back on its sixth
        {5, {8600, 7860, 1660, 255}},
        {6, {1720, 8115, 1660, 255}},   // the second row starts afresh
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        expectRect(pass, indexed("chkBrowse", c.box), c.rect);
    }
}

TEST(frmMainLayoutDataView, PlacesByModeAndHeaderBlock)
{
    // Without the header block the graph takes the table's place even while hidden.
    for (int mode : {-1, 0, 1}) {
        const LayoutPass pass = layoutMainWindow(dataView(mode, false));
        expectRect(pass, "vfgBrowse", {120, 615, 10080, 8085});
        expectRect(pass, "trendGraph", {120, 615, 10080, 7125});
        expectRect(pass, "chkBrowse(1)", {1720, 7860, 1660, 255});
    }
    // Table mode with the header block: the hidden graph stays where it was.
    const LayoutPass table = layoutMainWindow(dataView(0, true));
    EXPECT_FALSE(table.placed("trendGraph").has_value());
    // No mode with the header block: it takes 0.8 of the page frame.
    const LayoutPass none = layoutMainWindow(dataView(-1, true));
    expectRect(none, "vfgSummary", {120, 615, 10080, 7056});
    expectRect(none, "vfgBrowse", {120, 7791, 10080, 909});
    EXPECT_FALSE(none.placed("trendGraph").has_value());
}

TEST(frmMainLayoutDataView, VisibilityByMode)
{
    const struct { int mode; QString tag; bool table, graph, options; std::optional<bool> ir, boxes; } cases[] = {
        {0, "True", true, false, true, false, false},
        {1, "True", false, true, false, true, std::nullopt},
        {1, "false", false, true, false, false, std::nullopt},
        {1, "TRUE", false, true, false, true, std::nullopt},
        {1, "", false, true, false, std::nullopt, std::nullopt},
        {1, "yes", false, true, false, std::nullopt, std::nullopt},
        {-1, "True", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        MainLayoutInput in = dataView(c.mode, false);
        in.IrTag = c.tag;
        const LayoutPass pass = layoutMainWindow(in);
        SCOPED_TRACE(c.mode * 100 + c.tag.size());
        EXPECT_EQ(pass.visibility("vfgBrowse"), c.table);
        EXPECT_EQ(pass.visibility("trendGraph"), c.graph);
        EXPECT_EQ(pass.visibility("chkEvent"), c.options);
        EXPECT_EQ(pass.visibility("chkOutline"), c.options);
        EXPECT_EQ(pass.visibility("lblTitle(1)"), c.graph);
        EXPECT_EQ(pass.visibility("cmbBrowse"), c.graph);
        EXPECT_EQ(pass.visibility("fraIr"), c.ir);
        for (int i = 0; i <= 8; ++i)
            EXPECT_EQ(pass.visibility(indexed("chkBrowse", i)), c.boxes) << i;
    }
}

TEST(frmMainLayoutDataView, ColumnWidthsOfBothGridsByCount)
{
    // W = 10080 (the table's width).
    using Cols = std::vector<std::optional<int>>;
    const struct { int cols; qint32 kind; Cols table; int summaryCol1; } cases[] = {
        {2, 1, {2923, std::nullopt}, 7963},
        {3, 1, {2923, 3578, std::nullopt}, 7963},
        {4, 1, {706, 2218, 3578, std::nullopt}, 7963},
        {5, 1, {1008, 3024, 2016, 2016, std::nullopt}, 7963},
        {6, 1, {706, 1915, 1865, 1865, 1865, std::nullopt}, 7963},
        {7, 1, {706, 2218, 1411, 1411, 1411, 1411, std::nullopt}, 7963},
        {8, 1, {706, 1915, 1243, 1243, 1243, 1243, 1243, 1243}, 7963},
        // An alarm trend's header block: one column per gas, 0.79 / 7 of its width each.
        {9, 2, {504, 1613, 1138, 1138, 1138, 1138, 1138, 1138, std::nullopt}, 1138},
        {10, 1, {504, 1613, 1327, 1327, 1327, 1327, 1327, 1327, 1327, std::nullopt}, 1327},
        {10, 9, {504, 1613, 1327, 1327, 1327, 1327, 1327, 1327, 1327, std::nullopt}, 3982},
        {10, 2, {504, 1613, 1327, 1327, 1327, 1327, 1327, 1327, 1327, std::nullopt}, 1138},
        {10, 3, {504, 1613, 1327, 1327, 1327, 1327, 1327, 1327, 1327, std::nullopt}, 7963},
        {11, 1, {504, 1613, 1327, 1327, 1327, 1327, 1327, 1327, 1327, 1327, 1327}, 7963},
        {12, 1, Cols(12), 7963},
        {1, 1, {std::nullopt}, 7963},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cols * 100 + c.kind);
        MainLayoutInput in = dataView(0, true);
        in.BrowseCols = c.cols;
        in.SummaryCols = 3;
        in.BrowseTypes = c.kind;
        in.BrowseColWidths = {111, 222};
        const LayoutPass pass = layoutMainWindow(in);
        for (size_t col = 0; col < c.table.size(); ++col)
            EXPECT_EQ(pass.colWidth("vfgBrowse", int(col)), c.table[col]) << col;
        const int first = c.table[0] ? *c.table[0] + (c.table.size() > 1 && c.table[1] ? *c.table[1] : 222) : 333;
        EXPECT_EQ(pass.colWidth("vfgSummary", 0), first);
        EXPECT_EQ(pass.colWidth("vfgSummary", 1), c.summaryCol1);
        EXPECT_EQ(pass.colWidth("vfgSummary", 2), c.summaryCol1);
        EXPECT_FALSE(pass.colWidth("vfgSummary", 3).has_value());
    }
    // A hidden header block gets no widths.
    MainLayoutInput in = dataView(0, false);
    in.BrowseCols = 9;
    in.SummaryCols = 3;
    EXPECT_FALSE(layoutMainWindow(in).colWidth("vfgSummary", 0).has_value());
}

TEST(frmMainLayoutDataView, AColumnTooNarrowForItsTextsWidensByWhatTheyLack)
{
    // W = 10080. Width before the pass, hidden, needs; then the width the pass gives (none: kept).
    const struct { BrowseColumn before; std::optional<int> after; } alarm[] = {
        {{0, false, 300}, 504},      // share wide enough: kept
        {{0, false, 1900}, 1900},    // a date with a four-digit year: widened to what it needs
        {{0, false, 1500}, 1500},    // a long gas heading
        {{0, false, 1138}, 1138},    // exactly enough
        {{0, true, 3000}, 1138},     // hidden: takes no room
        {{0, false, 0}, 1138},       // nothing measured
        {{0, false, 900}, 1138},
        {{0, false, 900}, 1138},
        {{1320, false, 1400}, 1400}, // a column the shares leave alone widens too
    };
    MainLayoutInput in = dataView(0, true);
    in.BrowseCols = 9;
    in.SummaryCols = 9;
    in.BrowseTypes = 2;
    for (const auto& c : alarm)
        in.BrowseFit.push_back(c.before);
    const LayoutPass pass = layoutMainWindow(in);
    for (size_t col = 0; col < std::size(alarm); ++col)
        EXPECT_EQ(pass.colWidth("vfgBrowse", int(col)), alarm[col].after) << col;
    // The header block's first column spans the table's first two; its value columns stay over the
    // channel columns, the widened one too; the one beyond them keeps its share.
    EXPECT_EQ(pass.colWidth("vfgSummary", 0), 504 + 1900);
    EXPECT_EQ(pass.colWidth("vfgSummary", 1), 1500);
    for (int col = 2; col <= 7; ++col)
        EXPECT_EQ(pass.colWidth("vfgSummary", col), 1138) << col;

    // A header block over a table of another kind keeps its shares.
    in.BrowseCols = 10;
    in.BrowseTypes = 3;
    in.BrowseFit.push_back({0, false, 0});
    const LayoutPass calibration = layoutMainWindow(in);
    EXPECT_EQ(calibration.colWidth("vfgBrowse", 2), 1500);
    EXPECT_EQ(calibration.colWidth("vfgSummary", 1), 7963);
}

TEST(frmMainLayoutDataView, TheWindowPlacesThePageAsTheLayoutSays)
{
    frmMain w;
    w.vfgBrowse->setCols(9);
    w.vfgSummary->setCols(8);
    w.show();
    showPage(w, 3);
    const QSize sizes[] = {{800, 600}, {1280, 960}, {777, 551}};
    const struct { int mode; bool summary; const char* tag; } states[] = {
        {-1, false, ""}, {0, true, "True"}, {1, true, "True"}, {1, false, "False"}, {0, false, ""}};
    for (const auto& s : states) {
        if (s.mode >= 0)
            w.optBrowse[size_t(s.mode)]->setChecked(true);
        w.vfgSummary->setVisible(s.summary);
        w.fraIr->setProperty("Tag", QString::fromLatin1(s.tag));
        for (const QSize& size : sizes) {
            SCOPED_TRACE(s.mode * 10000 + size.width() + (s.summary ? 5 : 0));
            w.resize(size);
            QApplication::processEvents();
            w.Form_Resize();
            expectWindowFollows(w, layoutMainWindow(inputOf(w, 3), w.LayoutPlaces()));
            EXPECT_EQ(w.trendGraph->isHidden(), s.mode != 1);
            EXPECT_EQ(w.vfgBrowse->isHidden(), s.mode != 0);
        }
    }
    EXPECT_TRUE(w.cmdBrowse[1]->isHidden());
}
