#include "logs/LogStore.h"

#include <QRegularExpression>
#include <QStringList>
#include <limits>

#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbError.h"

namespace LogStore {

namespace {

void requireIdentifier(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw VbError(VbError::InvalidProcedureCall);
}

} // namespace

qint32 NextSeqNo(Database& db, const QString& table)
{
    requireIdentifier(table);
    Recordset rs = db.OpenRecordset(QStringLiteral("Select Max(SeqNo) As MaxSeq From %1;").arg(table));
    const QVariant max = rs.Fields(QStringLiteral("MaxSeq"));
    if (max.isNull() || !max.isValid())
        return 1;
    const qint64 next = max.toLongLong() + 1;
    if (next > std::numeric_limits<qint32>::max())
        throw VbError(VbError::Overflow);
    return qint32(next);
}

QString BlankIfEmpty(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

QString IdentityText(const QString& text, int width)
{
    return text.trimmed().isEmpty() ? QString(width, QLatin1Char(' ')) : text;
}

double StoredSingle(float v)
{
    return QString::number(double(v), 'g', 7).toDouble();
}

QString InsertStatement(const QString& table, const QStringList& columns)
{
    requireIdentifier(table);
    QStringList marks;
    for (const QString& c : columns) {
        requireIdentifier(c);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("Insert Into %1(%2) Values (%3);").arg(table, columns.join(','), marks.join(','));
}

void InsertRow(Database& db, const QString& table, const Columns& columns)
{
    QStringList names;
    QVariantList values;
    for (const auto& [name, value] : columns) {
        names << name;
        values << value;
    }
    db.Execute(InsertStatement(table, names), values);
}

} // namespace LogStore
