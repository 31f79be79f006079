/*
 * Keeps m_currentRow for grids that track a current row: turning tracking on switches to single
 * whole-row selection, follows the selection model's current row, and clears the row on any model
 * reset, row insert or row removal.
 */
#include <QItemSelectionModel>

#include "platform/gui/FlexGrid.h"

void FlexGrid::setTracksCurrentRow(bool on)
{
    if (on == m_tracksCurrentRow)
        return;
    m_tracksCurrentRow = on;
    if (!on) {
        m_currentRow = -1;
        return;
    }
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    auto forget = [this] { m_currentRow = -1; };
    connect(model(), &QAbstractItemModel::modelReset, this, forget);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, forget);
    connect(model(), &QAbstractItemModel::rowsInserted, this, forget);
    // The keys and a cleared cursor move it as well.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { m_currentRow = current.isValid() ? current.row() : -1; });
}

void FlexGrid::setCurrentRow(int row)
{
    // A row outside the grid means no current row; without tracking only the member changes.
    if (row < 0 || row >= Rows())
        row = -1;
    m_currentRow = row;
    if (!m_tracksCurrentRow)
        return;
    if (row < 0) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex first = model()->index(row, 0);
    // Selecting column 0 with Rows makes the whole row current and selected, and currentRowChanged
    // sets m_currentRow to the same row again.
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
