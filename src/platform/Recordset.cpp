/*
 * Holds a query's result as one flat value list read through a row cursor, where column i of row p
 * sits at p * FieldCount + i. Moves and field reads throw DbError when there is no current row or
 * no such column. Close empties everything, so the set then behaves as an empty result.
 */
#include "platform/Recordset.h"

#include "platform/DbError.h"

Recordset::Recordset(QStringList fieldNames, QVariantList values, int rows)
    : m_names(std::move(fieldNames)), m_values(std::move(values)), m_rowCount(rows)
{
}

void Recordset::MoveFirst()
{
    if (m_rowCount == 0)
        throw DbError(DbError::NoCurrentRecord, {});
    m_pos = 0;
}

void Recordset::MoveLast()
{
    if (m_rowCount == 0)
        throw DbError(DbError::NoCurrentRecord, {});
    m_pos = RecordCount() - 1;
}

void Recordset::MoveNext()
{
    if (Eof())
        throw DbError(DbError::NoCurrentRecord, {});
    // From the last row this leaves m_pos equal to RecordCount, which is Eof; a further MoveNext
    // then throws.
    ++m_pos;
}

int Recordset::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_names.size(); ++i) {
        // The first name matching without regard to case wins, so of two columns with the same
        // name only the first can be read by name.
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const QVariant* Recordset::currentRow() const
{
    if (Eof())
        throw DbError(DbError::NoCurrentRecord, {});
    // With 3 fields and m_pos 2 the row starts at value 6.
    return m_values.constData() + qsizetype(m_pos) * m_names.size();
}

QVariant Recordset::Fields(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError(DbError::ItemNotFound, {});
    return currentRow()[i];
}

QVariant Recordset::Fields(int index) const
{
    // The index is checked before currentRow, so a bad index on an empty set throws ItemNotFound,
    // not NoCurrentRecord.
    if (index < 0 || index >= FieldCount())
        throw DbError(DbError::ItemNotFound, {});
    return currentRow()[index];
}

void Recordset::Close()
{
    m_names.clear();
    m_values.clear();
    m_rowCount = 0;
    m_pos = 0;
}
