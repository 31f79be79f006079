/*
 * Reads the current row of a record set column by column. value() folds the end of the set, a
 * missing column and a Null into one invalid QVariant, and each typed reader returns the caller's
 * default on that.
 */
#include "logs/RowValues.h"

#include "common/RoundHalfEven.h"
#include "platform/Recordset.h"

QVariant RowValues::value(const QString& column) const
{
    if (m_rs->Eof() || !m_rs->HasField(column))
        return {};
    const QVariant v = m_rs->Fields(column);
    return v.isValid() && !v.isNull() ? v : QVariant();
}

QString RowValues::text(const QString& column, const QString& def) const
{
    const QVariant v = value(column);
    return v.isValid() ? v.toString() : def;
}

float RowValues::single(const QString& column, float def) const
{
    const QVariant v = value(column);
    return v.isValid() ? float(v.toDouble()) : def;
}

qint32 RowValues::integer(const QString& column, qint32 def) const
{
    const QVariant v = value(column);
    // Rounding is half to even: 2.5 gives 2 and 3.5 gives 4.
    return v.isValid() ? qint32(roundHalfEven(v.toDouble())) : def;
}

QDateTime RowValues::date(const QString& column, const QDateTime& def) const
{
    const QVariant v = value(column);
    return v.isValid() ? v.toDateTime() : def;
}

bool RowValues::boolean(const QString& column, bool def) const
{
    const QVariant v = value(column);
    return v.isValid() ? v.toDouble() != 0.0 : def;
}
