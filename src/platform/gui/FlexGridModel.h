#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QVector>

// A grid's cells: every text, row by row, and the few cells with a colour or an alignment of their
// own. A table built apart from its grid holds its cells in this form, so the grid takes them in one
// step (the containers are shared, not copied).
struct FlexGridCells
{
    int Rows = 0;
    int Cols = 0;
    // Row by row; empty while every cell is.
    QVector<QString> Texts;
    // 0x00BBGGRR, never 0.
    QHash<qint64, qint32> BackColors;
    // Never empty.
    QHash<qint64, Qt::Alignment> Alignments;

    // Column numbers stay below 32768, so a key does not depend on the column count.
    static qint64 Key(int row, int col) { return (qint64(row) << 16) | col; }
    static int RowOf(qint64 key) { return int(key >> 16); }
    static int ColOf(qint64 key) { return int(key & 0xFFFF); }
    qsizetype Index(int row, int col) const { return qsizetype(row) * Cols + col; }

    QString Text(int row, int col) const { return Texts.isEmpty() ? QString() : Texts[Index(row, col)]; }
    void setText(int row, int col, const QString& text);

    // Rows and columns beyond the new size go with their colours and alignments; new cells are empty.
    void Resize(int rows, int cols);
    // Every text, colour and alignment; the size stays.
    void Empty();
};

// The item model behind a FlexGrid. Cells are shown, and edited only where the grid turned its edit
// mode on.
class FlexGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    const FlexGridCells& Cells() const { return m_cells; }
    // Takes a whole table: the view keeps the sizes and hidden states of the rows and columns that
    // stay, as when the count changes.
    void setCells(FlexGridCells cells);
    void setRowCount(int rows);
    void setColumnCount(int cols);

    void setText(int row, int col, const QString& text);
    void setBackColor(int row, int col, qint32 color);
    void setAlignment(int row, int col, Qt::Alignment alignment);
    void clearCells();
    void setEditable(bool editable) { m_editable = editable; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_cells.Rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_cells.Cols; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void resize(int rows, int cols);
    void cellChanged(int row, int col);

    FlexGridCells m_cells;
    bool m_editable = false;
};
