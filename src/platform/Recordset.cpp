#include "platform/Recordset.h"

#include "platform/DbError.h"

Recordset::Recordset(QStringList fieldNames, QList<QVariantList> rows)
    : m_names(std::move(fieldNames)), m_rows(std::move(rows))
{
}

void Recordset::MoveFirst()
{
    if (m_rows.isEmpty())
        throw DbError(DbError::NoCurrentRecord, {});
    m_pos = 0;
}

void Recordset::MoveLast()
{
    if (m_rows.isEmpty())
        throw DbError(DbError::NoCurrentRecord, {});
    m_pos = RecordCount() - 1;
}

void Recordset::MoveNext()
{
    if (Eof())
        throw DbError(DbError::NoCurrentRecord, {});
    ++m_pos;
}

int Recordset::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const QVariantList& Recordset::currentRow() const
{
    if (Eof())
        throw DbError(DbError::NoCurrentRecord, {});
    return m_rows[m_pos];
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
    if (index < 0 || index >= FieldCount())
        throw DbError(DbError::ItemNotFound, {});
    return currentRow()[index];
}

void Recordset::Close()
{
    m_names.clear();
    m_rows.clear();
    m_pos = 0;
}
