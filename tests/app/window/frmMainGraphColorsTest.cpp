/*
 * Checks that the graph colour line of the settings file sets the data view graph's scale, back
 * and cursor colours, and that frmMainIniItems reads the back colour back.
 */
#include "StartupFixture.h"
#include "app/window/frmMain.h"
#include "app/window/frmMainIniItems.h"
#include "view/uclTrendGraph.h"

// The settings file's scale, back and cursor colours are the data view graph's own.

TEST_F(StartupFixture, GraphColorsOfTheSettingsFileGoToTheDataViewGraph)
{
    {
        // Without a settings file or Form_Load, the window keeps its built-in colours. It is
        // scoped so that it is gone before the file is written.
        frmMain w;
        EXPECT_EQ(w.trendGraph->ScaleColor(), 1);
        EXPECT_EQ(w.trendGraph->BackColor(), 15790320);
        EXPECT_EQ(w.trendGraph->CursorColor(), 16728128);
    }
    // Of the tab-separated values, only the first three are checked here; they map in order to
    // scale, back and cursor.
    write("QV-4820.ini", "Graph Color\t255\t65280\t16711680\t1\t2\t3\t4\t5\t6\r\n");
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    EXPECT_EQ(w.trendGraph->ScaleColor(), 255);
    EXPECT_EQ(w.trendGraph->BackColor(), 65280);
    EXPECT_EQ(w.trendGraph->CursorColor(), 16711680);
    frmMainIniItems items(w);
    EXPECT_EQ(items.BackColor(), 65280);
}
