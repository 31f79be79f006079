/*
 * Tests the station and user ID lists that IdListEditor puts on a dialog: typing limits, cell
 * colours, validity, the leading-space label, saving back changed IDs, and import and export of
 * list files. The fixture fills a work instrument with ten IDs per list and builds two editors
 * that share one space label and one FileChoice, so the label follows whichever grid has focus,
 * and a file name chosen in one editor's dialog shows up in the next. ScriptedDialogService
 * answers every file dialog and message box in order and records each one, so tests count and
 * inspect the questions asked. Cell colours are read as numbers, with 0 for a cell no edit or
 * import has touched.
 */
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/set/IdListEditor.h"
#include "common/ResourceTexts.h"
#include "instrument/clsInstrument.h"
#include "platform/CodePage.h"
#include "platform/DialogService.h"
#include "platform/gui/FlexGrid.h"
#include "support/FullFolder.h"
#include "support/LocaleScope.h"
#include "support/ScriptedDialogService.h"

// The detail dialog's station and user ID lists on a dialog of their own: what may be typed, how
// the cells are marked, the leading-space label, and the list files written and read.

namespace {

// Colour values as CellBackColor returns them.
constexpr qint32 White = 0xFFFFFF;
constexpr qint32 Red = 255;
// Label and pattern pairs separated by "|", with a trailing separator.
const QString kFilter = QStringLiteral("All files (*.*)|*.*|Comma separated (*.csv)|*.csv|");

class IdLists : public ::testing::Test
{
protected:
    // Rows 0 to 9 hold ST1..ST10 and US1..US10 and the rest are empty; clearing the change flags
    // afterwards means only the tests' own edits are flagged.
    IdLists()
    {
        LoadResStrings(QStringLiteral("en"));
        for (int i = 0; i < 128; ++i) {
            work.setStationList(qint16(i), i < 10 ? QStringLiteral("ST%1").arg(i + 1) : QString());
            work.setUserList(qint16(i), i < 10 ? QStringLiteral("US%1").arg(i + 1) : QString());
        }
        work.ClearChangeFlags();
        space = new QLabel(&dlg);
        other = new QPushButton(&dlg);
        station = new IdListEditor(IdListEditor::Kind::Station, &dlg, space, files);
        user = new IdListEditor(IdListEditor::Kind::User, &dlg, space, files);
        dlg.resize(700, 400);
        // Grids side by side and the button below them, so none covers another.
        station->grid->setGeometry(0, 0, 300, 300);
        user->grid->setGeometry(320, 0, 300, 300);
        other->setGeometry(0, 320, 100, 30);
        for (IdListEditor* e : {station, user}) {
            e->SetCaptions();
            e->Fill(work);
        }
        dlg.show();
    }
    // Opens the editor on the ID cell of a row, as a typed key or a double click does.
    QLineEdit* edit(IdListEditor* e, int row)
    {
        e->grid->setRow(row);
        e->grid->setCol(1);
        if (!e->grid->EditCell())
            return nullptr;
        // Editors of earlier edits wait hidden for their deletion.
        for (QLineEdit* box : e->grid->viewport()->findChildren<QLineEdit*>())
            if (!box->isHidden())
                return box;
        return nullptr;
    }
    static void type(QWidget* box, const QString& keys)
    {
        for (QChar c : keys) {
            // An ASCII character is sent as the key code of its capital with the character as
            // text, so 'a' becomes Key_A with text "a"; any other character is sent as Key_unknown
            // with its text.
            const int code = c.unicode() < 128 ? c.toUpper().unicode() : Qt::Key_unknown;
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
    static void backspace(QWidget* box)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        QApplication::sendEvent(box, &press);
    }
    // Puts a text into a cell as a paste would and ends the edit.
    void enter(IdListEditor* e, int row, const QString& text)
    {
        QLineEdit* box = edit(e, row);
        ASSERT_NE(box, nullptr);
        box->setText(text);
        ASSERT_TRUE(e->grid->CommitEdit());
        // Lets the grid handle the committed edit before the test reads the cell.
        QApplication::processEvents();
    }
    // Uses EXPECT because gtest's ASSERT cannot return from a function that returns a value; the
    // path is returned even if the write failed.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QByteArray read(const QString& path) const
    {
        QFile f(path);
        // An unreadable path reads as empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The ID column of every row, in row order.
    QStringList ids(IdListEditor* e) const
    {
        QStringList list;
        for (int r = 0; r < e->grid->Rows(); ++r)
            list << e->grid->TextMatrix(r, 1);
        return list;
    }

    QTemporaryDir dir;
    ScriptedDialogService dialogs;
    clsInstrument work;
    FileChoice files;
    QDialog dlg;
    // Both widgets have dlg as their parent and are deleted with it.
    QLabel* space = nullptr;
    QPushButton* other = nullptr;
    IdListEditor* station = nullptr;
    IdListEditor* user = nullptr;
};

}  // namespace

TEST_F(IdLists, FillShowsTheWorkCopyInTwoColumnsWithTheNumbersFixed)
{
    for (IdListEditor* e : {station, user}) {
        EXPECT_EQ(e->grid->Rows(), 128);
        EXPECT_EQ(e->grid->Cols(), 2);
        EXPECT_EQ(e->grid->FixedRows(), 0);
        EXPECT_EQ(e->grid->FixedCols(), 1);
        // About 400 wide, within 15 either way.
        EXPECT_NEAR(e->grid->ColWidth(0), 400, 15);
        EXPECT_EQ(e->grid->TextMatrix(0, 0), "1");
        EXPECT_EQ(e->grid->TextMatrix(127, 0), "128");
        EXPECT_EQ(e->grid->CellBackColor(0, 1), 0);  // coloured only by an edit or an import
        EXPECT_TRUE(e->IsValid());
    }
    EXPECT_EQ(station->grid->TextMatrix(2, 1), "ST3");
    EXPECT_EQ(user->grid->TextMatrix(9, 1), "US10");
    EXPECT_EQ(space->text(), "(Left space 0)");
    EXPECT_EQ(station->caption->text(), "Station List");
    EXPECT_EQ(user->caption->text(), "User List");
    EXPECT_EQ(station->exportButton->text(), "Export      csv file");
    EXPECT_EQ(user->importButton->text(), "Import      csv file");
    station->grid->setRow(3);
    station->grid->setCol(0);
    EXPECT_FALSE(station->grid->EditCell());  // the numbers are not edited
}

// "ab-1#," gives "AB-1", with letters capitalised and "#" and "," dropped. The next twelve
// accepted characters reach 16, so "X", "Y" and "Z" are refused. Backspace takes off the "0", and
// "q" fills the sixteenth place as "Q".
TEST_F(IdLists, TypingGivesCapitalsDropsOtherKeysAndStopsAtSixteen)
{
    QLineEdit* box = edit(station, 20);
    ASSERT_NE(box, nullptr);
    type(box, "ab-1#,");
    EXPECT_EQ(box->text(), "AB-1");
    type(box, "* _234567890X");
    EXPECT_EQ(box->text(), "AB-1* _234567890");
    type(box, "Y");
    EXPECT_EQ(box->text().size(), 16);
    box->selectAll();  // a selection cannot be typed over at the limit either
    type(box, "Z");
    EXPECT_EQ(box->text(), "AB-1* _234567890");
    box->end(false);
    backspace(box);
    EXPECT_EQ(box->text(), "AB-1* _23456789");
    type(box, "q");
    ASSERT_TRUE(station->grid->CommitEdit());
    QApplication::processEvents();
    EXPECT_EQ(station->grid->TextMatrix(20, 1), "AB-1* _23456789Q");
    // The edited cell turns white; the same row in the other grid stays uncoloured.
    EXPECT_EQ(station->grid->CellBackColor(20, 1), White);
    EXPECT_EQ(user->grid->CellBackColor(20, 1), 0);
}

TEST_F(IdLists, AnEditedCellIsWhiteOrRedAndRedMakesTheListInvalid)
{
    struct Case
    {
        const char* text;
        qint32 colour;
    };
    const Case cases[] = {
        {"", White},
        {"AB CD", White},
        {"   ", White},
        {"A~!'", White},                // printable ASCII
        {"ABCDEFGHIJKLMNOP", White},    // 16
        {"ABCDEFGHIJKLMNOPQ", Red},     // 17
        {"abc", Red},                   // lower case, wherever it stands
        {"aBC", Red},
        {"CAF\xC3\x89", Red},           // outside ASCII
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        enter(station, 30, QString::fromUtf8(c.text));
        // The text is kept as entered even when the cell turns red.
        EXPECT_EQ(station->grid->TextMatrix(30, 1), QString::fromUtf8(c.text));
        EXPECT_EQ(station->grid->CellBackColor(30, 1), c.colour);
        EXPECT_EQ(station->IsValid(), c.colour == White);
        EXPECT_TRUE(user->IsValid());
    }
    enter(station, 30, "OK");
    enter(user, 31, "bad");
    EXPECT_TRUE(station->IsValid());
    EXPECT_FALSE(user->IsValid());
    // Row 31 of the station grid was never edited, so it stays uncoloured.
    EXPECT_EQ(station->grid->CellBackColor(31, 1), 0);
}

TEST_F(IdLists, TheLabelCountsTheLeadingSpacesOfTheIdInHand)
{
    // Focus goes only to widgets in the active window, so the dialog is activated first.
    dlg.activateWindow();
    QApplication::setActiveWindow(&dlg);
    station->grid->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(station->grid->hasFocus());

    QLineEdit* box = edit(station, 40);
    ASSERT_NE(box, nullptr);
    box->setFocus();
    type(box, "  A");
    // Two leading spaces; the B typed after the A does not change the count.
    EXPECT_EQ(space->text(), "(Left space 2)");
    type(box, "B");
    EXPECT_EQ(space->text(), "(Left space 2)");
    ASSERT_TRUE(station->grid->CommitEdit());
    station->grid->setFocus();
    enter(station, 41, "   ");
    station->grid->setRow(42);
    // An uncoloured empty row counts 0, row 41 counts its three spaces, and the number column
    // clears the label.
    EXPECT_EQ(space->text(), "(Left space 0)");
    station->grid->setRow(41);
    EXPECT_EQ(space->text(), "(Left space 3)");
    station->grid->setRow(40);
    EXPECT_EQ(space->text(), "(Left space 2)");
    station->grid->setCol(0);
    EXPECT_EQ(space->text(), "");
    station->grid->setCol(1);
    EXPECT_EQ(space->text(), "(Left space 2)");

    // Into the other list's grid and out of both.
    enter(user, 5, " X");
    user->grid->setRow(5);
    other->setFocus();
    // The label clears when focus leaves both grids and follows whichever grid takes it.
    EXPECT_EQ(space->text(), "");
    user->grid->setFocus();
    EXPECT_EQ(space->text(), "(Left space 1)");
    station->grid->setFocus();
    EXPECT_EQ(space->text(), "(Left space 2)");
    user->grid->setFocus();
    EXPECT_EQ(space->text(), "(Left space 1)");
    other->setFocus();
    EXPECT_EQ(space->text(), "");
}

TEST_F(IdLists, SaveWritesOnlyTheChangedIdsWithTheirFlags)
{
    enter(station, 3, "NEW");
    enter(station, 4, "ST5");  // unchanged
    // Lower case differs from "US1", so row 0 is flagged and saved as typed even though the cell
    // is red.
    enter(user, 0, "us1");     // differs in case only
    // "ST5" equals what row 4 held, so only row 3 of the station list is flagged.
    station->SaveTo(work);
    user->SaveTo(work);
    EXPECT_EQ(work.StationList(3), "NEW");
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(work.Change_StationList(qint16(i)), i == 3) << i;
        EXPECT_EQ(work.Change_UserList(qint16(i)), i == 0) << i;
    }
    EXPECT_EQ(work.UserList(0), "us1");
}

TEST_F(IdLists, ImportOfACraftedFileFillsColoursAndFlagsTheRows)
{
    // Each line fills the next row in file order, whatever its number, and the empty line fills
    // row 5. "99,  NUM" fills row 9 with its spaces kept, and lines after the 128th are ignored.
    LocaleScope locale(QLocale::c());  // "," separates the fields
    QByteArray text = "1,AB\r\n"
                      "2\n"                      // a lone number empties the ID
                      "3,AB,CD\r\n"              // further fields are joined
                      "4\tAB\t\tCD\r\n"          // TAB and a run of it
                      "5,,XY\n"                  // a run of separators gives no empty field
                      "\r\n"                     // an empty line
                      "7,ABCDEFGHIJKLMNOPQ\r\n"  // 17 characters
                      "8,lower\r\n"
                      "9,CAF\xC9\r\n"            // a byte of the 8-bit page, not UTF-8
                      "99,  NUM\r\n";            // the number is not the row
    for (int k = 11; k <= 200; ++k)
        text += QByteArray::number(k) + ",ID " + QByteArray::number(k) + (k % 2 ? "\n" : "\r\n");
    const QString path = write("crafted.csv", text);
    dialogs.answerOpenFile(path);
    station->importButton->click();

    ASSERT_EQ(dialogs.asked().size(), 1);
    const FileChoice& asked = dialogs.asked()[0].file;
    EXPECT_EQ(asked.Filter, kFilter);
    // The import dialog starts on the csv pair and accepts only existing files.
    EXPECT_EQ(asked.FilterIndex, 2);
    EXPECT_TRUE(asked.FileMustExist);

    QStringList expected = {"AB", "", "AB,CD", "AB,CD", "XY", "", "ABCDEFGHIJKLMNOPQ", "lower",
                            QString::fromUtf8("CAF\xC3\x89"), "  NUM"};
    for (int k = 11; k <= 128; ++k)
        expected << QStringLiteral("ID %1").arg(k);
    EXPECT_EQ(ids(station), expected);
    for (int r = 0; r < 128; ++r) {
        // Red rows 6, 7 and 8 are the 17 characters, the lower case and the character outside
        // ASCII.
        const bool red = r == 6 || r == 7 || r == 8;
        EXPECT_EQ(station->grid->CellBackColor(r, 1), red ? Red : White) << r;
        EXPECT_TRUE(work.Change_StationList(qint16(r))) << r;
        EXPECT_FALSE(work.Change_UserList(qint16(r))) << r;
    }
    EXPECT_FALSE(station->IsValid());
    EXPECT_TRUE(user->IsValid());
    EXPECT_EQ(user->grid->TextMatrix(0, 1), "US1");
}

TEST_F(IdLists, AShortFileChangesOnlyItsRowsAndTheSemicolonSeparates)
{
    // Further fields are joined with the locale's separator: "1\tX;Y" becomes "X;Y" here, just as
    // "4\tAB\t\tCD" became "AB,CD" with ",". ";;" gives an empty ID.
    LocaleScope locale(QLocale(QLocale::German, QLocale::Germany));  // ";" separates the fields
    const QString path = write("five.txt", "9;AB\n3;AB,CD\n1\tX;Y\n;;\n5;E");
    dialogs.answerOpenFile(path);
    user->importButton->click();
    EXPECT_EQ(ids(user).mid(0, 7), (QStringList{"AB", "AB,CD", "X;Y", "", "E", "US6", "US7"}));
    for (int r = 0; r < 128; ++r) {
        // Five lines change rows 0 to 4; from row 5 on the old IDs stay.
        EXPECT_EQ(work.Change_UserList(qint16(r)), r < 5) << r;
        EXPECT_EQ(user->grid->CellBackColor(r, 1), White) << r;  // every row is checked
    }
}

TEST_F(IdLists, ExportWritesTheGridAsOneHundredTwentyEightLinesAndImportReadsThemBack)
{
    LocaleScope locale(QLocale::c());
    // The leading space, the empty ID and the last row are the cases the export must keep as they
    // are.
    enter(station, 1, " LEAD");
    enter(station, 4, "");
    enter(station, 127, "LAST-ID_*");
    const QString path = dir.filePath("Station.csv");
    // An older file is in place, so the export has to replace it whole; the size check shows
    // nothing of it is left.
    write("Station.csv", "an older list, replaced");
    dialogs.answerSaveFile(path);
    dialogs.answerMsgBox(Vb::vbOK);
    station->exportButton->click();

    // The save dialog, then the completion message.
    ASSERT_EQ(dialogs.asked().size(), 2);
    const FileChoice& asked = dialogs.asked()[0].file;
    EXPECT_EQ(asked.FileName, "Station.csv");
    EXPECT_EQ(asked.Filter, kFilter);
    EXPECT_EQ(asked.FilterIndex, 2);
    EXPECT_TRUE(asked.OverwritePrompt);
    EXPECT_TRUE(asked.PathMustExist);
    EXPECT_EQ(dialogs.asked()[1].prompt, "Export Complete");
    EXPECT_EQ(dialogs.asked()[1].style, Vb::vbOKOnly);

    QByteArray expected;
    for (int k = 1; k <= 128; ++k) {
        // Row k is written as "k,ID\r\n": the three entered values, ST1..ST10 for the rest of rows
        // 1 to 10, and empty IDs after them.
        const QByteArray id = k == 2 ? " LEAD" : k == 5 ? "" : k == 128 ? "LAST-ID_*" : k <= 10 ? "ST" + QByteArray::number(k) : "";
        expected += QByteArray::number(k) + "," + id + "\r\n";
    }
    EXPECT_EQ(read(path).size(), expected.size());
    EXPECT_EQ(read(path).toStdString(), expected.toStdString());

    dialogs.answerOpenFile(path);
    user->importButton->click();
    EXPECT_EQ(ids(user), ids(station));
    EXPECT_EQ(dialogs.asked()[2].file.FileName, path);  // the last name used in the dialog

    // The last dialog was the import, so the export dialog offers its own default name, User.csv.
    dialogs.answerSaveFile(QString());  // Cancel: nothing more is asked or written
    user->exportButton->click();
    EXPECT_EQ(dialogs.asked().size(), 4);
    EXPECT_EQ(dialogs.asked()[3].file.FileName, "User.csv");
}

// Both bad rows are red, but the message names only the first, row 2, which the grid shows as No.
// 3.
TEST_F(IdLists, ExportIsRefusedWhileACellIsRed)
{
    enter(user, 2, "abc");
    enter(user, 9, "ABCDEFGHIJKLMNOPQ");
    dialogs.answerMsgBox(Vb::vbOK);
    user->exportButton->click();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].kind, ScriptedDialogService::Kind::MsgBox);
    // The list and its first invalid entry, by the number the grid shows.
    EXPECT_EQ(dialogs.asked()[0].prompt, "Improper data found  ( User List )\nNo. 3: \"abc\"");
    EXPECT_EQ(dialogs.asked()[0].style, Vb::vbOKOnly | Vb::vbCritical);
    EXPECT_EQ(dialogs.asked()[0].title, "QV-4820  - Data Logger Management Program");
}

