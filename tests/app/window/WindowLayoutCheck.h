/*
 * Builds the layout input from a live window's state and checks that window against a layout pass.
 * Tests read the window with inputOf, lay it out, and then confirm with expectWindowFollows that
 * every placed control and every column width matches.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "app/window/LayoutApplier.h"
#include "app/window/frmMain.h"
#include "app/data/LogBrowser.h"
#include "common/ResourceTexts.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/ScreenTwips.h"

// The layout's input as the window's state gives it, with `page` the page that shows.
inline MainLayoutInput inputOf(frmMain& w, int page)
{
    MainLayoutInput in;
    // The central widget's pixel size is turned into twips, the unit the layout works in. Only the
    // given page is marked visible; the other PageVisible entries keep their defaults.
    in.ScaleWidth = ScreenTwips::FromPixelsX(w.centralWidget()->width(), &w);
    in.ScaleHeight = ScreenTwips::FromPixelsY(w.centralWidget()->height(), &w);
    in.PageVisible[static_cast<size_t>(page)] = true;
    in.Language = GetResString(101);
    in.BumpFunction = w.CurrentInstrument().BumpFunction();
    in.InstCols = w.vfgInst->Cols();
    in.InstSensorCols = w.vfgInstSensor->Cols();
    in.LogCols = w.vfgLog->Cols();
    // 1 when the second option is checked, 0 for the first, and -1 when neither is. The second
    // option is tested first, so it wins if both were checked.
    in.BrowseMode = w.optBrowse[1]->isChecked() ? 1 : w.optBrowse[0]->isChecked() ? 0 : -1;
    in.SummaryVisible = !w.vfgSummary->isHidden();
    in.IrTag = w.fraIr->property("Tag").toString();
    in.BrowseCols = w.vfgBrowse->Cols();
    in.SummaryCols = w.vfgSummary->Cols();
    // Copies at most the first two browse column widths, and fewer when the grid has fewer
    // columns. The rest of BrowseColWidths keeps its default.
    for (int col = 0; col < 2 && col < in.BrowseCols; ++col)
        in.BrowseColWidths[static_cast<size_t>(col)] = w.vfgBrowse->ColWidth(col);
    in.BrowseTypes = w.Browser().BrowseDatas.Types;
    in.BrowseFit = w.BrowseColumnFit();
    return in;
}

// Every control the pass placed, and every grid column it set, is where the window put it.
inline void expectWindowFollows(const frmMain& w, const LayoutPass& pass)
{
    for (const auto& p : pass.Places()) {
        const auto* c = w.findChild<QWidget*>(p.Control);
        // A missing control ends the whole check at the first one.
        ASSERT_NE(c, nullptr) << p.Control.toStdString();
        // A place may carry a rect, a visibility, or both. Only what the pass set is compared, so
        // parts the pass left alone are not judged.
        if (p.Rect) {
            // The twip rect is converted to pixels for this control and compared exactly, so any
            // rounding difference fails.
            EXPECT_EQ(c->geometry(), toPixels(*p.Rect, c)) << p.Control.toStdString();
        }
        if (p.Visible) {
            EXPECT_EQ(!c->isHidden(), *p.Visible) << p.Control.toStdString();
        }
    }
    for (const auto& col : pass.Columns()) {
        const auto* g = w.findChild<FlexGrid*>(col.Grid);
        ASSERT_NE(g, nullptr);
        // Columns the pass names beyond the grid's current count are skipped rather than read out
        // of range.
        if (col.Col < g->Cols()) {
            EXPECT_EQ(g->columnWidth(col.Col), ScreenTwips::ToPixelsX(col.Width, g))
                << col.Grid.toStdString() << " " << col.Col;
        }
    }
}
