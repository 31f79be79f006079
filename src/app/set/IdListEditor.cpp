/*
 * Runs one ID list of the detail dialog in a FlexGrid, with the entry number in fixed column 0 and
 * the ID edited in column 1. Fill loads the work copy's 128 entries. Editing and import paint each
 * ID cell, and IsValid and ImproperDataText read that colour back, so the cell colour is the only
 * record of validity. SaveTo writes only entries that differ from the work copy. Export writes
 * numbered lines to a file; import fills the rows from one and raises the work copy's change
 * flags. A leading-space label, shared with the other list, follows cell moves, typing and focus
 * changes.
 */
#include "app/set/IdListEditor.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "common/AnsiTextFile.h"
#include "common/ByteLines.h"
#include "common/ResourceTexts.h"
#include "common/clsToken.h"
#include "common/modHelpers.h"
#include "instrument/clsInstrument.h"
#include "platform/CodePage.h"
#include "platform/DialogService.h"
#include "platform/VbError.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/ScreenTwips.h"

namespace {

// The same 128 entries that the work copy's station and user lists hold.
constexpr int kEntries = 128;
constexpr int kIdLimit = 16;
constexpr int kNumberWidth = 400;  // twips
// FirstInvalidRow compares cell colours against kInvalidColor, so a cell counts as invalid exactly
// when it was painted with it.
constexpr qint32 kValidColor = 0xFFFFFF;
constexpr qint32 kInvalidColor = 255;
const QString kListFilter = QStringLiteral("All files (*.*)|*.*|Comma separated (*.csv)|*.csv|");

// Typed letters become capitals, so a lower-case one anywhere came from a file or a paste; the
// instrument shows only capitals.
bool IsValidId(const QString& text)
{
    // Length is tested first, then IsValidText, then any a to z letter refuses the ID.
    if (text.size() > kIdLimit || !IsValidText(text, true, true))
        return false;
    for (QChar c : text)
        if (c >= u'a' && c <= u'z')
            return false;
    return true;
}

int LeadingSpaces(const QString& text)
{
    int n = 0;
    // Counts only ' ' characters at the start: "  AB" gives 2 and the label "(Left space 2)".
    while (n < text.size() && text.at(n) == u' ')
        ++n;
    return n;
}

QString LeftSpaceText(const QString& text)
{
    return QStringLiteral("(Left space %1)").arg(LeadingSpaces(text));
}

}  // namespace

IdListEditor::IdListEditor(Kind kind, QWidget* parent, QLabel* spaceCount, FileChoice& files)
    : QObject(parent), m_kind(kind), m_spaceCount(spaceCount), m_files(files)
{
    const bool station = kind == Kind::Station;
    grid = new FlexGrid(parent);
    grid->setObjectName(station ? QStringLiteral("vfgStation") : QStringLiteral("vfgUser"));
    caption = new QLabel(parent);
    caption->setObjectName(station ? QStringLiteral("LblStation") : QStringLiteral("lblUser"));
    exportButton = new QPushButton(parent);
    exportButton->setObjectName(station ? QStringLiteral("cmdStationExport") : QStringLiteral("cmdUserExport"));
    importButton = new QPushButton(parent);
    importButton->setObjectName(station ? QStringLiteral("cmdStationImport") : QStringLiteral("cmdUserImport"));

    // focusChanged is application-wide, so every editor sees every focus move and FocusChanged
    // filters them.
    connect(grid, &FlexGrid::KeyPressEdit, this, &IdListEditor::KeyPressEdit);
    connect(grid, &FlexGrid::AfterEdit, this, &IdListEditor::AfterEdit);
    connect(grid, &FlexGrid::ChangeEdit, this, &IdListEditor::ChangeEdit);
    connect(grid, &FlexGrid::RowColChange, this, &IdListEditor::ShowLeftSpace);
    connect(qApp, &QApplication::focusChanged, this, &IdListEditor::FocusChanged);
    connect(exportButton, &QPushButton::clicked, this, &IdListEditor::ExportList);
    connect(importButton, &QPushButton::clicked, this, &IdListEditor::ImportList);
}

int IdListEditor::ListTextId() const
{
    return m_kind == Kind::Station ? 8038 : 8045;
}

void IdListEditor::SetCaptions()
{
    caption->setText(GetResString(qint16(ListTextId())));
    exportButton->setText(GetResString(8039));
    importButton->setText(GetResString(8040));
}

QString IdListEditor::Entry(const clsInstrument& work, int i) const
{
    return m_kind == Kind::Station ? work.StationList(qint16(i)) : work.UserList(qint16(i));
}

