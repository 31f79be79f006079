/*
 * Drives the main window's page buttons and checks that exactly one page frame is shown
 * afterwards. The page's Fillers hooks run before its frame appears. A throwing filler brings up a
 * critical message and leaves the previous page shown. The Data button is disabled while the log
 * tree is rebuilt, and Exit asks first. PageSwitch starts from a new database with the log list
 * marked dirty and answers message boxes from a script. PageSwitchOnSim connects to the simulator,
 * runs a Complete Download and then visits the pages.
 */
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "MainWindowSimFixture.h"
#include "app/data/LogBrowser.h"
#include "common/modSchema.h"
#include "link/LinkClock.h"
#include "platform/VbError.h"
#include "support/ImageBuilder.h"
#include "support/IntervalImageBuilder.h"

// The page buttons: each refreshes its page, then shows its frame alone; Exit asks "End ?".

namespace {

// The page frames that are not hidden, by index.
QList<int> shownFrames(const frmMain& w)
{
    QList<int> shown;
    // Checks all seven page frames, indices 0 to 6.
    for (int i = 0; i < 7; ++i)
        if (!w.fraMenu[size_t(i)]->isHidden())
            shown << i;
    return shown;
}

class PageSwitch : public MainWindowTest
{
protected:
    PageSwitch()
    {
        useNewDataBase();
        // Marks the log list dirty so that the Data button rebuilds the tree. After the build the
        // flag is cleared.
        w->LogListDirty = true;
    }
    // Gives the scripted answers to message boxes and records each box asked.
    ScriptedDialogService dialogs;
};

TEST_F(PageSwitch, EachButtonShowsItsFrameAlone)
{
    // Button 3 shows frame 4 and button 4 shows frame 5. No button shows frame 3, and button 5 is
    // Exit.
    const struct { int button; int frame; } cases[] = {{2, 2}, {0, 0}, {1, 1}, {3, 4}, {4, 5}, {6, 6}, {0, 0}};
    for (const auto& c : cases) {
        w->cmdInst[size_t(c.button)]->click();
        EXPECT_EQ(shownFrames(*w), QList<int>{c.frame}) << c.button;
    }
    // The data view is opened from the Data page only; a button hides it like any other frame.
    w->fraMenu[3]->setVisible(true);
    w->cmdInst[1]->click();
    EXPECT_EQ(shownFrames(*w), QList<int>{1});
}

TEST_F(PageSwitch, FillersRunBeforeTheirPageShows)
{
    QStringList calls;
    // Each filler records its name and checks that its page frame is still hidden when it runs.
    auto filler = [&](const char* name, int frame) {
        return [&calls, this, name, frame] {
            calls << QString::fromLatin1(name);
            EXPECT_TRUE(w->fraMenu[size_t(frame)]->isHidden()) << name;  // not shown yet
        };
    };
    w->Fillers.ShowCalHistoryList = filler("cal", 4);
    w->Fillers.ShowBumpHistoryList = filler("bump", 4);
    w->Fillers.ShowSettings = filler("settings", 5);
    w->Fillers.LoadSerialList = filler("serials", 6);

    w->cmdInst[3]->click();
    // Button 3 runs both history fillers, the calibration one before the bump one.
    EXPECT_EQ(calls, (QStringList{"cal", "bump"}));
    // Showing the settings page enables uclQV1750 again.
    w->uclQV1750->setEnabled(false);
    w->cmdInst[4]->click();
    EXPECT_TRUE(w->uclQV1750->Enabled());
    w->cmdInst[6]->click();
    EXPECT_EQ(calls, (QStringList{"cal", "bump", "settings", "serials"}));
    EXPECT_EQ(shownFrames(*w), QList<int>{6});
}

TEST_F(PageSwitch, AFailingRefreshIsShownAndThePreviousPageStays)
{
    // The settings filler throws a VbError. The message box, answered OK, must carry the critical
    // icon.
    w->Fillers.ShowSettings = [] { throw VbError(VbError::TypeMismatch); };
    dialogs.answerMsgBox(Vb::vbOK);
    w->cmdInst[4]->click();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].style & Vb::IconMask, Vb::vbCritical);
    // Page 0, which was shown before the click, stays shown.
    EXPECT_EQ(shownFrames(*w), QList<int>{0});
}

