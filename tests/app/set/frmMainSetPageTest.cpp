/*
 * Checks the main window's Set page with no instrument connected, calling its fill and handlers
 * directly. instrumentData puts gas data into the model, marks it as read and puts the link in its
 * ready status while it stays unconnected; ShowSettings then builds the instrument layout. Without
 * that data it draws the no-data layout. The tests check grid text and colours, which handlers
 * write into the model and raise change flags, the ID boxes' key filtering and length limit, and
 * the check on the factory record suffix.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/set/SetPageColors.h"
#include "app/window/MainWindowFixture.h"
#include "link/gui/frmUpload.h"
#include "platform/gui/FlexGrid.h"

// The Set page without an instrument: both layouts of the fill, the direct edits, the ID boxes'
// key filter and the factory record suffix box.

namespace {

class SetPage : public MainWindowTest
{
protected:
    // A model that holds settings read from an instrument (the link past its idle states).
    clsInstrument& instrumentData()
    {
        clsInstrument& inst = w->CurrentInstrument();
        inst.setCommFlags(true);
        w->uclQV1750->setStatus(uclQvif::kReady);
        inst.setGasName(0, "Methane");
        inst.setGasUnit(0, "%LEL");
        inst.setGasFullScale(0, 100);
        inst.setGasPoint(0, 0);
        inst.setGasName(1, "Oxygen");
        inst.setGasUnit(1, "vol%");
        inst.setGasFullScale(1, 25);
        inst.setGasPoint(1, 1);
        // Channels 2 to 6 get the dashed name, which leaves their rows without a gas name.
        for (qint16 ch = 2; ch <= 6; ++ch)
            inst.setGasName(ch, "----------");
        return inst;
    }
    int key(QLineEdit* box, int qtKey, const QString& text)
    {
        // Returns whether the event was accepted, so a test can see that a key the box refuses is
        // still consumed.
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(box, &press);
        return press.isAccepted();
    }
    void type(QLineEdit* box, const QString& text)
    {
        for (QChar c : text)
            key(box, 0, QString(c));
    }
};

}  // namespace

TEST_F(SetPage, NoDataLayoutShowsTheDefaultGasesAndWritesNothing)
{
    clsInstrument& inst = w->CurrentInstrument();
    // Flags are cleared so the asserts see only what ShowSettings itself changes.
    inst.ClearChangeFlags();
    // Stale text that the fill is expected to clear.
    w->txtOption[0]->setText("OLD");
    w->ShowSettings();
    const FlexGrid& g = *w->vfgOption;
    ASSERT_EQ(g.Rows(), 9);
    ASSERT_EQ(g.Cols(), 9);  // eight columns and the spare narrow end column
    EXPECT_EQ(g.TextMatrix(0, 0), "");
    for (int col = 1; col <= 5; ++col)
        EXPECT_EQ(g.TextMatrix(0, col), "Warning and Alarm point");
    EXPECT_EQ(g.TextMatrix(0, 6), "");
    EXPECT_EQ(g.TextMatrix(1, 3), "Alarm H");
    EXPECT_EQ(g.TextMatrix(1, 7), "Position");
    for (int row = 2; row <= 8; ++row) {
        EXPECT_FALSE(g.TextMatrix(row, 0).isEmpty()) << row;
        for (int col = 1; col <= 6; ++col)
            EXPECT_EQ(g.TextMatrix(row, col), "-----") << row << "," << col;
        EXPECT_EQ(g.TextMatrix(row, 7), "");
    }
    // In the no-data layout, columns 3 and 4 of the first two gas rows get the fixed-cell colour;
    // the row below does not.
    for (int row : {2, 3})
        for (int col : {3, 4})
            EXPECT_EQ(g.CellBackColor(row, col), SetPageColors::FixedCell);
    EXPECT_NE(g.CellBackColor(4, 3), SetPageColors::FixedCell);
    EXPECT_EQ(w->txtOption[0]->text(), "");
    EXPECT_EQ(w->cmbInterval->currentText(), "600");
    EXPECT_EQ(w->cmbIntermittence->currentText(), "300");
    EXPECT_FALSE(w->cmdOption[0]->isEnabled());
    EXPECT_FALSE(w->cmdOption[1]->isEnabled());
    // The interval box shows 600, but the model keeps 0: the fill writes nothing into it.
    EXPECT_EQ(inst.Intervals(), 0);
    EXPECT_FALSE(inst.Change_Interval());
    EXPECT_FALSE(inst.Change_StationID());
    EXPECT_FALSE(inst.Change_DateDispType());
    EXPECT_FALSE(w->SetPageBusy);
}

TEST_F(SetPage, InstrumentLayoutWithUnusualValues)
{
    clsInstrument& inst = instrumentData();
    inst.setDateDispType(3);
    inst.setWB(0, 2);
    inst.setIntervals(45);
    inst.setBLEfunction(1);
    inst.setBLEsuspendON(1);
    inst.setBumpInitialGo(1);
    // Malformed and over-long texts are shown as read, without checks.
    inst.setA7_1st_Data(0, "    12AB");
    inst.setA7_2nd_Data(0, "123456789");
    inst.setA7_3rd_Rng(0, "L");  // channel 0 has no second range
    inst.setA7_3rd_Data(0, "      10");
    inst.setA7_1st_Rng(1, "H");
    inst.setA7_1st_Data(1, "     195");
    inst.setA3_2nd_Data("     180");
    // PortCh 3 is shown as position 4 in column 7, and the inert row repeats channel 1's position.
    inst.setPortCh(1, 3);
    inst.ClearChangeFlags();
    w->ShowSettings();

    const FlexGrid& g = *w->vfgOption;
    // The instrument layout has eleven rows: row 9 stays blank between the channel rows and the
    // inert row 10.
    ASSERT_EQ(g.Rows(), 11);
    EXPECT_EQ(g.TextMatrix(0, 1), "Sensor");
    EXPECT_EQ(g.TextMatrix(0, 7), "Sensor");
    EXPECT_EQ(g.TextMatrix(2, 0), "Methane(100%LEL)");
    EXPECT_EQ(g.TextMatrix(2, 1), "12AB");
    EXPECT_EQ(g.TextMatrix(2, 2), "123456789");
    EXPECT_EQ(g.TextMatrix(2, 3), "10");
    EXPECT_EQ(g.TextMatrix(2, 4), "********");
    EXPECT_EQ(g.TextMatrix(3, 1), "19.5 vol%");
    EXPECT_EQ(g.TextMatrix(3, 7), "4");
    EXPECT_EQ(g.TextMatrix(4, 0), "");  // channel off
    EXPECT_EQ(g.TextMatrix(9, 0), "");  // between the channels and the inert row
    EXPECT_EQ(g.TextMatrix(10, 0), "Oxygen(25.0vol%)<Inert>");
    EXPECT_EQ(g.TextMatrix(10, 2), "18.0 vol%");
    EXPECT_EQ(g.TextMatrix(10, 6), "--------");
    EXPECT_EQ(g.TextMatrix(10, 7), "4");
    EXPECT_EQ(g.CellAlignment(5, 4), Qt::AlignCenter);
    EXPECT_EQ(w->cmbDateFormat->currentIndex(), -1);
    EXPECT_EQ(w->cmbInterval->currentIndex(), -1);  // 45 s is not offered: nothing chosen
    // BLE function on makes chkO4 visible, and BLEsuspendON checks it.
    EXPECT_FALSE(w->chkO4->isHidden());
    EXPECT_TRUE(w->chkO4->isChecked());
    EXPECT_TRUE(w->Check1[0]->isChecked());
    EXPECT_FALSE(w->Check1[1]->isChecked());
    // Every list entry is empty and so is the station ID: the last entry, and the ID kept.
    EXPECT_EQ(w->cmbStation->count(), 128);
    EXPECT_EQ(w->cmbStation->currentIndex(), 127);
    EXPECT_EQ(inst.Intervals(), 45);
    EXPECT_EQ(inst.DateDispType(), 3);
    EXPECT_FALSE(inst.Change_Interval());
    EXPECT_FALSE(inst.Change_StationID());
    EXPECT_FALSE(inst.Change_DateDispType());
    // The link is not connected: nothing can be sent.
    EXPECT_FALSE(w->cmdOption[0]->isEnabled());

    // With BLE off and WB(0) set to -3, the refill hides chkO4 and drops back to nine rows.
    inst.setBLEfunction(0);
    inst.setWB(0, -3);
    w->ShowSettings();
    EXPECT_TRUE(w->chkO4->isHidden());
    EXPECT_EQ(w->vfgOption->Rows(), 9);
}

TEST_F(SetPage, DirectEditsWriteTheModel)
{
    clsInstrument& inst = instrumentData();
    inst.setStationList(4, "GATE 4");
    inst.setUserList(2, "ANN");
    inst.ClearChangeFlags();
    w->ShowSettings();

    // Each checkbox click writes its model field and raises its change flag at once.
    w->Check1[1]->click();
    EXPECT_EQ(inst.CalInitialGo(), 1);
    EXPECT_TRUE(inst.Change_CalInitialGo());
    w->Check1[0]->click();
    EXPECT_EQ(inst.BumpInitialGo(), 1);
    // chkO4 appears only with BLE on, so the page is refilled before it is clicked.
    inst.setBLEfunction(1);
    w->ShowSettings();
    w->chkO4->click();
    EXPECT_EQ(inst.BLEsuspendON(), 1);
    w->cmbDateFormat->setCurrentIndex(2);
    emit w->cmbDateFormat->activated(2);
    EXPECT_EQ(inst.DateDispType(), 2);
    w->cmbInterval->setCurrentIndex(1);
    emit w->cmbInterval->activated(1);
    // Index 1 of the interval list is 20 s.
    EXPECT_EQ(inst.Intervals(), 20);
    EXPECT_TRUE(inst.Change_Interval());
    // Choosing a station list entry copies its name into the model and into the station box.
    w->cmbStation->setCurrentIndex(4);
    emit w->cmbStation->activated(4);
    EXPECT_EQ(inst.StationID(), "GATE 4");
    EXPECT_EQ(w->txtOption[1]->text(), "GATE 4");
    w->cmbUser->setCurrentIndex(2);
    emit w->cmbUser->activated(2);
    EXPECT_EQ(inst.UserID(), "ANN");
    EXPECT_TRUE(inst.Change_UserID());
}

TEST_F(SetPage, IdBoxesTakeCapitalsUpToTheirLimit)
{
    clsInstrument& inst = instrumentData();
    inst.setSerialNo("QV00000000000000000A");  // 20 characters
    inst.ClearChangeFlags();
    w->ShowSettings();
    QLineEdit* serial = w->txtOption[0];
    serial->setCursorPosition(20);
    // The key counts as accepted even though the full box refuses the character.
    EXPECT_TRUE(key(serial, Qt::Key_B, "b"));
    EXPECT_EQ(serial->text(), "QV00000000000000000A");  // full: refused
    key(serial, Qt::Key_Backspace, QString());
    EXPECT_EQ(serial->text(), "QV00000000000000000");
    type(serial, "b");
    EXPECT_EQ(serial->text(), "QV00000000000000000B");
    // The model lags one key behind until the box is left.
    EXPECT_EQ(inst.SerialNo(), "QV00000000000000000");
    EXPECT_TRUE(inst.Change_SerialNo());

    QLineEdit* user = w->txtOption[2];
    user->clear();
    // '#' is dropped, letters become capitals, and '-', '_', space and digits are kept.
    type(user, "a#-b_ 1");
    EXPECT_EQ(user->text(), "A-B_ 1");
    user->insert("x;y");  // pasted text with a character an ID cannot hold: not taken
    EXPECT_EQ(user->text(), "A-B_ 1");
    user->insert("01234567890123456789");  // past the limit: not taken
    EXPECT_EQ(user->text(), "A-B_ 1");

    // A button commits what the box holds before it acts.
    w->cmdOption_Click(0);
    EXPECT_EQ(inst.UserID(), "A-B_ 1");
    EXPECT_EQ(inst.SerialNo(), "QV00000000000000000B");
    // Leaving the page through another button also commits the box.
    type(user, "2");
    w->cmdInst[0]->click();
    EXPECT_EQ(inst.UserID(), "A-B_ 12");
}

TEST_F(SetPage, FactoryRecordSuffixStaysAFileNamePart)
{
    ScriptedDialogService dialogs;
    gIniSettings().FactoryRecordSuffix = "_A";
    w->txtSuffix->setText("_B");
    w->txtSuffix_Validate();
    EXPECT_EQ(gIniSettings().FactoryRecordSuffix, "_B");
    // Each text that could leave the file-name part (a path separator, "..", a tab or a quote) is
    // refused with a message box, and both the setting and the box go back to "_B".
    for (const char* bad : {"../x", "a/b", "a\\b", "..", "x\ty", "a'b"}) {
        dialogs.answerMsgBox(Vb::vbOK);
        w->txtSuffix->setText(QString::fromLatin1(bad));
        w->txtSuffix_Validate();
        EXPECT_EQ(gIniSettings().FactoryRecordSuffix, "_B") << bad;
        EXPECT_EQ(w->txtSuffix->text(), "_B") << bad;
    }
    // One message box for each refused text.
    EXPECT_EQ(dialogs.asked().size(), 6);
}
