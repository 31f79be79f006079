/*
 * Drives the Set page of the real window against the simulator. SetUp puts the test's replies in
 * the simulator profile before connectAndRead reads the instrument and opens the page. A test
 * changes a value through the sensor dialog, which press() opens with a mouse press on a grid
 * cell, or through the grid's in-place editor. update() then runs the Update command, and
 * withCode() picks out the request with a given code, so each test can check what was sent.
 */
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/set/AlarmValueBoxes.h"
#include "app/set/frmSensor.h"
#include "app/window/MainWindowSimFixture.h"
#include "platform/gui/FlexGrid.h"

// The sensor dialog and the in-place edit of the alarm point grid as the operator reaches them, against
// the simulator: what they change is what Update sends.

namespace {

class SetDialogsOnSim : public MainWindowSimTest
{
protected:
    SetDialogsOnSim() : MainWindowSimTest(60000) {}

    void SetUp() override
    {
        // The base SetUp runs first, so these replies are in place before the instrument is read.
        MainWindowSimTest::SetUp();
        // Oxygen with points in its own order and limits, the inert set inside its limits.
        SimProfile& p = engine.profile();
        p.set("A7,R,01", "01,H     195,H     180,H     235,H********,H********");
        p.set("B9,R,01", "01,H     100,H     250");
        p.set("SA,R,01", "01,H     209");
        p.set("S4,R,01", "01,H       0,H     250");
        p.set("A3,R,", "H     195,H     180,H     170,H********,H********");
        p.set("A4,R,", "H     100,H     250");
    }

    void connectAndRead()
    {
        connect();
        ASSERT_TRUE(w->cmdDown[1]->isEnabled());
        w->cmdDown[1]->click();
        ASSERT_TRUE(w->CurrentInstrument().CommFlags());
        w->cmdInst[4]->click();
        ASSERT_FALSE(w->fraMenu[5]->isHidden());
    }
    void press(int row, int col)
    {
        FlexGrid& g = *w->vfgOption;
        const QRect cell = g.visualRect(g.model()->index(row, col));
        QMouseEvent down(QEvent::MouseButtonPress, cell.center(), g.viewport()->mapToGlobal(cell.center()),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &down);
    }
    // Update answered Yes, then the outcome; the requests it sent.
    QByteArrayList update()
    {
        // Update asks for confirmation and then reports its outcome; the two answers are taken in
        // that order.
        ScriptedDialogService dialogs;
        dialogs.answerMsgBox(Vb::vbYes);
        dialogs.answerMsgBox(Vb::vbOK);
        // Only the requests sent after this count are returned, so those of the earlier read are
        // left out.
        const qsizetype before = pty.requests().size();
        w->cmdOption[0]->click();
        // If the last box is the completion message, the Yes was taken and the upload finished.
        EXPECT_EQ(dialogs.asked().last().prompt, "Upload Complete.");
        return pty.requests().mid(before);
    }
    static QByteArray withCode(const QByteArrayList& requests, const QByteArray& code)
    {
        for (const QByteArray& r : requests)
            if (r.mid(5, 4) == code)
                return r;
        return {};
    }
};

}  // namespace

TEST_F(SetDialogsOnSim, TheSensorDialogsOkReachesTheInstrumentWithUpdate)
{
    connectAndRead();
    int shown = 0;
    w->ShowDialogModal = [&](QDialog& d) {
        ++shown;
        auto* sensor = qobject_cast<frmSensor*>(&d);
        // Any other dialog is closed with result 0, so only the sensor dialog changes anything.
        if (!sensor)
            return 0;
        // The first value box is given focus, as an operator's click would, so that the 15 typed
        // next is taken for it.
        sensor->Boxes->gotFocus(0);
        sensor->txtValue[0]->setText("15");
        sensor->txtPos->setValue(2);
        sensor->OKButton->click();
        return d.result();
    };
    // Row 2 holds channel 0; the dialog's value lands in column 1 and its position in column 7.
    press(2, 1);  // methane, channel 0
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(w->vfgOption->TextMatrix(2, 1), "15 %LEL");
    EXPECT_EQ(w->vfgOption->TextMatrix(2, 7), "2");
    const QByteArrayList sent = update();
    const QByteArray a7 = withCode(sent, "A7,W");
    // The write carries channel 00 and the value right-aligned after H in an eight-character
    // field.
    EXPECT_TRUE(a7.contains("A7,W,00,H      15,")) << a7.toStdString();
    const QByteArray ug = withCode(sent, "UG,W");
    EXPECT_FALSE(ug.isEmpty());
}

TEST_F(SetDialogsOnSim, AnInPlaceWarningEditIsSentWithUpdate)
{
    connectAndRead();
    FlexGrid& g = *w->vfgOption;
    g.setRow(2);
    g.setCol(1);
    ASSERT_TRUE(g.EditCell());
    g.setEditText("12");
    ASSERT_TRUE(g.CommitEdit());
    // The committed number is shown with the channel's unit added.
    EXPECT_EQ(g.TextMatrix(2, 1), "12 %LEL");
    const QByteArray a7 = withCode(update(), "A7,W");
    EXPECT_TRUE(a7.contains("A7,W,00,H      12,")) << a7.toStdString();
}