// Each failure adds a dialog and its error box: save and error (2), open and error (4), open and
// error (6), then a cancelled open (7).
TEST_F(IdLists, FailuresAreReportedAndKeepWhatWasRead)
{
    LocaleScope locale(QLocale::c());
    // A file that cannot be written: the old one stays whole.
    const QString kept = write("kept.csv", "old");
    // A folder where the file should go cannot be opened for writing.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.csv"));
    dialogs.answerSaveFile(dir.filePath("folder.csv"));
    dialogs.answerMsgBox(Vb::vbOK);
    station->exportButton->click();
    ASSERT_EQ(dialogs.asked().size(), 2);
    EXPECT_EQ(dialogs.asked()[1].style & Vb::IconMask, Vb::vbCritical);
    EXPECT_TRUE(dialogs.asked()[1].prompt.contains("folder.csv"));
    EXPECT_EQ(read(kept), "old");

    // A file that cannot be read.
    dialogs.answerOpenFile(dir.filePath("gone.csv"));
    dialogs.answerMsgBox(Vb::vbOK);
    station->importButton->click();
    ASSERT_EQ(dialogs.asked().size(), 4);
    EXPECT_EQ(dialogs.asked()[3].style & Vb::IconMask, Vb::vbCritical);
    EXPECT_EQ(station->grid->TextMatrix(0, 1), "ST1");

    // A line of more than 51 fields ends the import there; the lines before it stay, marked.
    QByteArray many = "3";
    for (int i = 0; i < 60; ++i)
        many += ",F";
    const QString path = write("many.csv", "1,abc\r\n2,OK\r\n" + many + "\r\n4,LATER\r\n");
    dialogs.answerOpenFile(path);
    dialogs.answerMsgBox(Vb::vbOK);
    user->importButton->click();
    ASSERT_EQ(dialogs.asked().size(), 6);
    EXPECT_TRUE(dialogs.asked()[5].prompt.contains("line 3")) << dialogs.asked()[5].prompt.toStdString();
    // Rows 0 and 1 hold and flag what was read; row 2 is neither written, coloured nor flagged.
    EXPECT_EQ(ids(user).mid(0, 4), (QStringList{"abc", "OK", "US3", "US4"}));
    EXPECT_EQ(user->grid->CellBackColor(0, 1), Red);
    EXPECT_EQ(user->grid->CellBackColor(1, 1), White);
    EXPECT_EQ(user->grid->CellBackColor(2, 1), 0);
    for (int r = 0; r < 128; ++r)
        EXPECT_EQ(work.Change_UserList(qint16(r)), r < 2) << r;

    dialogs.answerOpenFile(QString());  // Cancel
    user->importButton->click();
    EXPECT_EQ(dialogs.asked().size(), 7);
}

