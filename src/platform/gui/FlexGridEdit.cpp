/*
 * Runs a one-cell editor through the table view's own editing steps, with FlexGridEditing's static
 * functions doing the delegate's editor work. Each edit goes the same way: createEditor opens a
 * line edit or a combo box, setEditorData fills it once, filterKey and refuseLeave watch its
 * events, setModelData stores the text, and destroyEditor raises AfterEdit. The grid's m_editor,
 * m_editRow, m_editCol, m_validated, m_validating, m_editorFilled and m_afterEditPending carry one
 * edit's state across these calls. EditCell and CommitEdit let code drive the same path the
 * operator does.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "platform/VbError.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/FlexGridEditing.h"

// The grid's edit mode: an editor on one cell at a time, opened when BeforeEdit lets it, checked by
// ValidateEdit whenever the operator leaves it, and stored with AfterEdit only when accepted.

// An editor still open goes while the grid is whole: the view's own teardown would reach the grid's
// edit members after they are gone.
FlexGrid::~FlexGrid()
{
    // Clearing the pending flag first means no AfterEdit is raised from a grid that is being
    // destroyed.
    if (m_editor) {
        m_afterEditPending = false;
        closeEditor(m_editor, QAbstractItemDelegate::NoHint);
    }
    m_editor = nullptr;
}

void FlexGrid::setEditable(bool editable)
{
    m_editable = editable;
    m_model->setEditable(editable);
    // Without edit triggers the operator cannot open an editor, and the model also drops
    // ItemIsEditable from every cell.
    setEditTriggers(editable ? DoubleClicked | EditKeyPressed | AnyKeyPressed : NoEditTriggers);
}

int FlexGrid::Row() const
{
    // -1 when there is no current cell.
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int FlexGrid::Col() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void FlexGrid::setRow(int row)
{
    checkRow(row);
    // NoUpdate moves the current cell but leaves the selection alone; with no current column,
    // setRow(3) goes to cell (3, 0).
    selectionModel()->setCurrentIndex(m_model->index(row, qMax(Col(), 0)), QItemSelectionModel::NoUpdate);
}

void FlexGrid::setCol(int col)
{
    checkCol(col);
    selectionModel()->setCurrentIndex(m_model->index(qMax(Row(), 0), col), QItemSelectionModel::NoUpdate);
}

// Empty while no editor is open.
QString FlexGrid::EditText() const
{
    if (auto* line = qobject_cast<QLineEdit*>(m_editor))
        return line->text();
    if (auto* list = qobject_cast<QComboBox*>(m_editor))
        return list->currentText();
    return {};
}

void FlexGrid::setEditText(const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(m_editor))
        line->setText(text);
    else if (auto* list = qobject_cast<QComboBox*>(m_editor))
        list->setCurrentIndex(list->findText(text));
}

bool FlexGrid::EditCell()
{
    // Refused when the grid is not editable, an editor is already open, or there is no current
    // cell.
    if (!m_editable || m_editor || !currentIndex().isValid())
        return false;
    // AllEditTriggers opens the editor whatever triggers are set; m_editor tells whether
    // BeforeEdit let it open.
    edit(currentIndex(), AllEditTriggers, nullptr);
    return m_editor != nullptr;
}

bool FlexGrid::CommitEdit()
{
    if (!m_editor)
        return true;
    if (!FlexGridEditing::validate(*this))
        return false;
    // validate has set m_validated, so setModelData, reached through commitData, stores the text
    // without raising ValidateEdit a second time.
    QWidget* editor = m_editor;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

bool FlexGridEditing::validate(FlexGrid& grid)
{
    // A nested call made while ValidateEdit is being handled counts as refused.
    if (grid.m_validating)
        return false;
    grid.m_validating = true;
    bool cancel = false;
    emit grid.ValidateEdit(grid.m_editRow, grid.m_editCol, cancel);
    grid.m_validating = false;
    // Remembered so that setModelData does not ask again.
    grid.m_validated = !cancel;
    return !cancel;
}

QWidget* FlexGridEditing::createEditor(FlexGrid& grid, QWidget* parent, const QModelIndex& index)
{
    // Fixed cells never get an editor, and only one editor is open at a time.
    if (!grid.m_editable || grid.m_editor || grid.IsFixedCell(index.row(), index.column()))
        return nullptr;
    bool cancel = false;
    emit grid.BeforeEdit(index.row(), index.column(), cancel);
    if (cancel)
        return nullptr;
    QWidget* editor = nullptr;
    // A list of "Yes|No" gives a combo box with two items.
    if (grid.m_comboList.isEmpty()) {
        editor = new QLineEdit(parent);
    } else {
        auto* list = new QComboBox(parent);
        list->addItems(grid.m_comboList.split(u'|'));
        editor = list;
    }
    grid.m_editor = editor;
    // ValidateEdit, KeyPressEdit and AfterEdit report this cell even if the current cell moves
    // during the edit.
    grid.m_editRow = index.row();
    grid.m_editCol = index.column();
    grid.m_validated = false;
    grid.m_editorFilled = false;
    return editor;
}

void FlexGridEditing::setEditorData(FlexGrid& grid, QWidget* editor, const QModelIndex& index)
{
    // Only when the editor opens: a cell's colour or text changed during the edit (the marks a check
    // paints) must not overwrite what the operator typed.
    if (editor != grid.m_editor || grid.m_editorFilled)
        return;
    grid.m_editorFilled = true;
    const QString text = grid.m_model->Cells().Text(index.row(), index.column());
    FlexGrid* g = &grid;
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
        // With the text selected, the first key typed replaces it.
        line->selectAll();
        // The grid is the context, so the connection goes when the grid does.
        QObject::connect(line, &QLineEdit::textChanged, g, [g] { emit g->ChangeEdit(); });
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        list->setCurrentIndex(list->findText(text));
        QObject::connect(list, &QComboBox::currentTextChanged, g, [g] { emit g->ChangeEdit(); });
    }
}

bool FlexGridEditing::filterKey(FlexGrid& grid, QObject* watched, QEvent* event)
{
    auto* line = qobject_cast<QLineEdit*>(watched);
    if (!line || line != grid.m_editor || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Only a typed character is a key press of the editor; moves, Delete and shortcuts pass.
    const bool backspace = key->key() == Qt::Key_Backspace;
    if (!backspace && (text.size() != 1 || !text.at(0).isPrint()))
        return false;
    // For example 'a' gives 97, and Backspace gives 8.
    const qint16 typed = backspace ? 8 : qint16(text.at(0).unicode());
    qint16 keyAscii = typed;
    emit grid.KeyPressEdit(grid.m_editRow, grid.m_editCol, keyAscii);
    // When the handler leaves the code unchanged, the editor handles the key itself.
    if (keyAscii == typed)
        return false;
    // If a handler turns 97 into 65, "A" is inserted; 0 drops the key and 8 deletes one character.
    if (keyAscii != 0 && keyAscii != 8)
        line->insert(QString(QChar(char16_t(keyAscii))));
    else if (keyAscii == 8)
        line->backspace();
    return true;
}

void FlexGridEditing::setModelData(FlexGrid& grid, QWidget* editor, const QModelIndex& index)
{
    if (editor != grid.m_editor)
        return;
    // Every way the view ends an edit comes here; one that skipped the check is judged now and, when
    // refused, leaves the cell as it was.
    if (!grid.m_validated && !validate(grid))
        return;
    // Reset so that the next commit is checked again.
    grid.m_validated = false;
    grid.setTextMatrix(index.row(), index.column(), grid.EditText());
    // AfterEdit waits for destroyEditor, so it is raised only once the editor is gone.
    grid.m_afterEditPending = true;
}

void FlexGridEditing::destroyEditor(FlexGrid& grid, QWidget* editor)
{
    if (editor != grid.m_editor)
        return;
    // Cleared before AfterEdit so that a handler can open a new edit through EditCell.
    grid.m_editor = nullptr;
    // Copied first, because a new edit opened by a handler would overwrite them.
    const int row = grid.m_editRow, col = grid.m_editCol;
    if (grid.m_afterEditPending) {
        grid.m_afterEditPending = false;
        emit grid.AfterEdit(row, col);
    }
}

bool FlexGridEditing::refuseLeave(FlexGrid& grid, QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(watched);
    // Events that arrive while ValidateEdit runs pass through, such as focus going to a message
    // box.
    if (!editor || editor != grid.m_editor || grid.m_validating)
        return false;
    bool leaving = false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        leaving = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const QWidget* now = QApplication::focusWidget();
        // Focus that goes to a popup, goes to another window, or stays inside the editor does not
        // end the edit.
        leaving = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason
                  && !(now && (now == editor || editor->isAncestorOf(now)));
    }
    if (!leaving || validate(grid))
        return false;
    // A lost focus cannot be undone by swallowing the event, so focus is given back on the next
    // turn of the event loop; QPointer skips this if the editor has been deleted by then.
    if (event->type() == QEvent::FocusOut) {
        QPointer<QWidget> keep(editor);
        QTimer::singleShot(0, editor, [keep] {
            if (keep)
                keep->setFocus();
        });
    }
    return true;
}
