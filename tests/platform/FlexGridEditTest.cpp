/*
 * Tests FlexGrid cell editing. EditCell opens a line edit, or a drop-down when ComboList is set,
 * over the current cell only after BeforeEdit lets it. Leaving the editor by Return or by
 * CommitEdit raises ValidateEdit, whose handler may refuse or rewrite EditText. Only an accepted
 * edit stores the text and raises AfterEdit. The EditGrid fixture records every event in order so
 * that tests can compare the whole sequence, and a separate test shows that all of this stays off
 * until setEditable(true) is called.
 */
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/FlexGrid.h"

// The grid's opt-in edit mode: who may open an editor, what the checks on leaving it keep or store.

namespace {

struct EditGrid : ::testing::Test
{
    EditGrid()
    {
        g.setRows(4);
        g.setCols(3);
        g.setTextMatrix(2, 1, "old");
        g.setEditable(true);
        g.show();
        // Logs the cell and refuses the editor whenever refuseStart is set.
        QObject::connect(&g, &FlexGrid::BeforeEdit, [this](int r, int c, bool& cancel) {
            events.push_back("before " + std::to_string(r) + "," + std::to_string(c));
            cancel = refuseStart;
        });
        // Runs before the text is stored, so TextMatrix still returns the old value and EditText
        // the new one, giving "validate old -> new". "bad" is refused. Other text is upper-cased
        // only when no combo list is set, so a picked list item stays as it is.
        QObject::connect(&g, &FlexGrid::ValidateEdit, [this](int r, int c, bool& cancel) {
            events.push_back("validate " + g.TextMatrix(r, c).toStdString() + " -> " + g.EditText().toStdString());
            cancel = g.EditText() == "bad";
            if (!cancel && g.ComboList().isEmpty())
                g.setEditText(g.EditText().toUpper());
        });
        QObject::connect(&g, &FlexGrid::AfterEdit, [this](int r, int c) {
            events.push_back("after " + g.TextMatrix(r, c).toStdString());
        });
    }
    // Finds the open editor among the viewport's children; the test fails if no editor is open.
    void type(const QString& text)
    {
        auto* box = g.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        box->setText(text);
    }
    void enter()
    {
        // Return sent to the editor commits it; processEvents lets queued work finish before the
        // checks.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QWidget* editor = g.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QApplication::sendEvent(editor, &key);
        QApplication::processEvents();
    }
    FlexGrid g;
    bool refuseStart = false;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(EditGrid, AnAcceptedEditStoresTheTextAsTheCheckLeftIt)
{
    g.setRow(2);
    g.setCol(1);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
    ASSERT_TRUE(g.EditCell());
    EXPECT_EQ(g.EditText(), "old");
    type("new");
    enter();
    EXPECT_FALSE(g.Editing());
    // The handler upper-cased the text, so the cell stores "NEW" and AfterEdit already sees it.
    EXPECT_EQ(g.TextMatrix(2, 1), "NEW");
    EXPECT_EQ(events, (std::vector<std::string>{"before 2,1", "validate old -> new", "after NEW"}));
}

TEST_F(EditGrid, ARefusedEditKeepsTheEditorOpenAndTheCellAsItWas)
{
    g.setRow(2);
    g.setCol(1);
    ASSERT_TRUE(g.EditCell());
    type("bad");
    enter();
    // A refused commit keeps the editor open and the cell unchanged. CommitEdit keeps returning
    // false until the text passes.
    EXPECT_TRUE(g.Editing());
    EXPECT_EQ(g.TextMatrix(2, 1), "old");
    EXPECT_FALSE(g.CommitEdit());
    EXPECT_TRUE(g.Editing());
    type("good");
    EXPECT_TRUE(g.CommitEdit());
    EXPECT_FALSE(g.Editing());
    EXPECT_EQ(g.TextMatrix(2, 1), "GOOD");
}

TEST_F(EditGrid, BeforeEditAndFixedCellsRefuseTheEditor)
{
    refuseStart = true;
    g.setRow(2);
    g.setCol(1);
    // BeforeEdit refuses the first try. Row 0 and column 0 are fixed cells, which are refused
    // without BeforeEdit being raised, so only one "before" entry is logged.
    EXPECT_FALSE(g.EditCell());
    EXPECT_FALSE(g.Editing());
    refuseStart = false;
    g.setRow(0);
    EXPECT_FALSE(g.EditCell());
    g.setRow(2);
    g.setCol(0);
    EXPECT_FALSE(g.EditCell());
    EXPECT_EQ(events, (std::vector<std::string>{"before 2,1"}));
}

TEST_F(EditGrid, AComboListGivesADropDownListOfItsItems)
{
    // The "|" separated list gives two items, and the editor opens showing the cell's current
    // text.
    g.setComboList("ppm|%LEL");
    g.setTextMatrix(3, 2, "%LEL");
    g.setRow(3);
    g.setCol(2);
    ASSERT_TRUE(g.EditCell());
    auto* list = g.viewport()->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(g.EditText(), "%LEL");
    g.setEditText("ppm");
    EXPECT_TRUE(g.CommitEdit());
    EXPECT_EQ(g.TextMatrix(3, 2), "ppm");
}

// The typing events: a key typed on a closed cell opens the editor and reaches KeyPressEdit like every
// later one; the handler drops or replaces keys; ChangeEdit follows the editor's text.
TEST_F(EditGrid, KeyPressEditDropsOrReplacesTypedKeysAndChangeEditFollowsTheText)
{
    int changes = 0;
    QObject::connect(&g, &FlexGrid::ChangeEdit, [&] { ++changes; });
    // Setting key to 0 drops the key. Lowercase letters are replaced by their capitals, so 'a'
    // (97) is inserted as 'A'.
    QObject::connect(&g, &FlexGrid::KeyPressEdit, [this](int r, int c, qint16& key) {
        events.push_back("key " + std::to_string(r) + "," + std::to_string(c) + " " + std::to_string(key));
        if (key == '#')
            key = 0;
        else if (key >= 'a' && key <= 'z')
            key = qint16(key - 'a' + 'A');
    });
    g.setRow(2);
    g.setCol(1);
    g.setFocus();
    const auto press = [](QWidget* to, int key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &event);
    };
    // Typing on a closed cell opens the editor, and this first key reaches KeyPressEdit like every
    // later one.
    press(&g, Qt::Key_A, "a");  // opens the editor over the selected old text
    ASSERT_TRUE(g.Editing());
    QWidget* box = g.viewport()->findChild<QLineEdit*>();
    // '#' is dropped, '1' is inserted and then removed by Backspace (code 8, which also passes
    // KeyPressEdit), and 'b' becomes 'B', giving "AB".
    press(box, Qt::Key_NumberSign, "#");
    press(box, Qt::Key_1, "1");
    press(box, Qt::Key_Backspace, {});
    press(box, Qt::Key_B, "b");
    EXPECT_EQ(g.EditText(), "AB");
    EXPECT_GE(changes, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"before 2,1", "key 2,1 97", "key 2,1 35", "key 2,1 49",
                                                "key 2,1 8", "key 2,1 98"}));
}

TEST_F(EditGrid, RowColChangeFollowsTheCurrentCell)
{
    int moves = 0;
    QObject::connect(&g, &FlexGrid::RowColChange, [&] { ++moves; });
    // Three calls raise two events; the repeated setCol(2) leaves the current cell where it was.
    g.setRow(1);
    g.setCol(2);
    g.setCol(2);
    EXPECT_EQ(moves, 2);
}

TEST(FlexGridEditMode, IsOffUnlessTheGridTurnsItOn)
{
    FlexGrid g;
    g.setRows(3);
    g.setCols(3);
    g.show();
    bool asked = false;
    QObject::connect(&g, &FlexGrid::BeforeEdit, [&](int, int, bool&) { asked = true; });
    // Without setEditable, EditCell fails, the view's own edit() opens nothing, BeforeEdit is
    // never raised and the model does not mark cells editable.
    EXPECT_FALSE(g.Editable());
    g.setRow(2);
    g.setCol(2);
    EXPECT_FALSE(g.EditCell());
    g.edit(g.model()->index(2, 2));
    EXPECT_FALSE(g.Editing());
    EXPECT_FALSE(asked);
    EXPECT_FALSE(g.model()->flags(g.model()->index(2, 2)) & Qt::ItemIsEditable);
}
