#pragma once

#include <QMap>
#include <QSet>
#include <QTableView>

#include "platform/gui/FlexGridModel.h"

// The grid every table and property sheet of the program uses: a table whose cells, fixed
// ones included, are addressed by row and column from 0, with widths in twips. The cells live in
// the grid's own model, so a table of any size is shown without an object per cell.
class FlexGrid : public QTableView
{
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    int Rows() const { return m_model->Cells().Rows; }
    void setRows(int rows);
    int Cols() const { return m_model->Cells().Cols; }
    void setCols(int cols);

    // Width of a column in twips. A column outside the grid throws VbError 9.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    bool ColHidden(int col) const;
    void setColHidden(int col, bool hidden);
    // The width in twips a cell needs to show `text` on one line in full, its margins included.
    int TextWidthInCell(const QString& text) const;

    // Cells; a cell outside the grid throws VbError 9.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Background colour of one cell as a colour number (0x00BBGGRR); 0 is the grid's own.
    qint32 CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, qint32 color);
    Qt::Alignment CellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    // Empties every cell: texts, colours and alignments.
    void Clear();

    // The whole grid in one step: its size, texts, colours and alignments (a built table shown at once).
    // Column widths, hidden rows and columns and merged rows stay as with setRows and setCols.
    const FlexGridCells& Cells() const { return m_model->Cells(); }
    void setCells(FlexGridCells cells);

    // In a merged row, neighbouring cells with the same text are shown as one cell.
    bool MergeRow(int row) const { return m_mergeRows.contains(row); }
    void setMergeRow(int row, bool merged);
    // No merged row.
    void clearMergeRows();

private:
    void checkCol(int col) const;
    void checkCell(int row, int col) const;
    void refreshMerges();

    FlexGridModel* m_model;
    QSet<int> m_mergeRows;

    // ---- Fixed cells, hidden rows and alignment of columns and cell ranges ----
public:
    // The first rows and columns are drawn as header cells (one of each unless set otherwise).
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);
    bool IsFixedCell(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }

    // A row outside the grid throws VbError 9.
    bool RowHidden(int row) const;
    void setRowHidden(int row, bool hidden);

    // Alignment of a column; -1 sets every column. An empty alignment gives the column back the
    // grid's own (left, centred vertically).
    Qt::Alignment ColAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);
    // Gives every cell of the rectangle its own alignment, which wins over its column's.
    void setCellAlignment(int row1, int col1, int row2, int col2, Qt::Alignment alignment);
    // The alignment a cell's text is drawn with: its own, else its column's, else the grid's.
    Qt::Alignment ShownAlignment(int row, int col) const;

    static constexpr Qt::Alignment DefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

    // The first scrolling row shown, right below the fixed rows, and the last row shown whole or in
    // part. A top row past the scrolling range scrolls as far as the grid goes.
    int TopRow() const;
    void setTopRow(int row);
    int BottomRow() const;

private:
    void checkRow(int row) const;

    // ---- Fixed rows and columns that stay in place while the other cells scroll ----
public:
    // Where a cell is drawn: a fixed cell at its place in the fixed band.
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    // A fixed cell is in sight in its band; a scrolling cell is brought out from under the bands.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private:
    // Pixels the fixed rows take at the top of the cells' area and the fixed columns at the left.
    int fixedBandHeight() const;
    int fixedBandWidth() const;
    QRegion fixedBands() const;
    // Where the cell shown at a point lies when the fixed bands scroll with the other cells.
    QPoint scrolledPoint(QPoint point) const;
    // The row and column shown at a position of the cells' area, fixed bands included.
    int shownRowAt(int y) const;
    int shownColumnAt(int x) const;
    void paintPass(const QRegion& region, bool frozenRows, bool frozenCols);
    // Scrolls so that the shown row or column starts right after the fixed band of its direction.
    void scrollBelowFixed(Qt::Orientation orientation, int section);

    int m_fixedRows = 1;
    int m_fixedCols = 1;
    QMap<int, Qt::Alignment> m_colAlignment;

    // ---- Current row (only grids that turn it on) ----
