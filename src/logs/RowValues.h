#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

class Recordset;

// The current row of a record set read column by column, each with the caller's default where the
// column is Null or missing (or there is no current row).
class RowValues
{
public:
    explicit RowValues(const Recordset& rs) : m_rs(&rs) {}

    // The column's value; an invalid QVariant when it is Null, missing or there is no row.
    QVariant value(const QString& column) const;
    QString text(const QString& column, const QString& def) const;
    float single(const QString& column, float def = -10000) const;
    // Whole numbers round half to even.
    qint32 integer(const QString& column, qint32 def) const;
    qint16 integer16(const QString& column, qint16 def) const { return qint16(integer(column, def)); }
    QDateTime date(const QString& column, const QDateTime& def) const;
    bool boolean(const QString& column, bool def) const;

private:
    const Recordset* m_rs;
};
