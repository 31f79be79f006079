/*
 * Tests frmGasSel against channel 2 of the ChgGas table in the global settings. enable fills that
 * table, setGasNo picks the channel, and show lays out one radio button for each enabled entry.
 * Clicks on the options and on the two command buttons set SelNum and Flags. The fixture resets
 * the global settings before and after each test because the dialog reads them directly. Positions
 * are compared in twips via ScreenTwips, with a 30-twip tolerance for pixel rounding.
 */
#include <gtest/gtest.h>

#include "common/IniSettings.h"
#include "common/gui/frmGasSel.h"
#include "common/modGasCommon.h"
#include "platform/VbError.h"
#include "platform/gui/ScreenTwips.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

class GasSelection : public ::testing::Test
{
protected:
    void SetUp() override { resetIniSettings(); }
    void TearDown() override { resetIniSettings(); }

    // Enables the first `count` entries of channel 2 (and entry 8, which is never offered).
    static void enable(int count)
    {
        for (int n = 0; n < 9; ++n) {
            ChgGasEntry& e = gIniSettings().ChgGas[2][n];
            e.Enabled = n < count || n == 8;
            e.Name = QStringLiteral("Gas%1").arg(n);
            e.Unit = QStringLiteral("ppm");
            // Full scale rises with n (100, 200, …), so each option's label text differs.
            e.FullScale = 100.0f * (n + 1);
            e.Points = 1;
        }
    }
    static double twipsX(int pixels) { return ScreenTwips::FromPixelsX(pixels); }
};

}  // namespace

TEST_F(GasSelection, ListsEnabledEntriesOfTheChannel)
{
    enable(3);
    gIniSettings().ChgGas[2][1].Enabled = false;
    gIniSettings().ChgGas[2][5].Enabled = true;
    frmGasSel dlg;
    dlg.setGasNo(2);
    dlg.show();
    // Entries 0 and 2 come from enable(3), entry 1 is turned off and entry 5 on, so visibility
    // follows each entry's flag rather than a count.
    const bool shown[] = {true, false, true, false, false, true, false, false};
    for (int n = 0; n < frmGasSel::kOptions; ++n) {
        EXPECT_EQ(dlg.optGasList[n]->isVisible(), shown[n]) << n;
        if (shown[n])
            EXPECT_EQ(dlg.optGasList[n]->text(), GasNameUnit(QStringLiteral("Gas%1").arg(n), QStringLiteral("ppm"),
                                                             100.0f * (n + 1), 1));
    }
    // Before any click Flags is false and SelNum is -1.
    EXPECT_FALSE(dlg.Flags());
    EXPECT_EQ(dlg.SelNum(), -1);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Gas Select"));
}

TEST_F(GasSelection, OneLineUpToFourEntries)
{
    enable(4);
    frmGasSel dlg;
    dlg.setGasNo(2);
    dlg.show();
    const double frameWidth = twipsX(dlg.fraGasSel->width());
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // With four options on one line each is frame width / 4.1 wide, and option k starts 60
        // twips in plus k widths. For a 4100-twip frame that is 1000 wide at 60, 1060, 2060 and
        // 3060.
        EXPECT_NEAR(twipsX(dlg.optGasList[k]->x()), frameWidth / 4.1 * k + 60, 30);
        EXPECT_NEAR(twipsX(dlg.optGasList[k]->width()), frameWidth / 4.1, 30);
        EXPECT_EQ(dlg.optGasList[k]->y(), dlg.optGasList[0]->y());
    }
}

TEST_F(GasSelection, TwoLinesFromFiveEntries)
{
    struct Case
    {
        int count;
        int perLine;
    };
    // Five entries split as 3 + 2, while seven and eight put 4 on the first line. The second
    // line's first button lines up under the first button, and widths use perLine + 0.1.
    for (const Case c : {Case{5, 3}, Case{7, 4}, Case{8, 4}}) {
        SCOPED_TRACE(c.count);
        enable(c.count);
        frmGasSel dlg;
        dlg.setGasNo(2);
        dlg.show();
        const double frameWidth = twipsX(dlg.fraGasSel->width());
        const QRadioButton* secondLine = dlg.optGasList[c.perLine];
        EXPECT_GT(secondLine->y(), dlg.optGasList[0]->y());
        EXPECT_EQ(secondLine->x(), dlg.optGasList[0]->x());
        EXPECT_EQ(dlg.optGasList[c.perLine - 1]->y(), dlg.optGasList[0]->y());
        EXPECT_NEAR(twipsX(dlg.optGasList[1]->width()), frameWidth / (c.perLine + 0.1), 30);
    }
}

TEST_F(GasSelection, WindowKeepsItsLeastSize)
{
    enable(2);
    frmGasSel dlg;
    dlg.show();
    // A resize below 3000 × 2500 twips is held at that size.
    dlg.resize(ScreenTwips::ToPixelsX(2000), ScreenTwips::ToPixelsY(2000));
    EXPECT_EQ(dlg.width(), ScreenTwips::ToPixelsX(3000));
    EXPECT_EQ(dlg.height(), ScreenTwips::ToPixelsY(2500));
}

TEST_F(GasSelection, OkAndCancel)
{
    enable(3);
    {
        frmGasSel dlg;
        dlg.setGasNo(2);
        dlg.show();
        dlg.optGasList[2]->click();
        EXPECT_EQ(dlg.SelNum(), 2);
        // OK (cmdGasSel[0]) sets Flags and hides the dialog, and SelNum keeps the clicked index.
        dlg.cmdGasSel[0]->click();
        EXPECT_TRUE(dlg.Flags());
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.SelNum(), 2);
    }
    {
        frmGasSel dlg;
        dlg.setGasNo(2);
        dlg.show();
        dlg.optGasList[1]->click();
        // Cancel leaves Flags false, yet SelNum still reports the clicked option.
        dlg.cmdGasSel[1]->click();
        EXPECT_FALSE(dlg.Flags());
        EXPECT_EQ(dlg.SelNum(), 1);
    }
    {
        frmGasSel dlg;
        dlg.show();
        // Closing without any click leaves SelNum at -1.
        dlg.close();
        EXPECT_FALSE(dlg.Flags());
        EXPECT_EQ(dlg.SelNum(), -1);
    }
}

TEST_F(GasSelection, ChannelOutsideTheTableIsAnError)
{
    frmGasSel dlg;
    // Both -1 and 6 raise SubscriptOutOfRange, and GasNo keeps its earlier value 0.
    for (qint16 bad : {qint16(-1), qint16(6)}) {
        try {
            dlg.setGasNo(bad);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), VbError::SubscriptOutOfRange);
        }
    }
    EXPECT_EQ(dlg.GasNo(), 0);
}
