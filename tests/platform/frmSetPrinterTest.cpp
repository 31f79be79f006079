#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "platform/gui/frmSetPrinter.h"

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
        {"OK with nothing selected", -1, -1, true, -1},
        {"a preselection outside the list selects nothing", 5, -1, true, -1},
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

} // namespace