// An ID the instrument gave in the Japanese page is written in that page and read back from it; an
// ID that was never edited is not judged.
TEST_F(IdLists, AFullDiskKeepsTheOldListWholeAndSaysWhy)
{
    LocaleScope locale(QLocale::c());
    // fill(0) takes the folder's free space down to nothing, after the old file is in place.
    FullFolder folder;
    ASSERT_TRUE(folder.put("Station.csv", "old"));
    folder.fill(0);
    if (!folder.mounted() && !folder.refuses())
        GTEST_SKIP() << "this machine has no way to refuse a write here";
    dialogs.answerSaveFile(folder.filePath("Station.csv"));
    dialogs.answerMsgBox(Vb::vbOK);
    station->exportButton->click();
    ASSERT_EQ(dialogs.asked().size(), 2);
    EXPECT_EQ(dialogs.asked()[1].style & Vb::IconMask, Vb::vbCritical);
    if (folder.mounted()) {
        // The system's text for a full disk is checked only where the folder is really mounted.
        EXPECT_TRUE(dialogs.asked()[1].prompt.contains(QString::fromLocal8Bit(strerror(ENOSPC))));
    }
    EXPECT_EQ(read(folder.filePath("Station.csv")), "old");
    // No partial or temporary file is left next to the old list.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Station.csv"});
}

