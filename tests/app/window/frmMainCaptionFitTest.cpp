#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <utility>

#include "CaptionFit.h"
#include "StartupFixture.h"
#include "app/window/frmMain.h"
#include "common/gui/ProgramFont.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/ScreenTwips.h"

// Every caption of the built pages can be read in full at the window's design size, with the
// program's default face, in both languages. The switches are on so that every control shows.

namespace {

class frmMainCaptionFit : public StartupFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        LoadResStrings(GetParam());
        gMain().DebugMode = true;
        gMain().ModelSwitch = true;
    }
};

TEST_P(frmMainCaptionFit, EveryCaptionOfTheBuiltPagesFits)
{
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    w.resize(ScreenTwips::ToPixelsX(11910, &w), ScreenTwips::ToPixelsY(9570, &w));
    QApplication::processEvents();
    // Drawn in the default face, not in a stand-in.
    EXPECT_EQ(QFontInfo(w.cmdInst[1]->font()).family(), QString::fromLatin1(kDefaultFontFace));
    EXPECT_EQ(QFontInfo(w.lblStatus[2]->font()).family(), QString::fromLatin1(kDefaultFontFace));
    dialogs.answerMsgBox(Vb::vbOK);  // the Last Calibration page on an empty data base says so
    // Page button, page frame: the Last Calibration page and, in debug mode, the time summary page.
    for (const auto& [button, page] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 4}, {6, 6}}) {
        w.cmdInst[size_t(button)]->click();
        ASSERT_FALSE(w.fraMenu[size_t(page)]->isHidden());
        const QStringList cut = CaptionsThatDoNotFit(&w);
        EXPECT_TRUE(cut.isEmpty()) << "page " << page << ":\n  " << cut.join("\n  ").toStdString();
    }
    // The alarm points' headings (their second row) have room, TWA's too.
    w.cmdInst[1]->click();
    const FlexGrid* points = w.vfgInstSensor;
    for (int c = 0; c < points->Cols(); ++c)
        if (!points->ColHidden(c) && !points->TextMatrix(1, c).isEmpty())
            EXPECT_GT(points->columnWidth(c), points->fontMetrics().horizontalAdvance(points->TextMatrix(1, c)))
                << points->TextMatrix(1, c).toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothTables, frmMainCaptionFit, ::testing::Values("en", "ja"));

}  // namespace
