#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/window/CaptionFit.h"
#include "app/window/StartupFixture.h"
#include "app/window/frmMain.h"
#include "common/gui/ProgramFont.h"
#include "platform/gui/ScreenTwips.h"

// Every caption of the Set page can be read in full at the window's design size, with either
// right-hand frame showing, in both languages. The BLE switch shows too.

namespace {

class SetPageCaptionFit : public StartupFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        LoadResStrings(GetParam());
    }
};

TEST_P(SetPageCaptionFit, BothRightHandFramesFit)
{
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    w.resize(ScreenTwips::ToPixelsX(11910, &w), ScreenTwips::ToPixelsY(9570, &w));
    QApplication::processEvents();
    w.CurrentInstrument().setBLEfunction(1);
    w.cmdInst[4]->click();
    ASSERT_FALSE(w.fraMenu[5]->isHidden());
    ASSERT_FALSE(w.chkO4->isHidden());
    // The clocks show what they show while the page is up.
    w.tmrInter_Timer();
    QStringList cut = CaptionsThatDoNotFit(&w);
    EXPECT_TRUE(cut.isEmpty()) << "settings frame:\n  " << cut.join("\n  ").toStdString();

    w.fraOption[1]->setVisible(false);
    for (QPushButton* b : w.cmdOption)
        b->setVisible(false);
    w.fraOption[2]->setVisible(true);
    w.ShowCalTable();
    w.Form_Resize();
    QApplication::processEvents();
    cut = CaptionsThatDoNotFit(&w);
    EXPECT_TRUE(cut.isEmpty()) << "calibration frame:\n  " << cut.join("\n  ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothTables, SetPageCaptionFit, ::testing::Values("en", "ja"));

}  // namespace