TEST_F(IdLists, ListFilesUseTheProgramsCodePage)
{
    LocaleScope locale(QLocale::c());
    // Set for the program as a whole, and put back to Western before the checks.
    CodePage::setAnsi(CodePage::Japanese);
    work.setStationList(0, QString::fromUtf8("\xEF\xBD\xB1\xEF\xBD\xB2"));  // half-width katakana A I
    station->Fill(work);
    const QString path = dir.filePath("kana.csv");
    dialogs.answerSaveFile(path);
    dialogs.answerMsgBox(Vb::vbOK);
    station->exportButton->click();
    const QByteArray bytes = read(path);
    dialogs.answerOpenFile(path);
    user->importButton->click();
    CodePage::setAnsi(CodePage::Western);

    // The two characters are written as the Japanese page's single bytes, one each, not as UTF-8.
    EXPECT_TRUE(bytes.startsWith("1,\xB1\xB2\r\n2,ST2\r\n"));
    EXPECT_EQ(user->grid->TextMatrix(0, 1), QString::fromUtf8("\xEF\xBD\xB1\xEF\xBD\xB2"));
    // Read back, the ID is the same text; as an import it is judged, and it turns red because it
    // is outside ASCII.
    EXPECT_EQ(user->grid->CellBackColor(0, 1), Red);
}
