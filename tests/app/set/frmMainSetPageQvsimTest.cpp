/*
 * Drives the real main window against the simulated instrument over a pseudo-terminal and checks
 * the Set page end to end. SetPageOnSim loads replies into the simulator profile, connects, reads
 * the settings and opens the Set page. The tests then act through the window's buttons, grid and
 * boxes, while a ScriptedDialogService answers the message boxes in the order they were queued.
 * Each check compares the requests recorded after an index noted before the action, the log lines
 * and their colours, and the instrument model's change flags. SetPageOnDemoInstrument resets the
 * profile to the simulator's default, so edits can be written and read back.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QPushButton>
#include <QSet>

#include "app/set/AlarmValueBoxes.h"
#include "app/set/SetPageColors.h"
#include "app/set/frmSensor.h"
#include "app/window/MainWindowSimFixture.h"
#include "app/window/MessageColors.h"
#include "platform/gui/FlexGrid.h"
#include "link/gui/frmUpload.h"
#include "qvsim/SimFaults.h"

#include <limits>

// The Set page of the real window against the simulator, through the window's buttons: the page
// after a settings read, Update, Date/Time Set and the zero adjustment, the sensor dialog and the
// in-place edit of the alarm point grid.

namespace {

constexpr int kDeliveryMs = 60000;  // a bound for a whole sequence over the pseudo-terminal

class SetPageOnSim : public MainWindowSimTest
{
protected:
    // Every test in this fixture and in SetPageOnDemoInstrument runs with the 60-second bound
    // handed to the base fixture.
    SetPageOnSim() : MainWindowSimTest(kDeliveryMs) {}

    void SetUp() override
    {
        // The base setup runs first, so the profile entries set below replace whatever it leaves
        // in place.
        MainWindowSimTest::SetUp();
        // Oxygen with points in its own order and limits, the inert set inside its limits, a
        // station ID that two list entries hold.
        SimProfile& p = engine.profile();
        // Each entry maps a read request to the reply the simulator gives. Oxygen's 195, 180 and
        // 235 appear on the page as 19.5, 18.0 and 23.5 vol%, and its ******** fields appear
        // unchanged in columns 4 and 5.
        p.set("A7,R,01", "01,H     195,H     180,H     235,H********,H********");
        p.set("B9,R,01", "01,H     100,H     250");
        p.set("SA,R,01", "01,H     209");
        p.set("S4,R,01", "01,H       0,H     250");
        // The requests with no channel feed the inert row: 195, 180 and 170 are shown there as
        // 19.5, 18.0 and 17.0 vol%.
        p.set("A3,R,", "H     195,H     180,H     170,H********,H********");
        p.set("A4,R,", "H     100,H     250");
        // The all-stations entry and list entry 05 hold the same name, and entry 05's copy is
        // padded with spaces; the page is expected to pick index 5, the later match.
        p.set("XS,R,**", "**,Station 01");
        p.set("XS,R,05", "05,Station 01      ");
    }

    // Connects and reads the settings with the Instrument Information command, then opens the Set page.
    void connectAndRead()
    {
        connect();
        // Download stays disabled until the link is up, so this assert stops the test at once when
        // the connect failed.
        ASSERT_TRUE(w->cmdDown[1]->isEnabled());
        w->cmdDown[1]->click();
        // CommFlags set means the read finished and filled the model; the Set page button is only
        // pressed after that.
        ASSERT_TRUE(w->CurrentInstrument().CommFlags());
        w->cmdInst[4]->click();
        ASSERT_FALSE(w->fraMenu[5]->isHidden());
    }

    // The command codes ("IN,W") of the requests from number `from` on.
    QByteArrayList codesFrom(qsizetype from) const
    {
        // Requests are recorded whole, and the four bytes from offset 5 hold the code (for example
        // "IN,W"). Passing the size noted before a click returns the codes of that click's
        // requests only.
        QByteArrayList codes;
        for (qsizetype i = from; i < pty.requests().size(); ++i)
            codes << pty.requests().at(i).mid(5, 4);
        return codes;
    }
    QByteArray requestWith(const QByteArray& code, qsizetype from) const
    {
        // Returns the first request at or after `from` whose code matches, or an empty array when
        // there is none; tests then search it for argument text.
        for (qsizetype i = from; i < pty.requests().size(); ++i)
            if (pty.requests().at(i).mid(5, 4) == code)
                return pty.requests().at(i);
        return {};
    }

    void type(QLineEdit* box, const QString& text)
    {
        // Sends one KeyPress per character, with key 0 and the character as its text, so the box's
        // own key handling applies; setText would skip it. This is how typed lowercase ends up as
        // capitals.
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
    void clearBox(QLineEdit* box)
    {
        // Selects everything and sends Backspace, so clearing goes through the same key path as
        // typing.
        box->selectAll();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    }
    void chooseInterval(int index)
    {
        w->cmbInterval->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, and the window reacts to activated, so the
        // signal is emitted by hand.
        emit w->cmbInterval->activated(index);
    }
    bool logHas(const QString& line) const { return logLines().contains(line); }
    // A left-button press on a cell of the alarm point grid.
    void press(int row, int col)
    {
        // The press is built at the cell centre in viewport coordinates, with the global point
        // mapped from it, and sent to the viewport, which is where the grid receives mouse events.
        FlexGrid& g = *w->vfgOption;
        const QRect cell = g.visualRect(g.model()->index(row, col));
        QMouseEvent down(QEvent::MouseButtonPress, cell.center(), g.viewport()->mapToGlobal(cell.center()),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &down);
    }
    // Update answered Yes, then its outcome; the number of the first request it sent.
    qsizetype update(const QString& outcome = QStringLiteral("Upload Complete."))
    {
        // Two answers are queued in order: Yes to the Update question, then OK to the outcome box.
        // The outcome's prompt is checked against `outcome`, and the returned index lets callers
        // read only this Update's requests.
        ScriptedDialogService dialogs;
        dialogs.answerMsgBox(Vb::vbYes);
        dialogs.answerMsgBox(Vb::vbOK);
        const qsizetype before = pty.requests().size();
        w->cmdOption[0]->click();
        EXPECT_EQ(dialogs.asked().last().prompt, outcome);
        return before;
    }
};

}  // namespace

TEST_F(SetPageOnSim, PageShowsTheSettingsReadCellByCell)
{
    connectAndRead();
    const FlexGrid& g = *w->vfgOption;
    // With a settings read the grid has ten rows: two header rows, the channel rows from row 2,
    // and the inert row last, at row 9.
    ASSERT_EQ(g.Rows(), 10);  // the inert gas row
    ASSERT_EQ(g.Cols(), 9);  // eight columns and the spare narrow end column
    EXPECT_EQ(g.TextMatrix(0, 1), "Sensor");
    EXPECT_EQ(g.TextMatrix(1, 0), "Gas");
    EXPECT_EQ(g.TextMatrix(1, 6), "Auto Cal.");
    // The point cells show the replies scaled to the channel's decimal places and followed by the
    // unit. Column 6 of the oxygen row is SA's 209 shown as 20.9, and the last column is the
    // position.
    const QStringList methane = {"Methane(100.0%LEL)", "10.0 %LEL", "20.0 %LEL", "50.0 %LEL", "--------", "--------",
                                 "50.0 %LEL", "1"};
    const QStringList oxygen = {"Oxygen(25.0vol%)", "19.5 vol%", "18.0 vol%", "23.5 vol%", "********", "********",
                                "20.9 vol%", "2"};
    const QStringList inert = {"Oxygen(25.0vol%)<Inert>", "19.5 vol%", "18.0 vol%", "17.0 vol%", "********",
                               "********", "--------", "2"};
    for (int col = 0; col < 8; ++col) {
        EXPECT_EQ(g.TextMatrix(2, col), methane[col]) << col;
        EXPECT_EQ(g.TextMatrix(3, col), oxygen[col]) << col;
        EXPECT_EQ(g.TextMatrix(9, col), inert[col]) << col;
    }
    EXPECT_EQ(w->txtOption[0]->text(), "QV0000001");
    EXPECT_EQ(w->txtOption[1]->text(), "Station 01");
    EXPECT_EQ(w->cmbStation->currentIndex(), 5);  // the later of the two entries
    EXPECT_EQ(w->txtOption[2]->text(), "OPERATOR");
    EXPECT_EQ(w->cmbUser->currentIndex(), 0);
    EXPECT_EQ(w->cmbInterval->currentText(), "60");
    EXPECT_EQ(w->cmbDateFormat->currentIndex(), 0);
    EXPECT_TRUE(w->chkO4->isHidden());
    EXPECT_TRUE(w->cmdOption[0]->isEnabled());
    EXPECT_TRUE(w->cmdOption[1]->isEnabled());
    // The page is not left busy once the fill is done.
    EXPECT_FALSE(w->SetPageBusy);
    // The fill wrote nothing into the model.
    EXPECT_EQ(w->CurrentInstrument().UserID(), "OPERATOR");
    EXPECT_FALSE(w->CurrentInstrument().Change_UserID());
    EXPECT_FALSE(w->CurrentInstrument().Change_StationID());
    EXPECT_FALSE(w->CurrentInstrument().Change_DateDispType());
}

TEST_F(SetPageOnSim, UpdateSendsTheEditedGroupsThenNothing)
{
    connectAndRead();
    // The new serial number is typed key by key; the check below shows the box raised it to
    // capitals.
    clearBox(w->txtOption[0]);
    type(w->txtOption[0], "qv0000002");
    EXPECT_EQ(w->txtOption[0]->text(), "QV0000002");
    chooseInterval(6);  // 600 s

    ScriptedDialogService dialogs;
    dialogs.answerMsgBox(Vb::vbYes);
    dialogs.answerMsgBox(Vb::vbOK);
    const qsizetype before = pty.requests().size();
    // Only the serial number and the interval differ from what was read, so only their groups
    // should be written.
    w->cmdOption[0]->click();
    ASSERT_EQ(dialogs.asked().size(), 2);
    EXPECT_EQ(dialogs.asked()[0].prompt, "Update Ready?");
    EXPECT_EQ(dialogs.asked()[1].prompt, "Upload Complete.");
    EXPECT_EQ(dialogs.asked()[1].title, "Upload");
    const QByteArrayList codes = codesFrom(before);
    ASSERT_GE(codes.size(), 4);
    // The order is serial number (IN,W), interval (XP,W), then the store write DW,W. Every request
    // after that is a DW,C store poll, sent until the instrument confirms.
    EXPECT_EQ(codes.mid(0, 3), QByteArrayList({"IN,W", "XP,W", "DW,W"}));
    for (const QByteArray& c : codes.mid(3))
        EXPECT_EQ(c, "DW,C");
    // The serial number is padded with spaces to a fixed width inside the request.
    EXPECT_TRUE(requestWith("IN,W", before).contains("IN,W,QV0000002           "));
    // 600 s is sent as 0258, that is 600 in four hexadecimal digits.
    EXPECT_TRUE(requestWith("XP,W", before).contains("XP,W,0258"));
    EXPECT_TRUE(logHas("QV-4820 Instrument Information Upload."));
    EXPECT_TRUE(logHas("QV-4820 Upload Complete."));
    EXPECT_EQ(lineColor(logLines().indexOf("QV-4820 Upload Complete.")), MessageColors::Success);
    // The start-sequence line ends in a date that varies, so only its prefix is matched.
    bool started = false;
    for (const QString& l : serialLog())
        started = started || l.startsWith("---Instrument Upload Start Sequence---. Date = ");
    EXPECT_TRUE(started);
    // After the upload the window holds no upload dialog, and the instrument buttons are enabled
    // again.
    EXPECT_EQ(w->UploadDialog, nullptr);
    EXPECT_TRUE(w->cmdInst[0]->isEnabled());

    // Nothing changed since: the question, then nothing sent.
    dialogs.answerMsgBox(Vb::vbYes);
    dialogs.answerMsgBox(Vb::vbOK);
    const qsizetype second = pty.requests().size();
    w->cmdOption[0]->click();
    EXPECT_EQ(dialogs.asked().last().prompt, "Nothing to send.");
    EXPECT_EQ(pty.requests().size(), second);
}

TEST_F(SetPageOnSim, PointBeyondItsLimitOrFullScaleIsNeverSent)
{
    connectAndRead();
    clsInstrument& inst = w->CurrentInstrument();
    inst.setA7_2nd_Data(0, "     650");   // above the alarm point limit of 60.0
    inst.setA7_Twa_Data(2, "     305");   // 30.5 ppm on a 30 ppm range
    ScriptedDialogService dialogs;
    // Only OK is queued: a refusal shows a single critical box, with no Update question, and sends
    // nothing.
    dialogs.answerMsgBox(Vb::vbOK);
    const qsizetype before = pty.requests().size();
    w->cmdOption[0]->click();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, "Check warning and alarm value. (red color cells)");
    EXPECT_EQ(dialogs.asked()[0].style, Vb::vbOKOnly | Vb::vbCritical);
    EXPECT_EQ(pty.requests().size(), before);
    // The columns follow the setters: the second point is column 2 and Twa is column 5, on the
    // rows of channel 0 (row 2) and channel 2 (row 4).
    EXPECT_EQ(w->vfgOption->CellBackColor(2, 2), SetPageColors::Refused);
    EXPECT_EQ(w->vfgOption->CellBackColor(4, 5), SetPageColors::Refused);
    EXPECT_FALSE(logHas("QV-4820 Instrument Information Upload."));

    // A text that is no value is refused the same way.
    inst.setA7_2nd_Data(0, "     200");
    // "1O" ends in a letter, not a digit, so it does not parse as a number.
    inst.setA7_Twa_Data(2, "      1O");
    dialogs.answerMsgBox(Vb::vbOK);
    w->cmdOption[0]->click();
    EXPECT_EQ(dialogs.asked().last().prompt, "Check warning and alarm value. (red color cells)");
    // The request count is still the one noted before the first refusal: neither attempt sent
    // anything.
    EXPECT_EQ(pty.requests().size(), before);
}

TEST_F(SetPageOnSim, RefusedWriteFailsTheUploadAndEverythingGoesAgain)
{
    connectAndRead();
    clearBox(w->txtOption[0]);
    type(w->txtOption[0], "QV7");
    // Index 0 of the interval list is 10 s, as checked after the failure.
    chooseInterval(0);
    // The second write is refused every time it is sent.
    const int second = int(pty.requests().size()) + 2;
    SimFaults faults;
    for (int n = second; n < second + 6; ++n)
        faults.add({SimFaults::Kind::Nak, n});
    pty.setFaults(faults);

    ScriptedDialogService dialogs;
    dialogs.answerMsgBox(Vb::vbYes);
    dialogs.answerMsgBox(Vb::vbOK);
    const qsizetype before = pty.requests().size();
    w->cmdOption[0]->click();
    EXPECT_EQ(dialogs.asked().last().prompt, "Upload Fail.");
    // The failure ends the sequence before the store write.
    EXPECT_FALSE(codesFrom(before).contains("DW,W"));
    // The last log line names the refused command, in the failure colour.
    EXPECT_EQ(logLines().last(), "Upload Fail. XP,W");
    EXPECT_EQ(lineColor(logLines().size() - 1), MessageColors::Failure);
    EXPECT_FALSE(logHas("QV-4820 Upload Complete."));
    // The serial number was taken but never stored: it goes again with the interval.
    EXPECT_TRUE(w->CurrentInstrument().Change_SerialNo());
    EXPECT_TRUE(w->CurrentInstrument().Change_Interval());
    EXPECT_EQ(w->txtOption[0]->text(), "QV7");
    EXPECT_EQ(w->cmbInterval->currentText(), "10");

    // With the faults removed, the same Update succeeds and sends all three groups again.
    pty.setFaults(SimFaults());
    dialogs.answerMsgBox(Vb::vbYes);
    dialogs.answerMsgBox(Vb::vbOK);
    const qsizetype again = pty.requests().size();
    w->cmdOption[0]->click();
    EXPECT_EQ(dialogs.asked().last().prompt, "Upload Complete.");
    EXPECT_EQ(codesFrom(again).mid(0, 3), QByteArrayList({"IN,W", "XP,W", "DW,W"}));
}

// An instrument that answers every store poll (DW,C) with NAK never confirmed that it stored the
// settings: the upload fails, naming the store poll, and everything goes again at the next Update.
TEST_F(SetPageOnSim, StoreTheInstrumentNeverConfirmsFailsTheUpload)
{
    connectAndRead();
    clearBox(w->txtOption[0]);
    type(w->txtOption[0], "QV7");
    // The simulator answers every store poll as not yet done, and the int maximum keeps it that
    // way for the rest of the test.
    engine.setBusyPolls(std::numeric_limits<int>::max());
    w->uclQV1750->setPollTimeLimit(300);  // a few polls, not the minutes a station would wait

    // No interval was chosen, so the sequence is IN,W, DW,W and then polls, with no XP,W.
    const QByteArrayList codes = codesFrom(update(QStringLiteral("Upload Fail.")));
    ASSERT_GE(codes.size(), 3);
    EXPECT_EQ(codes.mid(0, 3), QByteArrayList({"IN,W", "DW,W", "DW,C"}));
    // Only the first two requests are writes; every request after them is a DW,C poll.
    EXPECT_EQ(codes.count("DW,C"), codes.size() - 2) << "only store polls after the store";
    EXPECT_EQ(logLines().last(), "Upload Fail. DW,C");
    EXPECT_EQ(lineColor(logLines().size() - 1), MessageColors::Failure);
    EXPECT_FALSE(logHas("QV-4820 Upload Complete."));
    EXPECT_TRUE(serialLogHas("---Instrument Upload Failed---."));
    EXPECT_TRUE(w->CurrentInstrument().Change_SerialNo());

    // With the busy answers off, the next Update completes. The serial number goes out again
    // because it was never stored.
    engine.setBusyPolls(0);
    const qsizetype again = update();
    EXPECT_EQ(codesFrom(again).mid(0, 3), QByteArrayList({"IN,W", "DW,W", "DW,C"}));
}

TEST_F(SetPageOnSim, LostLineDisablesUpdateUntilTheNextRead)
{
    connectAndRead();
    ASSERT_TRUE(w->cmdOption[0]->isEnabled());
    // Calls the disconnect handler directly, as if the line had dropped.
    w->uclQV1750_Disconnected();
    EXPECT_FALSE(w->cmdOption[0]->isEnabled());
    EXPECT_FALSE(w->cmdOption[1]->isEnabled());

    // Another connection: the clock and the calibration, but not the settings read before it.
    const qsizetype lines = logLines().size();
    connect();
    // The reconnect finishes later, so the test waits for a new log line and a connected link.
    ASSERT_TRUE(waitFor([&] { return logLines().size() > lines && w->uclQV1750->Connected(); }));
    // Update stays off because the settings on the page were read on the earlier line; Date/Time
    // Set and calibration do not depend on that read.
    EXPECT_FALSE(w->cmdOption[0]->isEnabled());
    EXPECT_TRUE(w->cmdOption[1]->isEnabled());
    EXPECT_TRUE(w->cmdOption[2]->isEnabled());
    w->cmdInst[4]->click();
    EXPECT_FALSE(w->cmdOption[0]->isEnabled());
    EXPECT_FALSE(w->SettingsReadOnThisLine());
    const qsizetype before = pty.requests().size();
    w->cmdOption_Click(0);  // even when reached another way, nothing is sent
    EXPECT_EQ(pty.requests().size(), before);

    // Reading the settings again on this line is what re-enables Update.
    w->cmdInst[0]->click();
    w->cmdDown[1]->click();
    EXPECT_TRUE(w->cmdOption[0]->isEnabled());
}

TEST_F(SetPageOnSim, DateTimeSetWritesThePcClock)
{
    connectAndRead();
    // A nonzero offset, which a successful Date/Time Set must reset to 0.
    w->CurrentInstrument().setSysDateOffset(3600000);
    // SetPageNow is replaced to fix the clock. Its fields go into HC,W as two digits each for
    // year, month, day, hour, minute and second: 260102030405.
    w->SetPageNow = [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); };
    ScriptedDialogService dialogs;
    dialogs.answerMsgBox(Vb::vbYes);
    dialogs.answerMsgBox(Vb::vbOK);
    const qsizetype before = pty.requests().size();
    w->cmdOption[1]->click();
    EXPECT_TRUE(requestWith("HC,W", before).contains("HC,W,260102030405"));
    EXPECT_EQ(dialogs.asked().last().prompt, "Upload Complete.");
    EXPECT_EQ(w->CurrentInstrument().SysDateOffset(), 0);
    EXPECT_TRUE(logHas("QV-4820 Upload Complete."));

    // Refused by the instrument: the clock offset stays.
    w->CurrentInstrument().setSysDateOffset(5000);
    // The simulator stops answering HC,W. A timeout of 1, no retries and the timer switched on
    // make the link give up quickly instead of waiting.
    engine.mute("HC,W");
    w->uclQV1750->setTimeout(1);
    w->uclQV1750->setRetry(0);
    dialogs.answerMsgBox(Vb::vbYes);
    dialogs.answerMsgBox(Vb::vbOK);
    w->uclQV1750->setTimerEnabled(true);
    w->cmdOption[1]->click();
    EXPECT_EQ(dialogs.asked().last().prompt, "Upload Fail.");
    // The failed set leaves the offset as it was.
    EXPECT_EQ(w->CurrentInstrument().SysDateOffset(), 5000);
}

TEST_F(SetPageOnSim, ZeroAdjustmentFromTheCalibrationFrame)
{
    connectAndRead();
    // Opens the calibration frame, which hides the Set frame and its Update button, locks the
    // instrument buttons and starts the reading loop.
    w->cmdOption[2]->click();
    EXPECT_TRUE(w->fraOption[1]->isHidden());
    EXPECT_FALSE(w->fraOption[2]->isHidden());
    EXPECT_TRUE(w->cmdOption[0]->isHidden());
    EXPECT_FALSE(w->cmdInst[0]->isEnabled());
    EXPECT_FALSE(w->cmdCal[1]->isEnabled());
    EXPECT_TRUE(w->LiveView);
    EXPECT_TRUE(w->uclQV1750->RunDensty());
    const FlexGrid& cal = *w->vfgCal;
    ASSERT_EQ(cal.Rows(), 5);
    EXPECT_EQ(cal.TextMatrix(0, 2), "Current Reading");
    EXPECT_EQ(cal.TextMatrix(1, 0), "Methane(100.0%LEL)");

    // Readings that arrive go into the table.
    w->uclQV1750_Densty(12, 20.9, 1.5, 5, 0);
    EXPECT_EQ(cal.TextMatrix(1, 2), "12.0");
    EXPECT_EQ(cal.TextMatrix(2, 2), "20.9");

    ScriptedDialogService dialogs;
    dialogs.answerMsgBox(Vb::vbYes);
    const qsizetype before = pty.requests().size();
    w->cmdCal[0]->click();
    EXPECT_EQ(dialogs.asked()[0].prompt, "Update Ready?");
    EXPECT_EQ(dialogs.asked()[0].title, "Zero");
    EXPECT_TRUE(requestWith("SZ,W", before).contains("SZ,W,1111"));
    // Each of the four gases gets its own "Zero OK" log line.
    for (const char* gas : {"Methane", "Oxygen", "H2S", "CO"})
        EXPECT_TRUE(logHas(QStringLiteral("%1 Zero OK").arg(gas))) << gas;
    EXPECT_EQ(gMain().RunState, 0);
    EXPECT_FALSE(w->LiveReceived);

    // Closing the frame restores the Set frame and its buttons and stops the reading loop.
    w->cmdCal[2]->click();
    EXPECT_FALSE(w->fraOption[1]->isHidden());
    EXPECT_TRUE(w->fraOption[2]->isHidden());
    EXPECT_FALSE(w->cmdOption[0]->isHidden());
    EXPECT_TRUE(w->cmdOption[3]->isHidden());
    EXPECT_TRUE(w->cmdInst[0]->isEnabled());
    EXPECT_FALSE(w->uclQV1750->RunDensty());
    EXPECT_FALSE(w->LiveView);
}

TEST_F(SetPageOnSim, TheSensorDialogsOkReachesTheInstrumentWithUpdate)
{
    connectAndRead();
    int shown = 0;
    // ShowDialogModal is replaced so the dialog is driven instead of running a modal loop. For the
    // sensor dialog it edits warning box 0 and the position, clicks OK and returns the dialog's
    // result; any other dialog returns 0.
    w->ShowDialogModal = [&](QDialog& d) {
        ++shown;
        auto* sensor = qobject_cast<frmSensor*>(&d);
        if (!sensor)
            return 0;
        // gotFocus comes first so the box remembers its text, which validation puts back on
        // refusal.
        sensor->Boxes->gotFocus(0);
        sensor->txtValue[0]->setText("15");
        sensor->txtPos->setValue(2);
        sensor->OKButton->click();
        return d.result();
    };
    press(2, 1);  // methane, channel 0
    ASSERT_EQ(shown, 1);
    // OK wrote 15 back into the grid, with one decimal and the unit, and position 2 into column 7.
    EXPECT_EQ(w->vfgOption->TextMatrix(2, 1), "15.0 %LEL");
    EXPECT_EQ(w->vfgOption->TextMatrix(2, 7), "2");
    const qsizetype from = update();
    const QByteArray a7 = requestWith("A7,W", from);
    // The warning goes out as 150 on channel 00: 15.0 with the decimal point dropped.
    EXPECT_TRUE(a7.contains("A7,W,00,H     150,")) << a7.toStdString();
    // A UG,W write goes out in the same Update.
    EXPECT_FALSE(requestWith("UG,W", from).isEmpty());
}

TEST_F(SetPageOnSim, AnInPlaceWarningEditIsSentWithUpdate)
{
    connectAndRead();
    FlexGrid& g = *w->vfgOption;
    g.setRow(2);
    g.setCol(1);
    // EditCell opens the editor on the cell chosen by setRow and setCol.
    ASSERT_TRUE(g.EditCell());
    g.setEditText("12");
    ASSERT_TRUE(g.CommitEdit());
    EXPECT_EQ(g.TextMatrix(2, 1), "12.0 %LEL");
    const QByteArray a7 = requestWith("A7,W", update());
    // 12.0 %LEL is sent as 120.
    EXPECT_TRUE(a7.contains("A7,W,00,H     120,")) << a7.toStdString();
}

namespace {

// The simulator's own instrument, without the settings the tests above put over it.
class SetPageOnDemoInstrument : public SetPageOnSim
{
protected:
    void SetUp() override
    {
        SetPageOnSim::SetUp();
        // Replacing the profile after the base setup drops every override that SetPageOnSim::SetUp
        // put in.
        engine.profile() = SimProfile::Default();
    }
    // The cells of the alarm point grid that are marked refused, as "row,col".
    QStringList refusedCells() const
    {
        QStringList cells;
        const FlexGrid& g = *w->vfgOption;
        // The scan starts at row 2 and column 1, which skips the header rows and the gas name
        // column.
        for (int row = 2; row < g.Rows(); ++row)
            for (int col = 1; col < g.Cols(); ++col)
                if (g.CellBackColor(row, col) == SetPageColors::Refused)
                    cells << QStringLiteral("%1,%2").arg(row).arg(col);
        return cells;
    }
};

}  // namespace

TEST_F(SetPageOnDemoInstrument, EditsReachTheInstrumentAndAreReadBack)
{
    connectAndRead();
    // The simulator's own settings are all within their limits, so no cell is marked.
    EXPECT_EQ(refusedCells(), QStringList());
    EXPECT_EQ(w->vfgOption->TextMatrix(3, 1), "19.5 vol%");  // oxygen, L-LL
    EXPECT_EQ(w->vfgOption->TextMatrix(3, 2), "18.0 vol%");

    FlexGrid& g = *w->vfgOption;
    g.setRow(2);  // methane's warning
    g.setCol(1);
    ASSERT_TRUE(g.EditCell());
    g.setEditText("15");
    ASSERT_TRUE(g.CommitEdit());
    chooseInterval(2);  // 30 s
    clearBox(w->txtOption[1]);
    type(w->txtOption[1], "ST-7");

    const qsizetype from = update();
    // The edited warning goes as 150, and the next point, 200, is sent unchanged.
    EXPECT_TRUE(requestWith("A7,W", from).contains("A7,W,00,H     150,H     200,")) << requestWith("A7,W", from).toStdString();
    // 30 s goes out as 001E in hexadecimal.
    EXPECT_TRUE(requestWith("XP,W", from).contains("XP,W,001E"));
    // The station name is written for "**" and padded with spaces.
    EXPECT_TRUE(requestWith("XS,W", from).contains("XS,W,**,ST-7            ")) << requestWith("XS,W", from).toStdString();

    // Read again: the instrument kept what it was sent.
    w->cmdInst[0]->click();
    w->cmdDown[1]->click();
    ASSERT_TRUE(w->CurrentInstrument().CommFlags());
    EXPECT_EQ(w->lblInst[4]->text(), "ST-7");
    w->cmdInst[4]->click();
    EXPECT_EQ(w->vfgOption->TextMatrix(2, 1), "15.0 %LEL");
    EXPECT_EQ(w->cmbInterval->currentText(), "30");
    EXPECT_EQ(w->txtOption[1]->text(), "ST-7");
    EXPECT_EQ(refusedCells(), QStringList());
}

// Oxygen at 19.5 and 18.0 vol% with the L-LL type is in order; it is refused only where the
// instrument's limits for its points say so (here limits written with a decimal point, read as
// 1.0 to 9.0 vol% on the one-decimal channel).
TEST_F(SetPageOnDemoInstrument, OxygenPointsAreJudgedByTheirLimits)
{
    // Limits written with a decimal point, which the page takes as 1.0 to 9.0 vol%; oxygen's 19.5
    // and 18.0 lie above them and are refused.
    engine.profile().set("B9,R,01", "01,H   10.00,H   90.00");
    connectAndRead();
    ASSERT_EQ(w->CurrentInstrument().AlarmO2(), 1);
    ScriptedDialogService dialogs;
    dialogs.answerMsgBox(Vb::vbOK);
    const qsizetype before = pty.requests().size();
    w->cmdOption[0]->click();
    EXPECT_EQ(dialogs.asked().last().prompt, "Check warning and alarm value. (red color cells)");
    EXPECT_EQ(pty.requests().size(), before);
    EXPECT_TRUE(refusedCells().contains("3,1"));
    EXPECT_TRUE(refusedCells().contains("3,2"));

    // Restores the default limits and reads again; with those limits the same points are in order.
    engine.profile().set("B9,R,01", SimProfile::Default().value("B9,R,01"));
    w->cmdInst[0]->click();
    w->cmdDown[1]->click();
    w->cmdInst[4]->click();
    EXPECT_EQ(refusedCells(), QStringList());
}

TEST_F(SetPageOnDemoInstrument, ZeroFrameShowsReadingsThatMove)
{
    connectAndRead();
    w->cmdOption[2]->click();
    ASSERT_TRUE(w->uclQV1750->RunDensty());
    const FlexGrid& cal = *w->vfgCal;
    QSet<QString> oxygen;
    // Collects the distinct oxygen readings in cell (2,2), skipping the placeholder and empty
    // text, until two different values have been seen or 60 s pass.
    ASSERT_TRUE(EventWait::WaitUntil([&] {
        if (cal.TextMatrix(2, 2) != "-----" && !cal.TextMatrix(2, 2).isEmpty())
            oxygen.insert(cal.TextMatrix(2, 2));
        return oxygen.size() >= 2;
    }, 60000));
    EXPECT_TRUE(w->uclQV1750->RunDensty());
    w->cmdCal[2]->click();
    EXPECT_FALSE(w->uclQV1750->RunDensty());
}
