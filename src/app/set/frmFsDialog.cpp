/*
 * Edits detail settings in a three-column grid (caption, value, hidden choice list) beside the
 * station and user ID list editors, all over a work copy of the caller's instrument. Form_Load
 * sets the texts and minimum sizes. The first show then runs Form_Activate, which copies the
 * caller's settings into the work copy, clears its change flags and fills the grid and both lists.
 * Grid edits pass BeforeEdit, KeyPressEdit and ValidateEdit in turn, and AfterEdit marks the row
 * in m_edited. OK ends any open edits, checks the lists, writes the grid and lists into the work
 * copy and copies back to the caller with changedOnly set.
 */
#include "app/set/frmFsDialog.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/set/AlarmRowWidgets.h"
#include "app/set/DetailSettingRows.h"
#include "app/set/DetailSettingsCopy.h"
#include "app/set/IdListEditor.h"
#include "app/set/SetPageColors.h"
#include "common/ResourceTexts.h"
#include "common/gui/ProgramFont.h"
#include "common/modHelpers.h"
#include "instrument/clsInstrument.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/ScreenTwips.h"

namespace Rows = DetailSettingRows;

namespace {

constexpr int kValueCol = 1;
constexpr int kListCol = 2;  // the row's choices, never shown
// Kind codes SetGridRow takes: a number row shows its value as digits, and a choice row shows the
// list entry its value indexes.
constexpr int kNumberKind = 0;
constexpr int kChoiceKind = 2;
// The key code of backspace, which KeyPressEdit lets through without checking the text.
constexpr qint16 kBackspace = 8;
// The minimum width of each ID list grid, in twips.
constexpr int kIdGridTwips = 3200;

// The text editor open on a cell of the grid, if any: the view hides an editor it lets go.
QLineEdit* openTextEditor(const FlexGrid& grid)
{
    // Only the viewport's direct children are searched, and the first one not hidden counts as the
    // open editor.
    for (QLineEdit* e : grid.viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (!e->isHidden())
            return e;
    return nullptr;
}

// The editor's text with the typed character in place of its selection.
QString textAfterKey(const FlexGrid& grid, QChar typed)
{
    const QLineEdit* e = openTextEditor(grid);
    if (!e)
        return grid.EditText() + typed;
    const QString text = e->text();
    // The typed character replaces the selection or goes in at the cursor: with text "123", the
    // cursor at 1 and "9" typed, the result is "1923"; with "23" selected, it is "19".
    const int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    const int length = e->hasSelectedText() ? int(e->selectedText().size()) : 0;
    return text.left(start) + typed + text.mid(start + length);
}

bool numberIn(const QString& text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // All four conditions must hold and both bounds are inclusive: numberIn("365", 1, 365) is
    // true, while numberIn("366", 1, 365) and numberIn("", 1, 365) are false.
    return !text.isEmpty() && IsDigits(text) && ok && value >= low && value <= high;
}

}  // namespace

frmFsDialog::frmFsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFsDialog"));
    setModal(true);
    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    vfgDatas = new FlexGrid(this);
    vfgDatas->setObjectName(QStringLiteral("vfgDatas"));
    // The grid's resize events come to eventFilter, which refits the columns.
    vfgDatas->installEventFilter(this);
    top->addWidget(vfgDatas, 1);

    lblSpaceCount = new QLabel(this);
    lblSpaceCount->setObjectName(QStringLiteral("lblSpaceCount"));
    // Both list editors share the free-space label and the file choice.
    Station = new IdListEditor(IdListEditor::Kind::Station, this, lblSpaceCount, m_listFiles);
    User = new IdListEditor(IdListEditor::Kind::User, this, lblSpaceCount, m_listFiles);
    auto* lists = new QGridLayout;
    int col = 0;
    for (IdListEditor* list : {Station, User}) {
        list->grid->setMinimumWidth(ScreenTwips::ToPixelsX(kIdGridTwips, this));
        lists->addWidget(list->caption, 0, col);
        lists->addWidget(list->grid, 1, col);
        lists->addWidget(list->exportButton, 2, col);
        lists->addWidget(list->importButton, 3, col);
        ++col;
    }
    lists->addWidget(lblSpaceCount, 4, 0, 1, 2);
    top->addLayout(lists);
    main->addLayout(top, 1);
    MakeOkCancelRow(main, this, cmdOK, cmdCancel);

