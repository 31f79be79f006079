/*
 * Drives frmFsDialog's settings grid on a model set to known values. It checks what each row
 * shows, which texts its editor accepts, and what OK, Cancel and the close box copy back. The
 * fixture's constructor loads English, fills the model and clears its change flags, so flaggedRows
 * afterwards lists only what the dialog marked. open() must come before g() or editor(), and
 * calling it again replaces the dialog. kSettings maps each editable row to the model's getter,
 * change flag and setter, so every row can be checked the same way.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/set/IdListEditor.h"
#include "app/set/frmFsDialog.h"
#include "common/ResourceTexts.h"
#include "instrument/clsInstrument.h"
#include "platform/gui/FlexGrid.h"
#include "support/ScriptedDialogService.h"

// The detail settings dialog on a model with known settings: what it shows, what each row accepts,
// and that OK copies back exactly the changed settings with their flags while Cancel copies none.

namespace {

using Get = qint16 (clsInstrument::*)() const;
using Flag = bool (clsInstrument::*)() const;

// One grid row's setting, reached through member pointers so any row can be read, checked for its
// flag and restored in a loop.
struct Setting
{
    // Row in the dialog's grid. Rows 19 and 20 are blank and row 23 only shows a value, so none of
    // them is listed.
    int row;
    Get get;
    Flag changed;
    void (clsInstrument::*set)(qint16);
};

// Every setting the grid edits, by row.
const Setting kSettings[] = {
    {1, &clsInstrument::AlarmMode, &clsInstrument::Change_AlarmMode, &clsInstrument::setAlarmMode},
    {2, &clsInstrument::LogOverWrite, &clsInstrument::Change_LogOverWrite, &clsInstrument::setLogOverWrite},
    {3, &clsInstrument::CalLimit, &clsInstrument::Change_CalLimit, &clsInstrument::setCalLimit},
    {4, &clsInstrument::DispCalLimit, &clsInstrument::Change_DispCalLimit, &clsInstrument::setDispCalLimit},
    {5, &clsInstrument::CalCheck, &clsInstrument::Change_CalCheck, &clsInstrument::setCalCheck},
    {6, &clsInstrument::HcMode, &clsInstrument::Change_HCMode, &clsInstrument::setHcMode},
    {7, &clsInstrument::AlarmO2, &clsInstrument::Change_AlarmO2, &clsInstrument::setAlarmO2},
    {8, &clsInstrument::autoBackLight, &clsInstrument::Change_autoBackLight, &clsInstrument::setAutoBackLight},
    {9, &clsInstrument::LcdBackLight, &clsInstrument::Change_LcdBackLight, &clsInstrument::setLcdBackLight},
    {10, &clsInstrument::AlarmOnOff, &clsInstrument::Change_AlarmOnOff, &clsInstrument::setAlarmOnOff},
    {11, &clsInstrument::StelTwaOnOff, &clsInstrument::Change_StelTwaOnOff, &clsInstrument::setStelTwaOnOff},
    {12, &clsInstrument::BumpTime, &clsInstrument::Change_BumpTime, &clsInstrument::setBumpTime},
    {13, &clsInstrument::BumpThreshold, &clsInstrument::Change_BumpThreshold, &clsInstrument::setBumpThreshold},
    {14, &clsInstrument::BumpFailCalTime, &clsInstrument::Change_BumpFailCalTime,
     &clsInstrument::setBumpFailCalTime},
    {15, &clsInstrument::BumpFailAfter, &clsInstrument::Change_BumpFailAfter, &clsInstrument::setBumpFailAfter},
    {16, &clsInstrument::LcBhMode, &clsInstrument::Change_LcBhMode, &clsInstrument::setLcBhMode},
    {17, &clsInstrument::BhTime, &clsInstrument::Change_BhTime, &clsInstrument::setBhTime},
    {18, &clsInstrument::LcBuzzer, &clsInstrument::Change_LcBuzzer, &clsInstrument::setLcBuzzer},
    {21, &clsInstrument::AutoZero, &clsInstrument::Change_AutoZero, &clsInstrument::setAutoZero},
    {22, &clsInstrument::DemandZero, &clsInstrument::Change_DemandZero, &clsInstrument::setDemandZero},
};

// The rows whose change flag is set in the model.
std::vector<int> flaggedRows(const clsInstrument& inst)
{
    std::vector<int> rows;
    for (const Setting& s : kSettings)
        if ((inst.*s.changed)())
            rows.push_back(s.row);
    // The flow level has no kSettings entry, so its flag is reported as row 23 by hand.
    if (inst.Change_FlowLevel())
        rows.push_back(23);
    // List entries are reported as 1000 plus their index, e.g. entry 5 as 1005. Either list
    // flagged at the same index gives one number, and only indexes 0 to 127 are looked at.
    for (qint16 i = 0; i < 128; ++i)
        if (inst.Change_StationList(i) || inst.Change_UserList(i))
            rows.push_back(1000 + i);
    return rows;
}

class DetailDialog : public ::testing::Test
{
protected:
    DetailDialog()
    {
        // English first, since the expected texts below come from the English table.
        LoadResStrings(QStringLiteral("en"));
        // Codes inside every list, none at its first choice where it has more than one.
        inst.setAlarmMode(1);
        inst.setLogOverWrite(0);
        inst.setCalLimit(30);
        inst.setDispCalLimit(1);
        inst.setCalCheck(1);
        inst.setHcMode(1);
        inst.setAlarmO2(1);
        inst.setAutoBackLight(0);
        inst.setLcdBackLight(15);
        inst.setAlarmOnOff(1);
        inst.setStelTwaOnOff(0);
        inst.setBumpTime(2);
        inst.setBumpThreshold(3);
        inst.setBumpFailCalTime(1);
        inst.setBumpFailAfter(1);
        inst.setLcBhMode(0);
        inst.setBhTime(1);
        inst.setLcBuzzer(1);
        inst.setAutoZero(0);
        inst.setDemandZero(1);
        inst.setFlowLevel(1234);
        inst.setStationList(0, "ST-1");
        // The setters above raise flags; clearing them means any flag seen later came from the
        // dialog.
        inst.ClearChangeFlags();
        // flaggedRows checks the flow-level flag separately, so it is cleared here as well.
        inst.setChange_FlowLevel(false);
    }
    // Puts English back after the Japanese test.
    ~DetailDialog() override { LoadResStrings(QStringLiteral("en")); }

    // Each call builds a new dialog on the model and drops the previous one, so a loop can reopen
    // it after changing the model.
    void open()
    {
        dlg = std::make_unique<frmFsDialog>();
        dlg->setInstrument(&inst);
        dlg->Form_Load();
        dlg->show();
        QApplication::processEvents();
    }
    FlexGrid& g() { return *dlg->vfgDatas; }
    // Opens the value cell's editor, enters the text (a choice by its text) and ends the edit; false
    // when the edit was refused, the editor then still open.
    bool edit(int row, const QString& text)
    {
        g().setRow(row);
        g().setCol(1);
        // An edit still open on the cell, as after a refusal, is reused rather than reopened.
        if (!g().Editing() && !g().EditCell())
            return false;
        g().setEditText(text);
        return g().CommitEdit();
    }
    QLineEdit* editor() const
    {
        // The grid's editors live in its viewport; the first one not hidden is the open text
        // editor, and null means none is open.
        for (QLineEdit* e : dlg->vfgDatas->viewport()->findChildren<QLineEdit*>())
            if (!e->isHidden())
                return e;
        return nullptr;
    }
    // Keys typed into the open text editor.
    void type(const QString& keys)
    {
        for (QChar c : keys) {
            // Letters map onto Qt::Key_A to Key_Z, so 'a' gives Key_A. Other characters use their
            // Unicode value, which equals Qt's key code for digits, '-', space and '.'.
            QKeyEvent press(QEvent::KeyPress, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode(),
                            Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor(), &press);
        }
    }

    clsInstrument inst;
    std::unique_ptr<frmFsDialog> dlg;
};

// A choice entered on a row and the code OK must store for it.
struct ChoiceCase
{
    int row;
    const char* choice;
    qint16 code;
};

}  // namespace

TEST_F(DetailDialog, ShowsTheCallersSettingsWithTheirChoices)
{
    open();
    EXPECT_EQ(dlg->windowTitle(), "QV-4820 Detail Settings");
    EXPECT_EQ(dlg->cmdOK->text(), "OK");
    EXPECT_EQ(dlg->cmdCancel->text(), "Cancel");
    // Heading row 0 and settings rows 1 to 23; the columns are caption, shown value and the hidden
    // choice list.
    ASSERT_EQ(g().Rows(), 24);
    ASSERT_EQ(g().Cols(), 3);
    // Number rows 3, 9 and 23 show the stored number, and the others show their code's text. For
    // example, row 1's AlarmMode 1 is 'Latch', the second of 'Reset|Latch', and row 5's CalCheck 1
    // is 'Can't use'.
    const char* shown[24] = {"",   "Latch", "Off", "30", "On",  "Can't use", "LEL", "L-LL", "Off", "15", "On", "Off",
                             "60", "40",    "120", "On", "Off", "45",        "On",  "",     "",    "Off", "On", "1234"};
    for (int row = 0; row < 24; ++row)
        EXPECT_EQ(g().TextMatrix(row, 1), shown[row]) << row;
    EXPECT_EQ(g().TextMatrix(1, 0), "Alarm pattern");
    EXPECT_EQ(g().TextMatrix(23, 0), "Minimun Flow");
    EXPECT_EQ(g().TextMatrix(19, 0), "");
    EXPECT_EQ(g().TextMatrix(1, 2), "Reset|Latch");
    EXPECT_EQ(g().TextMatrix(5, 2), "Confirm to use|Can't use|None");
    EXPECT_EQ(g().TextMatrix(3, 2), "");
    // Column 2 is zero wide: it only stores what each value cell's drop-down offers.
    EXPECT_EQ(g().ColWidth(2), 0);
    for (const Setting& s : kSettings) {
        // Rows 3 and 9 hold numbers, not list codes; GetCellCode gives -1 for row 3 and for row
        // 23.
        if (s.row == 3 || s.row == 9)
            continue;
        EXPECT_EQ(dlg->GetCellCode(s.row), (inst.*s.get)()) << s.row;
    }
    EXPECT_EQ(dlg->GetCellCode(3), -1);
    EXPECT_EQ(dlg->GetCellCode(23), -1);

    // Row 5 drops down exactly its three choices.
    g().setRow(5);
    g().setCol(1);
    ASSERT_TRUE(g().EditCell());
    EXPECT_EQ(g().ComboList(), "Confirm to use|Can't use|None");
    EXPECT_EQ(g().EditText(), "Can't use");
    g().CommitEdit();
}

TEST_F(DetailDialog, OkWithoutEditsLeavesEveryFlagAndValueAsItWas)
{
    open();
    dlg->cmdOK->click();
    // With nothing edited, OK still accepts and raises no flag.
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(flaggedRows(inst).empty());
    EXPECT_EQ(inst.AlarmMode(), 1);
    EXPECT_EQ(inst.BumpThreshold(), 3);
    EXPECT_EQ(inst.FlowLevel(), 1234);
}

TEST_F(DetailDialog, OkCopiesBackExactlyTheChangedChoiceWithItsFlag)
{
    // Each choice differs from the fixture's value, and its code is its position in the row's
    // list, e.g. row 5 'None' is 2 in 'Confirm to use|Can't use|None'.
    const ChoiceCase cases[] = {
        {1, "Reset", 0}, {2, "On", 1},    {4, "Off", 0},  {5, "None", 2},  {5, "Confirm to use", 0},
        {6, "Auto", 0},  {6, "vol", 2},   {7, "H-L", 0},  {8, "On", 1},    {10, "Off", 0},
        {11, "On", 1},   {12, "30", 0},   {12, "90", 3},  {13, "10", 0},   {13, "50", 4},
        {14, "90", 0},   {15, "Off", 0},  {16, "On", 1},  {17, "30", 0},   {17, "60", 2},
        {18, "Off", 0},  {21, "On", 1},   {22, "Off", 0},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.choice);
        // Every case's row has a kSettings entry, so the search never reaches the end.
        const Setting& s = *std::find_if(std::begin(kSettings), std::end(kSettings),
                                         [&](const Setting& x) { return x.row == c.row; });
        const qint16 before = (inst.*s.get)();
        // A choice equal to the current code would leave no change to flag.
        ASSERT_NE(before, c.code);
        // The previous case's flag is cleared and the dialog reopened, so exactly one change is
        // expected.
        inst.ClearChangeFlags();
        open();
        ASSERT_TRUE(edit(c.row, c.choice));
        EXPECT_EQ(g().TextMatrix(c.row, 1), c.choice);
        dlg->cmdOK->click();
        EXPECT_EQ((inst.*s.get)(), c.code);
        // Only this row may be flagged. The value is then restored so later cases start from the
        // fixture's settings.
        EXPECT_EQ(flaggedRows(inst), std::vector<int>{c.row});
        (inst.*s.set)(before);
    }
}

TEST_F(DetailDialog, CancelAndTheCloseBoxCopyNothing)
{
    // way 0 presses Cancel and way 1 closes the window; both must reject and leave values and
    // flags untouched.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        open();
        ASSERT_TRUE(edit(2, "On"));
        // 200 lies within 1 to 365, so the edit is accepted and the unchanged value can only come
        // from discarding it.
        ASSERT_TRUE(edit(3, "200"));
        if (way == 0)
            dlg->cmdCancel->click();
        else
            dlg->close();
        EXPECT_EQ(dlg->result(), QDialog::Rejected);
        EXPECT_EQ(inst.LogOverWrite(), 0);
        EXPECT_EQ(inst.CalLimit(), 30);
        EXPECT_TRUE(flaggedRows(inst).empty());
    }
}

TEST_F(DetailDialog, TheCalibrationLimitTakesOneTo365AndGoesBackEvenUnchanged)
{
    open();
    // Out of range, empty, blank, negative, over-long, or with an inner space: each is refused,
    // the editor stays open and the cell keeps 30.
    for (const char* refused : {"0", "366", "", "  ", "-5", "99999999999", "1 0"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(edit(3, refused));
        EXPECT_TRUE(g().Editing());
        EXPECT_EQ(g().TextMatrix(3, 1), "30");
    }
    EXPECT_TRUE(edit(3, "30"));  // the same number again
    dlg->cmdOK->click();
    EXPECT_EQ(inst.CalLimit(), 30);
    // Row 3 is flagged even though its value is the same.
    EXPECT_EQ(flaggedRows(inst), std::vector<int>{3});

    inst.ClearChangeFlags();
    open();
    EXPECT_TRUE(edit(3, "365"));
    // 0 is the low end of the backlight row's range.
    EXPECT_TRUE(edit(9, "0"));
    dlg->cmdOK->click();
    EXPECT_EQ(inst.CalLimit(), 365);
    EXPECT_EQ(inst.LcdBackLight(), 0);
    EXPECT_EQ(flaggedRows(inst), (std::vector<int>{3, 9}));
}

TEST_F(DetailDialog, TheBacklightTimeTakesZeroTo60)
{
    open();
    EXPECT_FALSE(edit(9, "61"));
    EXPECT_FALSE(edit(9, "x"));
    EXPECT_TRUE(edit(9, "60"));
    EXPECT_TRUE(edit(9, "15"));  // back to the stored value: nothing changed
    dlg->cmdOK->click();
    EXPECT_EQ(inst.LcdBackLight(), 15);
    // Unlike row 3, row 9 flags only a real change, so returning to 15 leaves no flag.
    EXPECT_TRUE(flaggedRows(inst).empty());
}

TEST_F(DetailDialog, NumberRowsTakeOnlyDigitsFromTheKeyboard)
{
    open();
    for (int row : {3, 9}) {
        SCOPED_TRACE(row);
        g().setRow(row);
        g().setCol(1);
        ASSERT_TRUE(g().EditCell());
        ASSERT_NE(editor(), nullptr);
        editor()->selectAll();
        // Of '4a-5 .', only the digits reach the editor, replacing the selection with '45'.
        type(QStringLiteral("4a-5 ."));
        EXPECT_EQ(g().EditText(), "45");
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(editor(), &back);
        EXPECT_EQ(g().EditText(), "4");
        // A typed digit replaces the selected one.
        editor()->setSelection(0, 1);
        type(QStringLiteral("7"));
        EXPECT_EQ(g().EditText(), "7");
        ASSERT_TRUE(g().CommitEdit());
    }
    // For number rows only digits pass, and the empty text passes too so a cell can be cleared
    // while typing; other rows take any text.
    EXPECT_FALSE(frmFsDialog::IsRowTextAllowed(3, "1a"));
    EXPECT_TRUE(frmFsDialog::IsRowTextAllowed(3, ""));
    EXPECT_TRUE(frmFsDialog::IsRowTextAllowed(2, "abc"));
}

TEST_F(DetailDialog, TheHeadingTheEmptyRowsAndTheMinimumFlowCannotBeEdited)
{
    // A value outside any input range is shown as it is. Row 23 can't be edited, so OK leaves the
    // value and its flag alone.
    inst.setFlowLevel(-70000);
    inst.setChange_FlowLevel(false);
    open();
    EXPECT_EQ(g().TextMatrix(23, 1), "-70000");
    for (int row : {19, 20, 23}) {
        g().setRow(row);
        g().setCol(1);
        EXPECT_FALSE(g().EditCell()) << row;
    }
    g().setRow(0);
    EXPECT_FALSE(g().EditCell());
    dlg->cmdOK->click();
    EXPECT_EQ(inst.FlowLevel(), -70000);
    EXPECT_FALSE(inst.Change_FlowLevel());
}

TEST_F(DetailDialog, AnUntouchedCodeOutsideItsListKeepsItsCode)
{
    // Codes outside their rows' lists, so each of these cells shows empty.
    inst.setHcMode(5);
    inst.setAlarmMode(-1);
    inst.setCalCheck(3);
    inst.setBumpTime(9);
    inst.setLogOverWrite(2);
    inst.setDemandZero(7);
    inst.ClearChangeFlags();
    open();
    for (int row : {1, 2, 5, 6, 12, 22})
        EXPECT_EQ(g().TextMatrix(row, 1), "") << row;
    ASSERT_TRUE(edit(22, "Off"));  // chosen: stored like any choice
    dlg->cmdOK->click();
    // The untouched rows keep their out-of-list codes; only the chosen row 22 is stored and
    // flagged.
    EXPECT_EQ(inst.HcMode(), 5);
    EXPECT_EQ(inst.AlarmMode(), -1);
    EXPECT_EQ(inst.CalCheck(), 3);
    EXPECT_EQ(inst.BumpTime(), 9);
    EXPECT_EQ(inst.LogOverWrite(), 2);
    EXPECT_EQ(inst.DemandZero(), 0);
    EXPECT_EQ(flaggedRows(inst), std::vector<int>{22});
}

TEST_F(DetailDialog, EmptyChoiceOrEditorTextIsRefused)
{
    inst.setHcMode(5);
    inst.ClearChangeFlags();
    open();
    g().setRow(6);
    g().setCol(1);
    ASSERT_TRUE(g().EditCell());
    // HcMode 5 has no choice, so the editor opens empty, and committing it empty is refused.
    EXPECT_EQ(g().EditText(), "");
    EXPECT_FALSE(g().CommitEdit());
    g().setEditText("LEL");
    EXPECT_TRUE(g().CommitEdit());
    dlg->cmdOK->click();
    EXPECT_EQ(inst.HcMode(), 1);
}

TEST_F(DetailDialog, OkEndsAnOpenEditAndStaysOpenWhileItIsRefused)
{
    open();
    g().setRow(3);
    g().setCol(1);
    ASSERT_TRUE(g().EditCell());
    // 400 is past 365, so OK's attempt to end the edit is refused: the dialog stays open and
    // nothing is copied.
    g().setEditText("400");
    dlg->cmdOK->click();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(flaggedRows(inst).empty());
    g().setEditText("100");
    dlg->cmdOK->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(inst.CalLimit(), 100);
    EXPECT_EQ(flaggedRows(inst), std::vector<int>{3});
}

// An invalid ID in either list keeps the dialog open with the station list named first; the
// corrected lists then go back with their flags.
TEST_F(DetailDialog, OkIsRefusedWhileAnIdListHoldsAnInvalidId)
{
    open();
    // Edits one entry in column 1 of an ID list's grid. An ASSERT failure here only leaves the
    // lambda.
    const auto enter = [](IdListEditor* list, int row, const QString& text) {
        list->grid->setRow(row);
        list->grid->setCol(1);
        ASSERT_TRUE(list->grid->EditCell());
        list->grid->setEditText(text);
        ASSERT_TRUE(list->grid->CommitEdit());
    };
    enter(dlg->User, 2, "user-2");  // lower case: invalid
    enter(dlg->Station, 1, "ABCDEFGHIJKLMNOPQ");  // 17 characters: invalid
    ScriptedDialogService dialogs;
    // Scripts the answer to the refusal's message box so the click returns.
    dialogs.answerMsgBox(Vb::vbOK);
    dlg->cmdOK->click();
    // Both lists are invalid but one message appears. Entries are numbered from 1, so grid row 1
    // shows as 'No. 2'.
    ASSERT_EQ(dialogs.asked().size(), 1);
    // The refusal names the list and its first invalid entry.
    EXPECT_EQ(dialogs.asked()[0].prompt, "Improper data found  ( Station List )\nNo. 2: \"ABCDEFGHIJKLMNOPQ\"");
    EXPECT_EQ(dialogs.asked()[0].style & Vb::IconMask, Vb::vbCritical);
    EXPECT_TRUE(dlg->isVisible());
    enter(dlg->Station, 1, "ST-2");
    dialogs.answerMsgBox(Vb::vbOK);
    dlg->cmdOK->click();
    ASSERT_EQ(dialogs.asked().size(), 2);
    EXPECT_EQ(dialogs.asked()[1].prompt, "Improper data found  ( User List )\nNo. 3: \"user-2\"");
    EXPECT_TRUE(dlg->isVisible());
    // While either list is refused, nothing is copied back.
    EXPECT_TRUE(flaggedRows(inst).empty());
    enter(dlg->User, 2, "USER-2");
    dlg->cmdOK->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(inst.StationList(1), "ST-2");
    EXPECT_EQ(inst.UserList(2), "USER-2");
    // Station entry 1 and user entry 2 report as 1001 and 1002.
    EXPECT_EQ(flaggedRows(inst), (std::vector<int>{1001, 1002}));
}

TEST_F(DetailDialog, ChangedListEntriesAndIdentityGoBackOnlyWhenFlagged)
{
    clsInstrument work;
    // With false, the settings are copied into an empty model without regard to flags.
    frmFsDialog::CopySettings(work, inst, false);
    EXPECT_EQ(work.StationList(0), "ST-1");
    EXPECT_EQ(work.FlowLevel(), 1234);
    EXPECT_EQ(work.BumpTime(), 2);
    // Flags raised by that copy are cleared, so only the edits below carry flags.
    work.ClearChangeFlags();
    work.setChange_FlowLevel(false);
    work.setStationList(5, "NEW");
    work.setUserList(127, "U127");
    work.setUserList(128, "OUTSIDE");
    work.setSerialNo("SN-9");
    work.setGasPoint(2, 3);
    work.setGasPoint(5, 3);  // channels past 3 never go back
    frmFsDialog::CopySettings(inst, work, true);
    EXPECT_EQ(inst.StationList(5), "NEW");
    EXPECT_EQ(inst.UserList(127), "U127");
    EXPECT_NE(inst.UserList(128), "OUTSIDE");
    EXPECT_EQ(inst.SerialNo(), "SN-9");
    EXPECT_TRUE(inst.Change_SerialNo());
    EXPECT_EQ(inst.GasPoint(2), 3);
    EXPECT_NE(inst.GasPoint(5), 3);
    // The serial number and gas point went back too, but flaggedRows only covers grid rows and
    // list entries.
    EXPECT_EQ(flaggedRows(inst), (std::vector<int>{1005, 1127}));
}

TEST_F(DetailDialog, TheJapaneseTableShowsAndDecodesRowsOneAndFive)
{
    // Row 2's choices stay 'Off|On' under this table.
    LoadResStrings(QStringLiteral("ja"));
    open();
    EXPECT_EQ(g().TextMatrix(1, 1), GetResString(8006));
    EXPECT_EQ(g().TextMatrix(5, 1), GetResString(8013));
    EXPECT_EQ(g().TextMatrix(5, 2), GetResString(8012) + "|" + GetResString(8013) + "|" + GetResString(8014));
    EXPECT_EQ(g().TextMatrix(2, 2), "Off|On");
    EXPECT_EQ(g().TextMatrix(1, 0), GetResString(8004));
    ASSERT_TRUE(edit(1, GetResString(8005)));
    ASSERT_TRUE(edit(5, GetResString(8014)));
    dlg->cmdOK->click();
    // Choices picked by their Japanese text decode to the same codes as in English: 0 for row 1's
    // first choice and 2 for row 5's third.
    EXPECT_EQ(inst.AlarmMode(), 0);
    EXPECT_EQ(inst.CalCheck(), 2);
    EXPECT_EQ(flaggedRows(inst), (std::vector<int>{1, 5}));
}
