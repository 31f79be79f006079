#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>

#include "app/window/CaptionFit.h"
#include "app/window/StartupFixture.h"
#include "app/window/frmMain.h"
#include "platform/gui/ScreenTwips.h"

// Every caption of the data view page can be read in full at the window's design size, in table
// and in graph mode, in both languages.

namespace {

class DataViewCaptionFit : public StartupFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        LoadResStrings(GetParam());
    }
};

TEST_P(DataViewCaptionFit, EveryCaptionFitsInBothModes)
{
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    w.resize(ScreenTwips::ToPixelsX(11910, &w), ScreenTwips::ToPixelsY(9570, &w));
    QApplication::processEvents();
    w.ShowPageFrame(3);
    w.fraIr->setProperty("Tag", QStringLiteral("True"));
    for (int mode : {0, 1}) {
        w.optBrowse[size_t(mode)]->setChecked(true);
        w.Form_Resize();
        QApplication::processEvents();
        const QStringList cut = CaptionsThatDoNotFit(&w);
        EXPECT_TRUE(cut.isEmpty()) << "mode " << mode << ":\n  " << cut.join("\n  ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothTables, DataViewCaptionFit, ::testing::Values("en", "ja"));

}  // namespace
