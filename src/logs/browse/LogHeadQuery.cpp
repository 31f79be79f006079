/*
 * Builds the shared Log_head query and the one-row lookup on it, and parses a list or tree key
 * into a log number.
 */
#include "logs/browse/LogHeadQuery.h"

#include "common/modHelpers.h"

Recordset OpenLogHead(Database& db, const QString& columns, const QString& model, const QString& condition,
                      const QVariantList& values, const QString& order)
{
    QString sql = QStringLiteral("SELECT DISTINCT %1 FROM Log_head WHERE Model = ?").arg(columns);
    if (!condition.isEmpty())
        sql += QStringLiteral(" AND ( %1 )").arg(condition);
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY %1").arg(order);
    QVariantList bound{model};
    bound += values;
    return db.OpenRecordset(sql, bound);
}

Recordset OpenLogHeadRow(Database& db, const QString& model, qint32 seqNo)
{
    return OpenLogHead(db, QStringLiteral("*"), model, QStringLiteral("SeqNo = ?"), {seqNo});
}

std::optional<qint32> KeyNumber(const QString& key)
{
    const QString text = CutTail2(key);
    if (text.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // Only ASCII 0 to 9 pass, since isDigit also accepts other Unicode digits, whose codes lie
        // above '9'. A minus sign passes only in first place and not alone: "-12" passes, while
        // "-" and "1-2" do not.
        if (!ch.isDigit() || ch.unicode() > '9')
            if (!(i == 0 && ch == u'-' && text.size() > 1))
                return std::nullopt;
    }
    bool ok = false;
    const qint32 number = text.toInt(&ok, 10);
    // toInt fails on overflow, so e.g. "3000000000" gives nothing.
    if (!ok)
        return std::nullopt;
    return number;
}
