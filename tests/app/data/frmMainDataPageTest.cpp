/*
 * Tests the main window's data page. With the log list marked dirty, the data button fills the log
 * tree and clears the mark. Opening a stored log's instrument view shows its saved details as
 * sample data and leaves the connected instrument as it was. A database that cannot be opened
 * raises one critical message instead.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "app/window/frmMain.h"
#include "support/BrowseTestDb.h"
#include "app/data/LogBrowser.h"
#include "common/modMain.h"
#include "support/ScriptedDialogService.h"

namespace {

TEST(frmMainDataPage, DataButtonShowsTheTreeAndInstrumentShowsTheStoredLogAsSampleData)
{
    BrowseTestDb t;
    ScriptedDialogService dialogs;
    t.addLog({.SerialNo = "STORED1"});
    frmMain window;
    window.LogListDirty = true;
    // A serial number different from the stored log's tells the saved details apart from the live
    // instrument's.
    window.CurrentInstrument().setSerialNo("CONNECTED");

    window.cmdInst[2]->click();
    EXPECT_FALSE(window.LogListDirty);
    EXPECT_FALSE(window.fraMenu[2]->isHidden());
    EXPECT_EQ(window.tvwLog->topLevelItem(0)->text(0), "QV-4820");

    LogBrowser& browser = window.Browser();
    browser.tvwLog_NodeClick(browser.TreeNode("1.01/21 I"));
    // Enabled by hand, so the click does not depend on the node click enabling it.
    window.cmdLogInst->setEnabled(true);
    window.cmdLogInst->click();
    EXPECT_FALSE(window.fraMenu[1]->isHidden());
    EXPECT_TRUE(window.fraMenu[2]->isHidden());
    EXPECT_EQ(window.fraMenu[1]->title(), "Instrument Information [Sample data]");
    EXPECT_EQ(window.lblInst[3]->text(), "STORED1");
    EXPECT_FALSE(window.SampleMode);
    EXPECT_EQ(window.CurrentInstrument().SerialNo(), "CONNECTED");
}

TEST(frmMainDataPage, DataButtonReportsADataBaseItCannotOpen)
{
    BrowseTestDb t;
    ScriptedDialogService dialogs;
    frmMain window;
    window.LogListDirty = true;
    // No such file exists in the test directory, so opening it fails.
    gMain().DataBasePath = t.dir() + QStringLiteral("/gone.mdb");

    dialogs.answerMsgBox(Vb::vbOK);
    window.cmdInst[2]->click();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].style & Vb::IconMask, Vb::vbCritical);
    // After the failure the button stays enabled and the list stays marked dirty.
    EXPECT_TRUE(window.cmdInst[2]->isEnabled());
    EXPECT_TRUE(window.LogListDirty);
}

} // namespace
