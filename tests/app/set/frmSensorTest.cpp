/*
 * Exercises frmSensor and frmInert directly, without a main window, on a model whose channel has
 * two ranges set by SetMethaneTwoRanges. The fixture loads English strings, binds the dialog to
 * the model, loads channel 4 and clears the change flags, so only the dialog's own writes show.
 * Each box is handled as a gotFocus/validate pair: gotFocus remembers the text, and validate
 * rounds, accepts or restores it. The tests cover the order marks and the OK button, and check
 * that OK writes the pairs and positions while Cancel writes nothing.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "app/set/AlarmValueBoxes.h"
#include "app/set/SetDialogModel.h"
#include "app/set/frmInert.h"
#include "app/set/frmSensor.h"
#include "app/window/MainWindowFixture.h"
#include "platform/gui/QtDialogService.h"

// The sensor and inert gas dialogs on a two-range channel: what each box accepts, refuses or rounds
// as the operator leaves it, the range switch, the order marks and what OK and Cancel write.

namespace {

class SensorDialog : public ::testing::Test
{
protected:
    SensorDialog()
    {
        // Strings are loaded before Form_Load so the caption and labels can be built.
        LoadResStrings(QStringLiteral("en"));
        SetMethaneTwoRanges(inst);
        dlg.setInstrument(&inst);
        // The channel is chosen before Form_Load, which reads that channel from the model.
        dlg.setGasIndex(4);
        dlg.Form_Load();
        inst.ClearChangeFlags();
    }
    // Types into a box and leaves it; false when the box refused (its remembered text is back).
    bool enter(int row, const QString& text)
    {
        dlg.Boxes->gotFocus(row);
        dlg.txtValue[size_t(row)]->setText(text);
        return dlg.Boxes->validate(row);
    }
    void choose(int row, bool second)
    {
        (second ? dlg.optLo : dlg.optHi)[size_t(row)]->click();
    }
    bool red(int row) const
    {
        // A box counts as red when its Base colour equals the error colour of AlarmValueBoxes.
        return dlg.txtValue[size_t(row)]->palette().color(QPalette::Base)
               == QtDialogService::ToQColor(AlarmValueBoxes::ErrorColor);
    }
    clsInstrument inst;
    frmSensor dlg;
};

struct TypedCase
{
    int row;
    bool second;
    const char* typed;
    // `row` is the box, and `second` picks the second range before typing.
    const char* shown;  // nullptr: refused, the previous text back
};

}  // namespace

TEST_F(SensorDialog, LoadsTheChannelsPairsAndCaption)
{
    EXPECT_EQ(dlg.fraGas->title().toStdString(), "CH4(Methane)  2000ppm  / 100%LEL ");
    EXPECT_EQ(dlg.txtValue[0]->text(), "10");
    // "********" and "--------" are kept as text; box 4 is disabled and box 5 is enabled.
    EXPECT_EQ(dlg.txtValue[3]->text(), "********");
    EXPECT_TRUE(dlg.txtValue[3]->isEnabled());
    EXPECT_EQ(dlg.txtValue[4]->text(), "--------");
    EXPECT_FALSE(dlg.txtValue[4]->isEnabled());
    EXPECT_EQ(dlg.txtValue[5]->text(), "--------");
    EXPECT_TRUE(dlg.txtValue[5]->isEnabled());
    EXPECT_FALSE(dlg.optHi[0]->isHidden());
    EXPECT_TRUE(dlg.optHi[5]->isHidden());  // span limits in one range
    EXPECT_EQ(dlg.lblUnit[0]->text(), "%LEL");
    EXPECT_TRUE(dlg.cmbLK->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.cmbLK->count(), 2);
    // The position shows PortCh plus one: PortCh(4) is 4 and is shown as 5.
    EXPECT_EQ(dlg.txtPos->value(), 5);
    EXPECT_FALSE(dlg.chkAlter->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.OKButton->isEnabled());
    // Changing the second name and Wrange and reloading rebuilds the caption for a single range.
    inst.setIGName2(4, "CH4Metan");
    inst.setWrange(4, 0);
    dlg.Form_Load();
    EXPECT_EQ(dlg.fraGas->title().toStdString(), "CH4(Methane)  100%LEL  [  Metan ] ");
}

TEST_F(SensorDialog, TypedValuesAreRoundedRefusedOrTakenAsNotSet)
{
    // On the main range, 12.7 rounds to 13, while 2 (below the lowest value, 6), 101 (above full
    // scale), non-numbers, exponents, empty and over-long text are refused. The second range takes
    // ppm up to 2000 and turns -0 into 0. Row 3 takes empty or junk as not set.
    const TypedCase cases[] = {
        {0, false, "50", "50"},       {0, false, "12.7", "13"},    {0, false, "2", nullptr},
        {0, false, "101", nullptr},   {0, false, "-5", nullptr},   {0, false, "abc", nullptr},
        {0, false, "--", nullptr},    {0, false, "1e9", nullptr},  {0, false, "", nullptr},
        {0, false, "123456789", nullptr},
        {0, true, "1500", "1500"},    {0, true, "-0", "0"},        {0, true, "2500", nullptr},
        {3, false, "", "********"},   {3, false, "abc", "********"}, {3, false, "30", "30"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.second ? " LO" : " HI"));
        choose(c.row, c.second);
        // 7 is set and validated first, so it becomes the remembered text that a refusal restores.
        dlg.txtValue[size_t(c.row)]->setText("7");
        dlg.Boxes->validate(c.row);
        const QString before = dlg.txtValue[size_t(c.row)]->text();
        const bool accepted = enter(c.row, c.typed);
        EXPECT_EQ(accepted, c.shown != nullptr);
        EXPECT_EQ(dlg.txtValue[size_t(c.row)]->text(), c.shown ? QString(c.shown) : before);
        if (!accepted)
            EXPECT_EQ(dlg.focusWidget(), dlg.txtValue[size_t(c.row)]);
    }
}

TEST_F(SensorDialog, SwitchingTheRangeKeepsTheNumberInsideTheAllowedZone)
{
    choose(0, true);
    ASSERT_TRUE(enter(0, "2"));
    choose(0, false);  // 2 %LEL lies below 2000 ppm + one step: the lowest main-range value is 6
    EXPECT_EQ(dlg.txtValue[0]->text(), "6");
    EXPECT_EQ(dlg.lblUnit[0]->text(), "%LEL");
    ASSERT_TRUE(enter(0, "30"));
    choose(0, true);
    // 30 fits both ranges, so switching keeps the number and only the unit changes.
    EXPECT_EQ(dlg.txtValue[0]->text(), "30");
    EXPECT_EQ(dlg.lblUnit[0]->text(), "ppm");
}

TEST_F(SensorDialog, WithoutAnLelRatioTheRangesCannotMeetAndValuesAreRefused)
{
    inst.setLELtype(7);  // no ratio: never divided by
    dlg.Form_Load();
    EXPECT_FALSE(enter(0, "50"));
    EXPECT_EQ(dlg.txtValue[0]->text(), "10");
    choose(0, true);
    EXPECT_EQ(dlg.txtValue[0]->text(), "10");
    inst.setLELtype(0);
    inst.setGasName(4, "Hexane");  // not in its list: the ratio of entry 0 (17000 ppm)
    dlg.Form_Load();
    // getRatio reports the fallback ratio for the unknown name, and with it the main range accepts
    // 50 again.
    EXPECT_EQ(dlg.getRatio(4), 17000);
    EXPECT_TRUE(enter(0, "50"));
}

TEST_F(SensorDialog, OrderMarksFollowTheNormalAndTheOxygenRule)
{
    // A warning of 30 above an alarm of 20 marks both boxes and disables OK.
    ASSERT_TRUE(enter(0, "30"));
    ASSERT_TRUE(enter(1, "20"));
    EXPECT_TRUE(red(0));
    EXPECT_TRUE(red(1));
    EXPECT_FALSE(dlg.OKButton->isEnabled());
    ASSERT_TRUE(enter(0, "10"));
    EXPECT_FALSE(red(0));
    EXPECT_FALSE(red(1));
    EXPECT_TRUE(dlg.OKButton->isEnabled());

    inst.setSensorType(4, 2);  // an oxygen sensor: warning above alarm, alarm H above warning
    dlg.Form_Load();
    ASSERT_TRUE(enter(0, "20"));
    ASSERT_TRUE(enter(1, "18"));
    ASSERT_TRUE(enter(2, "60"));
    EXPECT_TRUE(dlg.OKButton->isEnabled());
    // Warning 17 below alarm 18 breaks the oxygen order, while alarm H 60 is still above both.
    ASSERT_TRUE(enter(0, "17"));
    EXPECT_TRUE(red(0));
    EXPECT_TRUE(red(1));
    EXPECT_FALSE(red(2));
    EXPECT_FALSE(dlg.OKButton->isEnabled());
}

TEST_F(SensorDialog, OkWritesThePairsAndShiftsThePositions)
{
    choose(0, true);
    ASSERT_TRUE(enter(0, "1500"));
    // Position 2 is PortCh 1.
    dlg.txtPos->setValue(2);
    dlg.OKButton->click();
    EXPECT_TRUE(dlg.Update());
    EXPECT_EQ(inst.A7_1st_Rng(4), "L");
    EXPECT_EQ(inst.A7_1st_Data(4), "    1500");
    EXPECT_EQ(inst.A7_2nd_Rng(4), "H");
    // The second pair keeps its main-range 50.
    EXPECT_EQ(inst.A7_2nd_Data(4), "      50");
    EXPECT_EQ(inst.A7_Stel_Data(4), "********");
    EXPECT_EQ(inst.A7_Twa_Data(4), "--------");
    EXPECT_EQ(inst.SA_HI_Data(4), "--------");  // not available stays so
    // Moving channel 4 to PortCh 1 pushes the channels that held 1 to 3 up by one.
    const qint16 positions[6] = {0, 2, 3, 4, 1, 5};
    for (qint16 e = 0; e <= 5; ++e)
        EXPECT_EQ(inst.PortCh(e), positions[e]) << e;
    EXPECT_TRUE(inst.Change_A7(4));
    EXPECT_TRUE(inst.Change_SA(4));
    EXPECT_TRUE(inst.Change_PortCh());
    EXPECT_EQ(inst.I2(4), 0);
}

TEST_F(SensorDialog, OkWithABoxThatRefusesWritesNothing)
{
    // OK with a refused box puts back 50 and writes neither the pairs nor the positions.
    dlg.Boxes->gotFocus(1);
    dlg.txtValue[1]->setText("abc");
    dlg.OKButton->click();
    EXPECT_EQ(dlg.txtValue[1]->text(), "50");
    EXPECT_FALSE(inst.Change_A7(4));
    EXPECT_FALSE(inst.Change_PortCh());
}

TEST_F(SensorDialog, CancelWritesNothingAndSkipsTheCheck)
{
    // Cancel does not validate, so the junk text and the changed position never reach the model.
    dlg.Boxes->gotFocus(0);
    dlg.txtValue[0]->setText("abc");
    dlg.txtPos->setValue(1);
    dlg.CancelButton->click();
    EXPECT_FALSE(dlg.Update());
    EXPECT_EQ(inst.A7_1st_Data(4), "      10");
    EXPECT_EQ(inst.PortCh(4), 4);
    EXPECT_FALSE(inst.Change_A7(4));
    EXPECT_FALSE(inst.Change_SA(4));
    EXPECT_FALSE(inst.Change_PortCh());
}

TEST_F(SensorDialog, TheLastChannelKeepsItsPlaceAndHasNoAlarmTab)
{
    // Channel 6 is the last channel: its position box and alarm tab are off, and OK leaves every
    // position in place.
    SetMethaneTwoRanges(inst, 6);
    dlg.setGasIndex(6);
    dlg.Form_Load();
    EXPECT_FALSE(dlg.txtPos->isEnabled());
    EXPECT_FALSE(dlg.tabControl1->isTabEnabled(0));
    dlg.OKButton->click();
    EXPECT_EQ(inst.A7_1st_Data(6), "      10");
    for (qint16 e = 0; e <= 5; ++e)
        EXPECT_EQ(inst.PortCh(e), e);
}

TEST(InertDialog, UsesChannelOnesRangesTheInertLimitsAndNoOxygenReversal)
{
    LoadResStrings(QStringLiteral("en"));
    clsInstrument inst;
    // The inert dialog takes channel 1's ranges; making that channel oxygen shows that the oxygen
    // order is not used here.
    SetMethaneTwoRanges(inst, 1);
    inst.setSensorType(1, 2);
    inst.setA4_Lower_Rng("H");
    inst.setA4_Lower_Data("       5");
    inst.setA4_Upper_Rng("H");
    inst.setA4_Upper_Data("      80");
    inst.setA3_1st_Rng("H");
    inst.setA3_1st_Data("      10");
    inst.setA3_2nd_Rng("H");
    inst.setA3_2nd_Data("      20");
    inst.setA3_3rd_Rng("H");
    inst.setA3_3rd_Data("--------");
    inst.setA3_Stel_Rng("H");
    inst.setA3_Stel_Data("      30");
    inst.setA3_Twa_Rng("H");
    inst.setA3_Twa_Data("********");
    inst.ClearChangeFlags();
    frmInert dlg;
    dlg.setInstrument(&inst);
    dlg.Form_Load();
    // No range choice is shown, and box 2 is disabled.
    EXPECT_TRUE(dlg.optHi[0]->isHidden());
    EXPECT_FALSE(dlg.txtValue[2]->isEnabled());
    auto enter = [&](int row, const QString& text) {
        dlg.Boxes->gotFocus(row);
        dlg.txtValue[size_t(row)]->setText(text);
        return dlg.Boxes->validate(row);
    };
    EXPECT_FALSE(enter(0, "3"));   // below the inert lower limit
    EXPECT_FALSE(enter(0, "90"));  // above the upper one
    EXPECT_TRUE(enter(0, "40"));
    EXPECT_FALSE(dlg.OKButton->isEnabled());  // 40 above 30: out of order even on an oxygen channel
    EXPECT_TRUE(enter(0, "15"));
    EXPECT_TRUE(dlg.OKButton->isEnabled());
    // Empty text in box 3 is accepted as not set.
    EXPECT_TRUE(enter(3, ""));

    // A second dialog, cancelled on the same model, writes nothing.
    frmInert cancelled;
    cancelled.setInstrument(&inst);
    cancelled.Form_Load();
    cancelled.CancelButton->click();
    EXPECT_FALSE(inst.Change_A3());

    dlg.OKButton->click();
    EXPECT_TRUE(dlg.Update());
    EXPECT_EQ(inst.A3_1st_Data(), "      15");
    // Texts for not set and not available are written back unchanged.
    EXPECT_EQ(inst.A3_3rd_Data(), "--------");
    EXPECT_EQ(inst.A3_Stel_Data(), "********");
    EXPECT_TRUE(inst.Change_A3());
}

TEST_F(SensorDialog, LeavingABoxChecksItAndARefusalKeepsTheFocusButCancelDoesNot)
{
    dlg.show();
    dlg.activateWindow();
    QApplication::setActiveWindow(&dlg);
    dlg.txtValue[1]->setFocus();
    QApplication::processEvents();
    // Where no window can take the focus, the test is skipped instead of failing.
    if (QApplication::focusWidget() != dlg.txtValue[1])
        GTEST_SKIP() << "this platform gives no window the focus";
    dlg.txtValue[1]->setText("abc");
    // Moving the focus validates box 1: "abc" is refused, "50" comes back and the focus returns to
    // it.
    dlg.txtValue[0]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dlg.txtValue[1]->text(), "50");
    EXPECT_EQ(QApplication::focusWidget(), dlg.txtValue[1]);
    dlg.txtValue[1]->setText("30.4");
    dlg.txtValue[0]->setFocus();
    QApplication::processEvents();
    // 30.4 rounds to 30 and is accepted, so the focus moves on.
    EXPECT_EQ(dlg.txtValue[1]->text(), "30");
    EXPECT_EQ(QApplication::focusWidget(), dlg.txtValue[0]);
    dlg.txtValue[0]->setText("abc");
    dlg.CancelButton->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dlg.txtValue[0]->text(), "abc");  // not checked on the way to Cancel
    EXPECT_EQ(QApplication::focusWidget(), dlg.CancelButton);
}
