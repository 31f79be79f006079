/*
 * Tests the alarm point grid of the Set page without a simulator. The fixture builds the
 * instrument in memory: channels 2 and 3 in ppm, channel 4 from SetMethaneTwoRanges and channel 1
 * named but disabled. It then draws the page with ShowSettings and clears the change flags, so
 * each test sees only its own changes. Grid rows follow channels as row = channel + 2. edit()
 * drives the in-place editor, and press() sends a mouse press that may open a dialog through
 * ShowDialogModal.
 */
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

#include "app/set/AlarmValueBoxes.h"
#include "app/set/SetDialogModel.h"
#include "app/set/SetPageColors.h"
#include "app/set/frmInert.h"
#include "app/set/frmSensor.h"
#include "app/window/MainWindowFixture.h"
#include "platform/gui/FlexGrid.h"

// The alarm point grid edited in place, and the dialogs a press on its rows opens.

namespace {

class SetGrid : public MainWindowTest
{
protected:
    SetGrid()
    {
        clsInstrument& inst = w->CurrentInstrument();
        inst.setCommFlags(true);
        w->uclQV1750->setStatus(uclQvif::kReady);
        // Every channel from 0 to 6 starts with a dashed name; only those set below carry a gas.
        for (qint16 ch = 0; ch <= 6; ++ch)
            inst.setGasName(ch, "----------");
        // Channels 2 and 3: one range, 0 to 100.0 ppm in steps of 0.1, no limits; warning 5.0, alarm 10.0.
        for (qint16 ch : {2, 3}) {
            inst.setGasName(ch, ch == 2 ? "H2S" : "CO");
            inst.setGasEnabled(ch, true);
            inst.setGasFullScale(ch, 100);
            inst.setGasDesit(ch, 0.1f);
            inst.setGasPoint(ch, 1);
            inst.setGasUnit(ch, "ppm");
            inst.setGasFullScale_l(ch, -10000);
            inst.setB9_Lower_Rng(ch, "H");
            inst.setB9_Lower_Data(ch, "********");
            inst.setB9_Upper_Rng(ch, "H");
            inst.setB9_Upper_Data(ch, "********");
            inst.setA7_1st_Rng(ch, "H");
            // With a step of 0.1 the raw 50 is a warning of 5.0 and the 100 below an alarm of
            // 10.0.
            inst.setA7_1st_Data(ch, "      50");
            inst.setA7_2nd_Rng(ch, "H");
            inst.setA7_2nd_Data(ch, "     100");
        }
        SetMethaneTwoRanges(inst, 4);
        inst.setGasName(1, "Oxygen");  // in use, not enabled: opens nothing
        inst.setGasEnabled(1, false);
        w->ShowSettings();
        // Drawing the page may set change flags; clearing them afterwards leaves only the test's
        // own edits flagged.
        inst.ClearChangeFlags();
    }
    FlexGrid& g() { return *w->vfgOption; }
    // Opens the editor on a cell, types and leaves it; false when the edit was refused (editor open).
    bool edit(int row, int col, const QString& text)
    {
        g().setRow(row);
        g().setCol(col);
        // A refused open returns false before any typing; a refused commit also returns false and
        // leaves the editor open.
        if (!g().EditCell())
            return false;
        g().setEditText(text);
        return g().CommitEdit();
    }
    void press(int row, int col)
    {
        const QRect cell = g().visualRect(g().model()->index(row, col));
        QMouseEvent down(QEvent::MouseButtonPress, cell.center(), g().viewport()->mapToGlobal(cell.center()),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g().viewport(), &down);
    }
};

}  // namespace

TEST_F(SetGrid, OnlyTheAlarmPointGridEditsAndNotItsHeadingsOrReadOnlyCells)
{
    EXPECT_TRUE(g().Editable());
    g().setRow(1);
    g().setCol(1);
    // Row 1 is a heading row.
    EXPECT_FALSE(g().EditCell());
    // A cell coloured FixedCell is read-only, whatever its column.
    g().setCellBackColor(4, 3, SetPageColors::FixedCell);
    g().setRow(4);
    g().setCol(3);
    EXPECT_FALSE(g().EditCell());
    // While the page is busy no cell can be edited.
    w->SetPageBusy = true;
    g().setCol(1);
    EXPECT_FALSE(g().EditCell());
    w->SetPageBusy = false;
    EXPECT_TRUE(g().EditCell());
    // The open editor is closed before the end column is tried.
    g().CommitEdit();
    g().setCol(g().Cols() - 1);  // the narrow empty end column
    EXPECT_FALSE(g().EditCell());
}

TEST_F(SetGrid, AWarningIsRoundedToItsStepOrRefusedWithTheEditorOpen)
{
    clsInstrument& inst = w->CurrentInstrument();
    // 12.34 is rounded to the 0.1 step as 12.3 and stored in tenths, 123, right-aligned in eight
    // characters.
    EXPECT_TRUE(edit(4, 1, "12.34"));
    EXPECT_EQ(inst.A7_1st_Data(2), "     123");
    EXPECT_EQ(inst.A7_1st_Rng(2), "H");
    EXPECT_FLOAT_EQ(inst.Warning(2), 12.3f);
    EXPECT_EQ(g().TextMatrix(4, 1), "12.3 ppm");
    EXPECT_TRUE(inst.Change_A7(2));
    // Each of these texts is refused: the commit fails, the editor stays open, and Escape closes
    // it without storing anything.
    for (const char* bad : {"35", "-5", "abc", "--", "1e9", "123456789"}) {
        SCOPED_TRACE(bad);
        g().setEditText(bad);
        EXPECT_FALSE(edit(4, 1, bad));
        EXPECT_TRUE(g().Editing());
        EXPECT_FALSE(g().CommitEdit());
        // Editors closed earlier wait for deferred deletion; flushing them leaves findChild only
        // the open editor.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the editors closed before
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(g().viewport()->findChild<QLineEdit*>(), &escape);
        EXPECT_FALSE(g().Editing());
    }
    EXPECT_EQ(inst.A7_1st_Data(2), "     123");
    // A blank warning is refused, and the editor then shows dashes.
    EXPECT_FALSE(edit(4, 1, " "));
    EXPECT_EQ(g().EditText(), "-----");
}

