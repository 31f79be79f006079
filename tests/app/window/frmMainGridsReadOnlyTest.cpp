#include "app/window/MainWindowFixture.h"
#include "platform/gui/FlexGrid.h"

// Cells of the window's grids are shown, not edited: only the alarm point grid turns editing on.

TEST_F(MainWindowTest, EveryGridButTheAlarmPointGridStaysReadOnly)
{
    const QList<FlexGrid*> grids = w->findChildren<FlexGrid*>();
    ASSERT_GT(grids.size(), 3);
    for (FlexGrid* g : grids) {
        if (g->objectName() == QLatin1String("vfgOption"))
            continue;
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_FALSE(g->Editable());
        g->setRows(qMax(g->Rows(), g->FixedRows() + 1));
        g->setCols(qMax(g->Cols(), g->FixedCols() + 1));
        g->setRow(g->Rows() - 1);
        g->setCol(g->Cols() - 1);
        EXPECT_FALSE(g->EditCell());
        g->edit(g->model()->index(g->Rows() - 1, g->Cols() - 1));
        EXPECT_FALSE(g->Editing());
    }
}
