/*
 * Keeps a tree node's row filter as a list of terms and renders it three ways: bound SQL, the
 * matching values and a display text. Sql and Values walk the same list and add exactly one "?"
 * and one value per term, so their order agrees.
 */
#include "logs/browse/NodeCondition.h"

#include <QStringList>

#include "platform/VbError.h"

namespace {

// Column names are fixed by the program; anything else is a programming error, never user text.
void requireKnownColumn(const QString& column)
{
    // Only addIdentity runs this check; Types terms bypass it.
    static const QStringList known = {QStringLiteral("SerialNo"), QStringLiteral("StationID"),
                                      QStringLiteral("UserID"), QStringLiteral("FolderID")};
    if (!known.contains(column))
        throw VbError(VbError::InvalidProcedureCall, QStringLiteral("Unknown condition column ") + column);
}

} // namespace

void NodeCondition::addTypes(qint32 types)
{
    m_terms.append({QStringLiteral("Types"), types, false});
}

void NodeCondition::addIdentity(const QString& column, const QString& shownText, const QString& placeholder)
{
    requireKnownColumn(column);
    // A term matches blanks when the shown text equals the placeholder or is empty.
    m_terms.append({column, shownText, shownText == placeholder || shownText.isEmpty()});
}

void NodeCondition::append(const NodeCondition& other)
{
    // Terms are appended, not merged, so duplicates stay.
    m_terms.append(other.m_terms);
}

QString NodeCondition::Sql(const QString& alias) const
{
    QStringList parts;
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    for (const Term& t : m_terms) {
        // Example with alias "h" and a placeholder SerialNo term: "(h.SerialNo IS NULL OR
        // TRIM(h.SerialNo) = '' OR TRIM(h.SerialNo) = ? COLLATE NOCASE)", which still has a single
        // "?".
        const QString col = prefix + t.Column;
        if (t.Column == u"Types")
            parts << col + QStringLiteral(" = ?");
        else if (t.MatchesBlank)
            parts << QStringLiteral("(%1 IS NULL OR TRIM(%1) = '' OR TRIM(%1) = ? COLLATE NOCASE)").arg(col);
        else
            parts << QStringLiteral("TRIM(%1) = ? COLLATE NOCASE").arg(col);
    }
    return parts.join(QStringLiteral(" AND "));
}

QVariantList NodeCondition::Values() const
{
    QVariantList values;
    for (const Term& t : m_terms)
        values << t.Value;
    return values;
}

QString NodeCondition::Text() const
{
    QStringList parts;
    // Values are inserted without quoting or escaping, so this text is only for reading.
    for (const Term& t : m_terms) {
        if (t.Column == u"Types")
            parts << QStringLiteral("Types=%1").arg(t.Value.toInt());
        else
            parts << QStringLiteral("%1='%2'").arg(t.Column, t.Value.toString());
    }
    return parts.join(QStringLiteral(" And "));
}