TEST_F(SetGrid, OrderMarksFollowTheCommittedValue)
{
    // A warning above the alarm is stored, but both cells are marked Refused until the order is
    // right again.
    EXPECT_TRUE(edit(5, 1, "15"));  // warning above the alarm of 10.0: accepted, both red
    EXPECT_EQ(g().CellBackColor(5, 1), SetPageColors::Refused);
    EXPECT_EQ(g().CellBackColor(5, 2), SetPageColors::Refused);
    EXPECT_EQ(g().TextMatrix(5, 1), "15.0 ppm");
    EXPECT_TRUE(edit(5, 1, "8 ppm"));  // the unit the cell shows may stay
    // With 8.0 below the alarm of 10.0 both marks are cleared, and the stored raw value is 80.
    EXPECT_EQ(g().CellBackColor(5, 1), 0);
    EXPECT_EQ(g().CellBackColor(5, 2), 0);
    EXPECT_EQ(w->CurrentInstrument().A7_1st_Data(3), "      80");
}

TEST_F(SetGrid, AutoCalibrationTakesBlankAsNotSetAndStaysInsideTheFullScale)
{
    clsInstrument& inst = w->CurrentInstrument();
    // The refused editor stays open, so the blank typed next commits in that same editor.
    EXPECT_FALSE(edit(6, 6, "101"));
    g().setEditText("");
    EXPECT_TRUE(g().CommitEdit());
    // A blank is stored as asterisks and read back as -10000.
    EXPECT_EQ(inst.SA_HI_Data(4), "********");
    EXPECT_FLOAT_EQ(inst.AutoCalib(4), -10000);
    EXPECT_TRUE(edit(6, 6, "50"));
    EXPECT_EQ(inst.SA_HI_Data(4), "      50");
    EXPECT_TRUE(inst.Change_SA(4));
}

TEST_F(SetGrid, ATypedPositionMovesTheChannelsBetween)
{
    clsInstrument& inst = w->CurrentInstrument();
    // Row 3 is channel 1; 0 and 7 are refused, while 5 is accepted.
    EXPECT_FALSE(edit(3, 7, "0"));
    g().setEditText("7");
    EXPECT_FALSE(g().CommitEdit());
    g().setEditText("5");
    EXPECT_TRUE(g().CommitEdit());
    // Typing 5 puts channel 1 at PortCh 4, and channels 2 to 4 each move one place up to 1, 2 and
    // 3; the grid shows PortCh + 1, so row 4 (channel 2) shows 2.
    const qint16 positions[6] = {0, 4, 1, 2, 3, 5};
    for (qint16 e = 0; e <= 5; ++e)
        EXPECT_EQ(inst.PortCh(e), positions[e]) << e;
    EXPECT_EQ(g().TextMatrix(4, 7), "2");
    EXPECT_EQ(g().TextMatrix(6, 7), "4");
    EXPECT_TRUE(inst.Change_PortCh());
}

TEST_F(SetGrid, APressOpensTheSensorDialogAndOkFillsThePageAgain)
{
    int shown = 0;
    w->ShowDialogModal = [&](QDialog& d) {
        ++shown;
        auto* sensor = qobject_cast<frmSensor*>(&d);
        EXPECT_NE(sensor, nullptr);
        if (!sensor)
            return 0;
        EXPECT_EQ(sensor->GasIndex(), 4);
        sensor->Boxes->gotFocus(0);
        sensor->txtValue[0]->setText("30");
        sensor->OKButton->click();
        return d.result();
    };
    // Channel 1 is disabled, and column 0 of row 6 opens nothing, so only the press on row 6,
    // column 2 shows the dialog.
    press(3, 1);  // channel 1 is not enabled
    EXPECT_EQ(shown, 0);
    press(6, 0);
    EXPECT_EQ(shown, 0);
    press(6, 2);
    EXPECT_EQ(shown, 1);
    // The 30 typed in the dialog is stored right-aligned in eight characters and shown with the
    // channel's unit.
    EXPECT_EQ(w->CurrentInstrument().A7_1st_Data(4), "      30");
    EXPECT_EQ(g().TextMatrix(6, 1), "30 %LEL");

    w->ShowDialogModal = [&](QDialog& d) {
        ++shown;
        // Cancel must leave the A7 flag of channel 4 unset, although the dialog was opened.
        qobject_cast<frmSensor*>(&d)->CancelButton->click();
        return d.result();
    };
    w->CurrentInstrument().ClearChangeFlags();
    press(6, 3);
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(w->CurrentInstrument().Change_A7(4));
}

TEST_F(SetGrid, TheInertRowOpensTheInertGasDialog)
{
    clsInstrument& inst = w->CurrentInstrument();
    // After this change the page is drawn again with ten rows, and row 9 is the inert row.
    inst.setWB(0, 1);
    w->ShowSettings();
    ASSERT_EQ(g().Rows(), 10);
    int shown = 0;
    w->ShowDialogModal = [&](QDialog& d) {
        ++shown;
        EXPECT_NE(qobject_cast<frmInert*>(&d), nullptr);
        // Returning 0 closes the dialog without applying anything.
        return 0;
    };
    press(9, 4);
    EXPECT_EQ(shown, 1);
}
