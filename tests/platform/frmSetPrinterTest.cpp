#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "platform/gui/frmSetPrinter.h"
#include "support/ScriptedDialogService.h"

// The printer choice: its list, its preselection and what each way of leaving it answers.

namespace {

TEST(frmSetPrinter, ListsThePrintersAndPreselectsTheGivenEntry)
{
    frmSetPrinter dialog({"Office", "Lab", "Desk"}, 1);
    EXPECT_EQ(dialog.windowTitle(), "Printer List");
    ASSERT_EQ(dialog.cmbList->count(), 3);
    EXPECT_EQ(dialog.cmbList->itemText(2), "Desk");
    EXPECT_EQ(dialog.cmbList->currentIndex(), 1);
    EXPECT_EQ(dialog.SelNo(), -1) << "nothing chosen before a button";
}

TEST(frmSetPrinter, EachWayOfLeavingAnswersItsIndex)
{
    struct Case
    {
        const char* what;
        int preselected;
        int chosen;  // entry picked before leaving, -1 none
        bool ok;     // OK, else Cancel
        int expected;
    };
    const Case cases[] = {
        {"OK on the preselected entry", 1, -1, true, 1},
        {"OK on another entry", 1, 2, true, 2},
        {"OK on an entry picked with nothing preselected", -1, 0, true, 0},
        {"Cancel", 1, 2, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmSetPrinter dialog({"Office", "Lab", "Desk"}, c.preselected);
        if (c.chosen >= 0)
            dialog.cmbList->setCurrentIndex(c.chosen);
        (c.ok ? dialog.cmdOK : dialog.cmdCan)->click();
        EXPECT_EQ(dialog.SelNo(), c.expected);
    }
    frmSetPrinter closed({"Office"}, 0);
    closed.show();
    closed.reject();  // the close box and Esc
    EXPECT_EQ(closed.SelNo(), -1);
}

// OK with nothing chosen says so and leaves the list open for a choice.
TEST(frmSetPrinter, OkWithNothingChosenAsksForAChoice)
{
    for (int preselected : {-1, 5}) {  // none, and one outside the list
        SCOPED_TRACE(preselected);
        ScriptedDialogService dialogs;
        frmSetPrinter dialog({"Office", "Lab"}, preselected);
        dialog.show();
        EXPECT_EQ(dialog.cmbList->currentIndex(), -1);
        dialogs.answerMsgBox(Vb::vbOK);
        dialog.cmdOK->click();
        ASSERT_EQ(dialogs.asked().size(), 1);
        EXPECT_EQ(dialogs.asked()[0].prompt, "Choose a printer from the list.");
        EXPECT_EQ(dialogs.asked()[0].title, "Printer List");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.SelNo(), -1);
        dialog.cmbList->setCurrentIndex(1);
        dialog.cmdOK->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.SelNo(), 1);
    }
}

} // namespace
