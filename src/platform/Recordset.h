#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rows of one query, read in full when the query runs, with a current-row cursor. Field values
// are QVariant: null (an invalid QVariant) for an empty column, QDateTime for a stored date text.
// Field names are matched without regard to case. A new record set stands on its first row.
class Recordset
{
public:
    Recordset() = default;
    // `values` row after row, FieldCount of them in each of the `rows` rows.
    Recordset(QStringList fieldNames, QVariantList values, int rows);

    // Number of rows (the whole result, at once).
    int RecordCount() const { return m_rowCount; }
    // The record set's EOF (a macro name in C): true when there is no current row, that is an empty
    // result or a move past the last row.
    bool Eof() const { return m_pos >= RecordCount(); }

    void MoveFirst();
    void MoveLast();
    void MoveNext();

    // The current row's value of a column; DbError::NoCurrentRecord without a current row,
    // DbError::ItemNotFound for a name the result does not have.
    QVariant Fields(const QString& name) const;
    QVariant Fields(int index) const;
    bool HasField(const QString& name) const { return fieldIndex(name) >= 0; }
    int FieldCount() const { return static_cast<int>(m_names.size()); }
    const QStringList& FieldNames() const { return m_names; }

    void Close();

private:
    int fieldIndex(const QString& name) const;
    // The current row's first value.
    const QVariant* currentRow() const;

    QStringList m_names;
    // One list for all rows, not a list per row: a table's result may hold 100,000 rows.
    QVariantList m_values;
    int m_rowCount = 0;
    int m_pos = 0;
};