TEST_F(PageSwitch, DataButtonIsDisabledWhileTheTreeIsRebuilt)
{
    bool enabledDuringBuild = true;
    // The hook runs during the tree build and records whether the Data button is enabled at that
    // moment.
    w->Browser().hooks().ModelSwitch = [&] {
        enabledDuringBuild = w->cmdInst[2]->isEnabled();
        return false;
    };
    // The window is shown and made active so that focus can move to lvwLog after the build.
    w->show();
    QApplication::setActiveWindow(w.get());
    w->cmdInst[2]->click();
    EXPECT_FALSE(enabledDuringBuild);
    EXPECT_TRUE(w->cmdInst[2]->isEnabled());
    EXPECT_FALSE(w->LogListDirty);
    EXPECT_EQ(shownFrames(*w), QList<int>{2});
    EXPECT_EQ(QApplication::focusWidget(), w->lvwLog);
}

TEST_F(PageSwitch, ExitAskedAndAnsweredNoKeepsThePage)
{
    w->cmdInst[2]->click();
    dialogs.answerMsgBox(Vb::vbNo);
    w->cmdInst[5]->click();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, "End ?");
    EXPECT_EQ(shownFrames(*w), QList<int>{2});
    // After the No answer, ended stays at 0.
    EXPECT_EQ(ended, 0);
}

TEST_F(PageSwitch, AnIndexOutsideTheButtonsDoesNothing)
{
    // Page 1 is shown first, so the test can see that indices -1 and 7 leave it.
    w->cmdInst_Click(1);
    for (int index : {-1, 7})
        w->cmdInst_Click(index);
    EXPECT_EQ(shownFrames(*w), QList<int>{1});
}

// After a Complete Download from the simulator every page button shows its page, filled.
class PageSwitchOnSim : public MainWindowSimTest
{
protected:
    PageSwitchOnSim() : MainWindowSimTest(60000) {}
    ScriptedDialogService dialogs;
};

TEST_F(PageSwitchOnSim, EveryPageAfterACompleteDownload)
{
    using namespace IntervalPages;
    useNewDataBase();
    ImageBuilder image;
    RingWriter ring(image, 0xA0000);
    Log log;  // an interval trend log of March 2021
    // One sample run, with the log closed an hour after its start.
    WriteLog(ring, log, {SampleRun(0x0064, 0, 3)}, log.Start.addSecs(3600));
    engine.image() = image.data();

    // Opens the port, records recent activity and a connect request, and runs the timer once by
    // hand. The test then waits until the control reports that it is connected.
    ASSERT_TRUE(w->OpenUsbPort());
    gMain().LastActivityTick = LinkClock::TickCount();
    w->uclQV1750->setConnectStatus(uclQvif::kRequested);
    w->uclQV1750->setTimerEnabled(true);
    w->uclQV1750->tmrTimer_Timer();
    ASSERT_TRUE(waitFor([&] { return w->uclQV1750->Connected(); }));
    // cmdDown(0) runs the Complete Download, after which the current instrument's serial number is
    // known.
    w->cmdDown[0]->click();
    ASSERT_EQ(w->CurrentInstrument().SerialNo(), "QV0000001");

    // Data first: the page the operator was stuck on.
    w->cmdInst[2]->click();
    EXPECT_EQ(shownFrames(*w), QList<int>{2});
    // The tree holds one instrument model, with a node for the downloaded interval log.
    ASSERT_EQ(w->tvwLog->topLevelItemCount(), 1);
    EXPECT_EQ(w->tvwLog->topLevelItem(0)->text(0), "QV-4820");
    EXPECT_NE(w->Browser().TreeNode("1.03/21 I"), nullptr);

    w->cmdInst[0]->click();
    EXPECT_EQ(shownFrames(*w), QList<int>{0});
    EXPECT_EQ(w->lblStatus[5]->text(), "QV0000001");

    w->cmdInst[1]->click();
    EXPECT_EQ(shownFrames(*w), QList<int>{1});
    EXPECT_EQ(w->fraMenu[1]->title(), "Instrument Information [Connected]");
    EXPECT_EQ(w->lblInst[3]->text(), "QV0000001");

    // The pages are visited again in another order, and each is still shown alone.
    for (const auto& [button, frame] : {std::pair{3, 4}, {4, 5}, {2, 2}, {0, 0}}) {
        w->cmdInst[size_t(button)]->click();
        EXPECT_EQ(shownFrames(*w), QList<int>{frame}) << button;
    }
}

}  // namespace