public:
    // While on, a press of any button makes the row under the pointer current (none where no row
    // lies) before MouseDown is raised, and that row is the one row shown selected; the keys move
    // it, and a change of the row count or a cleared cursor leaves no row current.
    bool TracksCurrentRow() const { return m_tracksCurrentRow; }
    void setTracksCurrentRow(bool on);
    // -1: no row is current.
    int CurrentRow() const { return m_currentRow; }
    void setCurrentRow(int row);

private:
    bool m_tracksCurrentRow = false;
    int m_currentRow = -1;

    // ---- Mouse position and pointer ----
public:
    // The row and column under the mouse pointer at the last mouse event over the cells (fixed cells
    // included); -1 where no cell lies.
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }
    // The pointer over the cells: 0 default, 11 wait, 99 the picture MouseIcon; other codes are the
    // usual pointer shapes.
    qint16 MousePointer() const { return m_mousePointer; }
    void setMousePointer(qint16 pointer);
    QPixmap MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap& icon);

signals:
    // A button pressed and a move over the cells, raised after MouseRow and MouseCol have followed the
    // pointer and before the grid acts. Button: 1 left, 2 right, 4 middle (for a move: those held);
    // Shift: 1 Shift, 2 Ctrl, 4 Alt; X, Y in twips from the cells' top left.
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);

private:
    class MouseWatch;
    friend class MouseWatch;
    // The filter on the cells' area that keeps the mouse members; a child of the grid.
    static QObject* watchMouse(FlexGrid* grid);
    void applyMousePointer();

    int m_mouseRow = -1;
    int m_mouseCol = -1;
    qint16 m_mousePointer = 0;
    QPixmap m_mouseIcon;
    QObject* m_mouseWatch = watchMouse(this);

    // ---- Edit mode: cells edited in place, for the grid that turns it on ----
public:
    // Off unless the grid turns it on: then a scrolling cell may be edited (a key typed, F2 or a double
    // click), in a text box or, while ComboList holds "item|item", in a drop-down list of those items.
    bool Editable() const { return m_editable; }
    void setEditable(bool editable);
    // The current cell.
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);
    QString ComboList() const { return m_comboList; }
    void setComboList(const QString& list) { m_comboList = list; }
    // The open editor's text; empty while no editor is open.
    QString EditText() const;
    void setEditText(const QString& text);
    bool Editing() const { return m_editor != nullptr; }
    // Opens the editor on the current cell (BeforeEdit may refuse it); false when none opened.
    bool EditCell();
    // Ends the open edit as leaving the cell does: false when ValidateEdit refused it (the editor stays
    // open); true, with EditText stored in the cell, otherwise and when no editor was open.
    bool CommitEdit();

signals:
    // Raised before an editor opens on a cell; Cancel refuses the edit.
    void BeforeEdit(int Row, int Col, bool& Cancel);
    // Raised when the operator ends an edit, while the cell still holds its previous text and EditText
    // the new one; Cancel keeps the editor open. Otherwise EditText, as the handler left it, is stored.
    void ValidateEdit(int Row, int Col, bool& Cancel);
    // Raised after the edited text was stored.
    void AfterEdit(int Row, int Col);
    // Raised for each character typed into the text editor (KeyAscii its code, 8 for Backspace):
    // 0 drops the key, another code types that character instead.
    void KeyPressEdit(int Row, int Col, qint16& KeyAscii);
    // Raised whenever the open editor's text changes.
    void ChangeEdit();
    // Raised when the current cell moves.
    void RowColChange();

private:
    friend class FlexGridEditing;
    bool m_editable = false;
    bool m_validating = false;
    bool m_validated = false;        // the open edit passed ValidateEdit since it was last changed
    bool m_afterEditPending = false;
    bool m_editorFilled = false;
    QString m_comboList;
    QWidget* m_editor = nullptr;
    int m_editRow = -1;
    int m_editCol = -1;
};