void IdListEditor::Fill(clsInstrument& work)
{
    m_work = &work;
    grid->Clear();
    grid->setFixedRows(0);
    grid->setFixedCols(1);
    grid->setCols(2);
    grid->setRows(kEntries);
    grid->setColWidth(0, kNumberWidth);
    // Column 1 gets the grid's width in twips minus the number column, clamped at 0 on a grid
    // narrower than 400 twips.
    grid->setColWidth(1, qMax(0, int(ScreenTwips::FromPixelsX(grid->width(), grid)) - kNumberWidth));
    for (int i = 0; i < kEntries; ++i) {
        // Entries show 1-based numbers. Messages and exported lines use the same numbering.
        grid->setTextMatrix(i, 0, QString::number(i + 1));
        grid->setTextMatrix(i, 1, Entry(work, i));
    }
    grid->setEditable(true);
    grid->setRow(0);
    grid->setCol(1);
    // An empty text gives "(Left space 0)".
    m_spaceCount->setText(LeftSpaceText(QString()));
}

int IdListEditor::FirstInvalidRow() const
{
    // The Cols test keeps a grid without an ID column, as before Fill, from reading column 1.
    for (int r = 0; r < grid->Rows(); ++r)
        if (grid->Cols() > 1 && grid->CellBackColor(r, 1) == kInvalidColor)
            return r;
    return -1;
}

bool IdListEditor::IsValid() const
{
    return FirstInvalidRow() < 0;
}

QString IdListEditor::ImproperDataText() const
{
    // Improper data found  ( Station List ) / ( User List )
    QString text = GetResString(8056, GetResString(qint16(ListTextId())));
    const int row = FirstInvalidRow();
    // Shows the 1-based number of the first invalid entry and its text.
    if (row >= 0)  // No. ~1: "~2"
        text += QStringLiteral("\n") + GetResString(20140, QString::number(row + 1), grid->TextMatrix(row, 1));
    return text;
}

void IdListEditor::SaveTo(clsInstrument& work) const
{
    const bool station = m_kind == Kind::Station;
    // qMin keeps the loop inside a grid with fewer than 128 rows.
    for (int i = 0; i < qMin(kEntries, grid->Rows()); ++i) {
        const QString text = grid->TextMatrix(i, 1);
        // Unchanged entries skip the setter, so their change flags stay as they were.
        if (text == Entry(work, i))
            continue;
        if (station)
            work.setStationList(qint16(i), text);
        else
            work.setUserList(qint16(i), text);
    }
}

void IdListEditor::KeyPressEdit(int, int, qint16& KeyAscii)
{
    // Over the limit nothing but Backspace is typed, not even over a selection.
    if (!FilterKeyAscii(KeyAscii, false, false) || (KeyAscii != 8 && grid->EditText().size() >= kIdLimit)) {
        KeyAscii = 0;
        QApplication::beep();
    }
}

void IdListEditor::AfterEdit(int Row, int Col)
{
    // Only the ID column is validated and painted.
    if (Col == 1)
        ColourRow(Row);
}

void IdListEditor::ColourRow(int row)
{
    grid->setCellBackColor(row, 1, IsValidId(grid->TextMatrix(row, 1)) ? kValidColor : kInvalidColor);
}

void IdListEditor::ChangeEdit()
{
    // Uses the editor's live text, so the count follows each keystroke before the edit is
    // committed.
    m_spaceCount->setText(grid->Col() == 1 ? LeftSpaceText(grid->EditText()) : QString());
}

void IdListEditor::ShowLeftSpace()
{
    // Row 0 or above guards against a grid without a current row.
    const bool idCell = grid->Col() == 1 && grid->Row() >= 0;
    m_spaceCount->setText(idCell ? LeftSpaceText(grid->TextMatrix(grid->Row(), 1)) : QString());
}

bool IdListEditor::HoldsFocus(const QWidget* w) const
{
    return w && (w == grid || grid->isAncestorOf(w));
}

// The cell editor is part of the grid: moving into it or back is no change of focus. The label is
// shared: when the focus goes to the other list's grid, that grid's editor writes it.
void IdListEditor::FocusChanged(QWidget* old, QWidget* now)
{
    // Moves that stay inside the grid, such as into its cell editor, or that stay outside change
    // nothing.
    if (HoldsFocus(old) == HoldsFocus(now))
        return;
    if (HoldsFocus(now)) {
        ShowLeftSpace();
        return;
    }
    // When focus moves straight into a sibling grid sharing this label, that sibling has written
    // or will write it, so clearing here could wipe its text.
    if (parent())
        for (const IdListEditor* other : parent()->findChildren<IdListEditor*>(Qt::FindDirectChildrenOnly))
            if (other != this && other->m_spaceCount == m_spaceCount && other->HoldsFocus(now))
                return;
    m_spaceCount->clear();
}

