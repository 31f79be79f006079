#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// The rows of Log_head that one tree node stands for, as (column, value) terms that become bound
// SQL; no identity text ever becomes SQL text. The model is not part of it: callers add
// "Model = ?" themselves.
//
// Identity terms compare the trimmed column without regard to case, as the tree groups them. The
// placeholder a blank identity is shown as (dashes, "*") also matches NULL and blank values, so
// such logs can be listed and deleted through their node.
class NodeCondition
{
public:
    // Adds "Types = n".
    void addTypes(qint32 types);
    // Adds the term of an identity column (SerialNo, StationID, UserID or FolderID) for the text a
    // node shows; `placeholder` is the text a blank value is shown as.
    void addIdentity(const QString& column, const QString& shownText, const QString& placeholder);
    // Appends the terms of `other` after these.
    void append(const NodeCondition& other);

    bool isEmpty() const { return m_terms.isEmpty(); }
    int termCount() const { return static_cast<int>(m_terms.size()); }

    // The terms joined by " AND ", with "?" for each value; `alias` prefixes the columns ("h").
    // An empty condition gives an empty text.
    QString Sql(const QString& alias = {}) const;
    // The values of the "?" of Sql(), in order.
    QVariantList Values() const;
    // A readable form for display and logs ("Types=1 And SerialNo='AB'"); never run as SQL.
    QString Text() const;

    bool operator==(const NodeCondition&) const = default;

private:
    struct Term
    {
        QString Column;
        QVariant Value;
        bool MatchesBlank = false; // the placeholder term: also NULL and blank values
        bool operator==(const Term&) const = default;
    };
    QList<Term> m_terms;
};
