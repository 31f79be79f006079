/*
 * Deletes stored logs in two stages. Inside one transaction it collects the trend file names of
 * the selected head rows, deletes the detail rows and the Log_head rows, and commits. Only then
 * does removeFiles delete the files, listing failures in m_failedFiles, which each delete clears
 * first. deleteSelected serves the model and folder deletes with a WHERE text whose values are
 * bound again for every statement; DeleteOneLog and DeleteGroup key on a single item.
 */
#include "logs/browse/LogDeleter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "logs/browse/LogKinds.h"
#include "logs/browse/NodeCondition.h"
#include "common/modTrendFile.h"
#include "platform/Database.h"

namespace {

// Types 1, 2 and 9, the kinds whose TrendFiles flag LogKinds sets.
bool isTrendKind(const QVariant& types)
{
    const int t = types.toInt();
    return t == 1 || t == 2 || t == 9;
}

} // namespace

LogDeleter::LogDeleter(Database& db, QString trendRoot)
    : m_db(db), m_trendRoot(std::move(trendRoot))
{
}

QString LogDeleter::trendFileOf(const QString& folderId, const QString& names) const
{
    // The name comes from stored values: only a file in a folder inside the trend root is touched.
    return TrendFileInside(m_trendRoot, folderId, names);
}

void LogDeleter::removeFiles(const QStringList& files)
{
    // A missing path counts as done, while a dangling symlink still exists as a link and is
    // removed. A directory is never removed and is listed as failed, like a failed removal.
    for (const QString& f : files) {
        const QFileInfo info(f);
        if (!info.exists() && !info.isSymLink())
            continue; // already gone: nothing to do
        if (info.isDir() || !QFile::remove(f))
            m_failedFiles << f;
    }
}

qint64 LogDeleter::deleteSelected(const QString& where, const QVariantList& values)
{
    m_failedFiles.clear();
    QStringList files;
    qint64 removed = 0;
    {
        DbTransaction tx(m_db);
        Recordset rs = m_db.OpenRecordset(
            QStringLiteral("SELECT Types, Names, FolderID FROM Log_head WHERE %1").arg(where), values);
        // File names are gathered before the rows go, since afterwards no row would name them.
        for (; !rs.Eof(); rs.MoveNext()) {
            if (!isTrendKind(rs.Fields(0)))
                continue;
            const QString f = trendFileOf(rs.Fields(2).toString(), rs.Fields(1).toString());
            if (!f.isEmpty())
                files << f;
        }
        // Detail rows are deleted first through this subquery; once Log_head's rows are gone it
        // would select nothing and leave the detail rows behind.
        const QString selection = QStringLiteral("SELECT SeqNo FROM Log_head WHERE %1").arg(where);
        for (const QString& table : DetailTables())
            m_db.Execute(QStringLiteral("DELETE FROM %1 WHERE RelNo IN (%2)").arg(table, selection), values);
        removed = m_db.Execute(QStringLiteral("DELETE FROM Log_head WHERE %1").arg(where), values);
        tx.Commit();
    }
    // Runs after the commit, outside the transaction's scope: a throwing statement skips it, and
    // the files stay along with their rows.
    removeFiles(files);
    return removed;
}

qint64 LogDeleter::DeleteAllLogs()
{
    m_failedFiles.clear();
    qint64 removed = 0;
    {
        DbTransaction tx(m_db);
        removed = m_db.Execute(QStringLiteral("DELETE FROM Log_head"));
        for (const QString& table : DetailTables())
            m_db.Execute(QStringLiteral("DELETE FROM %1").arg(table));
        tx.Commit();
    }
    // Skipped for an empty root, so no folder is deleted or made.
    if (!m_trendRoot.isEmpty()) {
        DeleteFolder(m_trendRoot);
        QDir().mkpath(m_trendRoot); // errors ignored: the next store makes its folders itself
    }
    return removed;
}

qint64 LogDeleter::DeleteModelLogs(const QString& model)
{
    return deleteSelected(QStringLiteral("Model = ?"), {model});
}