    FlexGrid* g = vfgDatas;
    connect(g, &FlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { vfgDatas_BeforeEdit(r, c, cancel); });
    connect(g, &FlexGrid::KeyPressEdit, this,
            [this](int r, int c, qint16& key) { vfgDatas_KeyPressEdit(r, c, key); });
    connect(g, &FlexGrid::ValidateEdit, this,
            [this](int r, int c, bool& cancel) { vfgDatas_ValidateEdit(r, c, cancel); });
    // The bound check keeps rows beyond the 24 entries of m_edited from being written;
    // SaveSettingsGrid reads these marks.
    connect(g, &FlexGrid::AfterEdit, this, [this](int r, int) {
        if (r >= 0 && r < int(m_edited.size()))
            m_edited[size_t(r)] = true;
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmFsDialog::~frmFsDialog() = default;

clsInstrument& frmFsDialog::WorkCopy()
{
    // The work copy is made on first use when the dialog has none yet, and the dialog owns it.
    if (!m_work)
        m_work = std::make_unique<clsInstrument>();
    return *m_work;
}

void frmFsDialog::Form_Load()
{
    ApplyProgramFont(this);
    setWindowTitle(GetResString(8025));  // QV-4820 Detail Settings
    cmdOK->setText(GetResString(7010));
    cmdCancel->setText(GetResString(7011));
    Station->SetCaptions();
    User->SetCaptions();
    lblSpaceCount->setText(QStringLiteral("(Left space 0)"));
    // Wide enough that the captions take 60 % of the grid and the longest choice the rest.
    const QFontMetrics fm(vfgDatas->font());
    // The value column starts wide enough for five digits, so number rows fit even when no choice
    // is wider.
    int caption = 0, value = fm.horizontalAdvance(QStringLiteral("00000"));
    for (int row = 1; row < Rows::kRows; ++row) {
        if (Rows::At(row).caption)
            caption = qMax(caption, fm.horizontalAdvance(GetResString(Rows::At(row).caption)));
        for (const QString& choice : Rows::Choices(row))
            value = qMax(value, fm.horizontalAdvance(choice));
    }
    const int cellPadding = 12 + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int frame = 2 * vfgDatas->frameWidth();
    // For example, captions 120 px wide with a padding of 28 give (120 + 28) / 0.6 = 246, and a
    // longest value of 80 px gives (80 + 56) / 0.4 = 340; the larger, 340, plus the frame becomes
    // the minimum.
    vfgDatas->setMinimumWidth(qMax(int((caption + cellPadding) / 0.6), int((value + 2 * cellPadding) / 0.4)) + frame);
    vfgDatas->setMinimumHeight(Rows::kRows * vfgDatas->verticalHeader()->defaultSectionSize() + frame);
    // Cleared so that the next activation takes a fresh work copy and refills the grids.
    m_filled = false;
}

void frmFsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Every show calls it, and m_filled lets only the first show after Form_Load fill the grids.
    Form_Activate();
}

void frmFsDialog::Form_Activate()
{
    if (m_filled)
        return;
    m_filled = true;
    clsInstrument& work = WorkCopy();
    // Without a caller's instrument, the work copy keeps what it already holds.
    if (m_inst)
        CopySettings(work, *m_inst, false);
    work.ClearChangeFlags();
    // The flow level's flag is one ClearChangeFlags keeps; cleared too, so every flag set in the work
    // copy from now on is a change made here and OK copies nothing back that was not changed.
    work.setChange_FlowLevel(false);
    FillSettingsGrid();
    Station->Fill(work);
    User->Fill(work);
}

void frmFsDialog::FillSettingsGrid()
{
    FlexGrid& g = *vfgDatas;
    g.Clear();
    g.setCols(3);
    g.setRows(Rows::kRows);
    const clsInstrument& work = WorkCopy();
    // Row 0 is left unfilled, and rows of kind None stay blank.
    for (int row = 1; row < Rows::kRows; ++row) {
        const Rows::Row r = Rows::At(row);
        if (r.kind == Rows::Kind::None)
            continue;
        // Number rows and ReadOnly rows both show their value as plain digits.
        const int kind = r.kind == Rows::Kind::Choice ? kChoiceKind : kNumberKind;
        SetGridRow(row, GetResString(r.caption), Rows::Value(work, row), kind, Rows::ChoiceList(row));
    }
    // BeforeEdit reads this fixed colour on the flow row's value cell and refuses to edit it.
    g.setCellBackColor(Rows::kFlowRow, kValueCol, SetPageColors::FixedCell);
    fitColumns();
    g.setEditable(true);
    // No row counts as edited right after a fill.
    m_edited.fill(false);
    g.viewport()->update();
}

void frmFsDialog::SetGridRow(int row, const QString& caption, qint32 value, int kind, const QString& list)
{
    FlexGrid& g = *vfgDatas;
    // Rows outside the grid are ignored.
    if (row < 1 || row > g.Rows() - 1)
        return;
    g.setRow(row);
    g.setTextMatrix(row, 0, caption);
    g.setComboList(QString());
    if (kind == kNumberKind) {
        g.setTextMatrix(row, kValueCol, QString::number(value));
    } else if (kind == kChoiceKind) {
        g.setTextMatrix(row, kListCol, list);
        // SkipEmptyParts drops empty entries before indexing: with the list "OFF||ON", a value of
        // 1 shows "ON", and a value of 2 or below 0 leaves the cell empty.
        const QStringList choices = list.split(u'|', Qt::SkipEmptyParts);
        g.setTextMatrix(row, kValueCol, value >= 0 && value < choices.size() ? choices.at(value) : QString());
    }
}

void frmFsDialog::fitColumns()
{
    FlexGrid& g = *vfgDatas;
    if (g.Cols() < 3)
        return;
    // The columns share the viewport's width in twips: 5000 twips give 3000 to the captions and
    // 2000 to the values, and the hidden list column gets 0.
    const double twips = ScreenTwips::FromPixelsX(g.viewport()->width(), &g);
    const int captions = int(twips * 0.6);
    g.setColWidth(0, captions);
    g.setColWidth(kValueCol, qMax(0, int(twips) - captions));
    g.setColWidth(kListCol, 0);
}

bool frmFsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The columns are not refitted before the first fill.
    if (watched == vfgDatas && event->type() == QEvent::Resize && m_filled)
        fitColumns();
    return QDialog::eventFilter(watched, event);
}

qint16 frmFsDialog::GetCellCode(int row) const
{
    // Rows outside the grid give -1.
    if (row < 1 || row >= vfgDatas->Rows())
        return -1;
    return Rows::CellCode(row, vfgDatas->TextMatrix(row, kValueCol));
}

bool frmFsDialog::IsRowTextAllowed(int row, const QString& text)
{
    return row == Rows::kCalLimitRow || row == Rows::kBackLightRow ? IsDigits(text) : true;
}

void frmFsDialog::vfgDatas_BeforeEdit(int Row, int Col, bool& Cancel)
{
    FlexGrid& g = *vfgDatas;
    // The empty rows 19 and 20 hold nothing to edit.
    if (Row <= 0 || Col != kValueCol || g.CellBackColor(Row, Col) == SetPageColors::FixedCell
        || Rows::At(Row).kind == Rows::Kind::None) {
        Cancel = true;
        return;
    }
    // The row's hidden list becomes the combo list for this edit.
    g.setComboList(g.TextMatrix(Row, kListCol));
}

void frmFsDialog::vfgDatas_KeyPressEdit(int Row, int Col, qint16& KeyAscii)
{
    // The check runs on the text the key would leave, so a selection being replaced counts. A
    // refused key becomes 0, which the grid drops, and a beep sounds.
    if (Col == kValueCol && KeyAscii != kBackspace
        && !IsRowTextAllowed(Row, textAfterKey(*vfgDatas, QChar(char16_t(KeyAscii))))) {
        KeyAscii = 0;
        QApplication::beep();
        return;
    }
    // Letters go in as capitals: 'b' (98) becomes 'B' (66).
    if (KeyAscii >= 'a' && KeyAscii <= 'z')
        KeyAscii = qint16(KeyAscii - 'a' + 'A');
}

void frmFsDialog::vfgDatas_ValidateEdit(int Row, int Col, bool& Cancel)
{
    // A call made while a check is running returns without judging.
    if (m_validating)
        return;
    m_validating = true;
    const QString text = vfgDatas->EditText();
    if (Col == kValueCol) {
        // A blank value is refused in every row.
        if (text.trimmed().isEmpty()) {
            Cancel = true;
        } else if (Row == Rows::kCalLimitRow) {
            // For example, "0" or "400" is refused here, and "30" passes.
            Cancel = !numberIn(text, 1, 365);
            // Even the old number typed again goes back with OK.
            if (!Cancel)
                WorkCopy().setChange_CalLimit(true);
        } else if (Row == Rows::kBackLightRow) {
            // Here "60" passes and "61" is refused.
            Cancel = !numberIn(text, 0, 60);
        }
    }
    m_validating = false;
}

void frmFsDialog::SaveSettingsGrid()
{
    clsInstrument& work = WorkCopy();
    const FlexGrid& g = *vfgDatas;
    for (int row = 1; row < Rows::kRows; ++row) {
        const Rows::Row r = Rows::At(row);
        if (r.kind == Rows::Kind::Choice) {
            const qint16 stored = (work.*r.get)();
            // A code the row cannot show stays as it is unless the operator chose another.
            if (!m_edited[size_t(row)] && (stored < 0 || stored >= Rows::Choices(row).size()))
                continue;
            // The code of the cell text is written only when it differs from the stored one.
            const qint16 code = GetCellCode(row);
            if (code != stored)
                (work.*r.set)(code);
        } else if (r.kind == Rows::Kind::Number) {
            bool ok = false;
            const int value = g.TextMatrix(row, kValueCol).trimmed().toInt(&ok);
            // Text outside the qint16 range, such as "40000", parses but is left unwritten rather
            // than narrowed.
            if (ok && value >= -32768 && value <= 32767 && value != (work.*r.get)())
                (work.*r.set)(qint16(value));
        } else if (r.kind == Rows::Kind::ReadOnly) {
            bool ok = false;
            const qint32 value = g.TextMatrix(row, kValueCol).trimmed().toInt(&ok);
            // The read-only flow row still writes its value when the cell text differs from the
            // flow level.
            if (ok && value != work.FlowLevel())
                work.setFlowLevel(value);
        }
    }
    // The lists are saved after the grid rows.
    Station->SaveTo(work);
    User->SaveTo(work);
}

void frmFsDialog::CopySettings(clsInstrument& target, const clsInstrument& source, bool changedOnly)
{
    CopyDetailSettings(target, source, changedOnly);
}

bool frmFsDialog::listsValid()
{
    // Station is checked before User, and only the first invalid list's message is shown.
    for (const IdListEditor* list : {Station, User}) {
        if (!list->IsValid()) {
            Dialogs().MsgBox(list->ImproperDataText(), Vb::vbOKOnly | Vb::vbCritical, GetResString(5001));
            return false;
        }
    }
    return true;
}

void frmFsDialog::cmdOK_Click()
{
    // An edit still open is ended first; one its check refuses keeps the dialog open.
    for (FlexGrid* g : {vfgDatas, Station->grid, User->grid})
        if (!g->CommitEdit())
            return;
    // The lists are checked only after all three grids have taken their open edits.
    if (!listsValid())
        return;
    // Never shown, so nothing was taken from the caller or edited: nothing goes back.
    if (m_filled) {
        SaveSettingsGrid();
        if (m_inst)
            CopySettings(*m_inst, WorkCopy(), true);
    }
    accept();
}

void frmFsDialog::cmdCancel_Click()
{
    // Nothing reaches the caller; the work copy is left as it stands.
    reject();
}