void IdListEditor::ReportFailure(const QString& what, const QString& path, const QString& reason) const
{
    Dialogs().MsgBox(QStringLiteral("%1 \"%2\": %3").arg(what, path, reason), Vb::vbOKOnly | Vb::vbCritical,
                     GetResString(5001));
}

void IdListEditor::ExportList()
{
    // A list with a red cell is not exported. The message names its first bad entry.
    if (!IsValid()) {
        Dialogs().MsgBox(ImproperDataText(), Vb::vbOKOnly | Vb::vbCritical, GetResString(5001));
        return;
    }
    // Export and import use the same separator, so an exported file reads back.
    const QString sep = ListSeparator();
    m_files.Filter = kListFilter;
    m_files.FilterIndex = 2;
    m_files.OverwritePrompt = true;
    m_files.PathMustExist = true;
    // The shared FileChoice keeps the flags set here for the next list command.
    m_files.FileName = m_kind == Kind::Station ? QStringLiteral("Station.csv") : QStringLiteral("User.csv");
    const QString path = Dialogs().GetSaveFileName(m_files);
    if (path.isEmpty())
        return;
    // The file is replaced only once it is whole: a failed export leaves the old one as it was.
    const QString failure = WriteAnsiTextFile(path, [&](const AnsiLineSink& line) {
        for (int r = 0; r < kEntries; ++r)
            line(QString::number(r + 1) + sep + grid->TextMatrix(r, 1));
    });
    if (!failure.isEmpty()) {
        ReportFailure(QStringLiteral("The list could not be written to"), path, failure);
        return;
    }
    Dialogs().MsgBox(QStringLiteral("Export Complete"), Vb::vbOKOnly);
}

void IdListEditor::ImportList()
{
    // Fields split on the list separator or on a tab.
    const QString sep = ListSeparator();
    clsToken fields;
    fields.AddDelimiters(sep);
    fields.AddDelimiters(QStringLiteral("\t"));
    m_files.Filter = kListFilter;
    m_files.FilterIndex = 2;
    m_files.FileMustExist = true;
    const QString path = Dialogs().GetOpenFileName(m_files);
    if (path.isEmpty())
        return;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFailure(QStringLiteral("The list could not be read from"), path, file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    // A failed read after a good open is reported, and the grid is not touched.
    if (file.error() != QFileDevice::NoError) {
        ReportFailure(QStringLiteral("The list could not be read from"), path, file.errorString());
        return;
    }
    file.close();

    const bool station = m_kind == Kind::Station;
    // Lines beyond the grid's rows are ignored. Rows beyond the file's lines keep their text.
    const QList<QByteArray> lines = ByteLines(bytes);
    int r = 0;
    QString failure;
    for (; r < grid->Rows() && r < lines.size(); ++r) {
        try {
            fields.setSource(CodePage::AnsiToText(lines.at(r)));
        } catch (const VbError& e) {  // more fields than the tokenizer holds
            failure = QStringLiteral("line %1: %2").arg(r + 1).arg(e.Description());
            break;
        }
        // The first field is the entry's number, whatever it says; the rest is the ID.
        QString id;
        // Fields after the first are rejoined with the separator: "3,AB,C" gives "AB,C". A line
        // with one field gives an empty ID, and a tab between fields becomes the separator.
        for (int i = 1; i < fields.TokenCount(); ++i)
            id += (i > 1 ? sep : QString()) + fields.Tokens(i);
        grid->setTextMatrix(r, 1, id);
        // Flags are raised for every imported row, even one whose text is unchanged. Before Fill
        // there is no work copy and no flag is set.
        if (m_work) {
            if (station)
                m_work->setChange_StationList(qint16(r), true);
            else
                m_work->setChange_UserList(qint16(r), true);
        }
    }
    if (!failure.isEmpty()) {
        // Only the rows written before the failure are re-validated.
        for (int row = 0; row < r; ++row)
            ColourRow(row);
        ReportFailure(QStringLiteral("The list could not be read from"), path, failure);
        return;
    }
    // Every row is re-validated, including rows the file did not reach.
    for (int row = 0; row < grid->Rows(); ++row)
        ColourRow(row);
    grid->resizeColumnToContents(1);
    grid->setColWidth(1, qMax(0, grid->ColWidth(1) - 100));
}