qint64 LogDeleter::DeleteFolderLogs(const QString& model, const NodeCondition& where)
{
    QString sql = QStringLiteral("Model = ?");
    // The parentheses keep an OR in the condition under Model = ?, e.g. "Model = ? AND ( Types = ?
    // OR Types = ? )" with values {model, a, b}.
    if (!where.isEmpty())
        sql += QStringLiteral(" AND ( %1 )").arg(where.Sql());
    return deleteSelected(sql, QVariantList{model} + where.Values());
}

qint64 LogDeleter::DeleteOneLog(const QString& model, const LogKind& kind, qint32 seqNo)
{
    m_failedFiles.clear();
    QStringList files;
    qint64 removed = 0;
    const QVariantList key{model, kind.Types, seqNo};
    {
        DbTransaction tx(m_db);
        // Only trend kinds have a file. A missing head row leaves the file list empty, and the
        // deletes still run but remove nothing from Log_head.
        if (kind.TrendFiles) {
            Recordset rs = m_db.OpenRecordset(
                QStringLiteral("SELECT Names, FolderID FROM Log_head WHERE Model = ? AND Types = ? AND SeqNo = ?"), key);
            if (!rs.Eof()) {
                const QString f = trendFileOf(rs.Fields(1).toString(), rs.Fields(0).toString());
                if (!f.isEmpty())
                    files << f;
            }
        }
        removed = m_db.Execute(QStringLiteral("DELETE FROM Log_head WHERE Model = ? AND Types = ? AND SeqNo = ?"), key);
        // Only the kind's own detail tables, each keyed by RelNo = seqNo.
        for (const QString& table : kind.DetailTables)
            m_db.Execute(QStringLiteral("DELETE FROM %1 WHERE RelNo = ?").arg(table), {seqNo});
        tx.Commit();
    }
    removeFiles(files);
    return removed;
}

qint64 LogDeleter::DeleteGroup(const QString& model, const LogKind& kind, qint32 seqNo, const LogPeriodFn& period)
{
    m_failedFiles.clear();
    const QString table = kind.DetailTables.value(0);
    qint64 removed = 0;
    DbTransaction tx(m_db);
    Recordset head = m_db.OpenRecordset(
        QStringLiteral("SELECT Dates, SerialNo FROM Log_head WHERE Model = ? AND Types = ? AND SeqNo = ?"),
        {model, kind.Types, seqNo});
    // No row has been changed at this point.
    if (head.Eof())
        return 0; // the item's record is gone already
    const QVariant serial = head.Fields(1);
    const QDateTime dt = head.Fields(0).toDateTime();
    QDateTime from = dt, to = dt;
    // period may widen from and to around dt; left as they are, they select only detail rows at
    // exactly dt.
    period(model, serial.toString(), dt, from, to, kind.ByPower);

    // Only this group's records: detail rows of the period whose head row is of this model, kind
    // and serial number (the detail table alone would also hold the other snapshot kind's rows).
    Recordset rows = m_db.OpenRecordset(
        QStringLiteral("SELECT d.SeqNo, d.RelNo FROM %1 d JOIN Log_head h ON h.SeqNo = d.RelNo "
                       "WHERE h.Model = ? AND h.Types = ? AND h.SerialNo IS ? AND d.Dates >= ? AND d.Dates <= ? "
                       "ORDER BY d.Dates")
            .arg(table),
        {model, kind.Types, serial.isNull() ? QVariant() : serial, from, to});
    // Each detail row removes its own row by SeqNo and its head row by RelNo. removed counts only
    // head rows still present, so several detail rows under one head count once.
    for (; !rows.Eof(); rows.MoveNext()) {
        removed += m_db.Execute(QStringLiteral("DELETE FROM Log_head WHERE Model = ? AND Types = ? AND SeqNo = ?"),
                                {model, kind.Types, rows.Fields(1)});
        m_db.Execute(QStringLiteral("DELETE FROM %1 WHERE SeqNo = ?").arg(table), {rows.Fields(0)});
    }
    tx.Commit();
    return removed;
}
