#pragma once

#include <QString>
#include <QStringList>

#include "logs/browse/NodeListing.h"

class Database;
class NodeCondition;
struct LogKind;

// Deletes stored logs with their detail rows and trend files. Each delete runs in one transaction:
// a failing statement leaves the data base as it was and reaches the caller. Trend files go only
// after the rows are committed, each by the exact name the store gave it and only inside the trend
// root. Every method returns the number of Log_head rows it removed.
class LogDeleter
{
public:
    // `trendRoot` is the trend data folder (TrendDataFolder).
    LogDeleter(Database& db, QString trendRoot);

    // Every stored log of every model and the whole trend folder (made again, empty). The latest
    // calibration and bump test tables and the certificates keep their rows.
    qint64 DeleteAllLogs();
    // Every stored log of one model.
    qint64 DeleteModelLogs(const QString& model);
    // Every log of `model` that the node condition selects.
    qint64 DeleteFolderLogs(const QString& model, const NodeCondition& where);
    // One stored log (a list item of a non-snapshot kind).
    qint64 DeleteOneLog(const QString& model, const LogKind& kind, qint32 seqNo);
    // One snapshot or leak check group: the records of the item's model, kind and serial number whose
    // detail rows lie in the item's measuring period, both ends included.
    qint64 DeleteGroup(const QString& model, const LogKind& kind, qint32 seqNo, const LogPeriodFn& period);

    // Trend files that could not be removed by the last delete (their rows are gone).
    const QStringList& FailedFiles() const { return m_failedFiles; }

private:
    // Deletes the rows of Log_head that `selection` ("SELECT SeqNo FROM Log_head WHERE ...") picks,
    // from every detail table and then Log_head, and the trend files of the trend kinds among them.
    qint64 deleteSelected(const QString& where, const QVariantList& values);
    QString trendFileOf(const QString& folderId, const QString& names) const;
    void removeFiles(const QStringList& files);

    Database& m_db;
    QString m_trendRoot;
    QStringList m_failedFiles;
};
