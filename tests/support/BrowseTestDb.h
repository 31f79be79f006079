#pragma once

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>

#include <ostream>

#include "platform/Database.h"

// A real data base file in a temporary folder with the tables the browser reads and deletes from,
// a trend folder beside it, and builders for stored logs.
class BrowseTestDb
{
public:
    BrowseTestDb();
    ~BrowseTestDb();

    struct Log
    {
        QString Model = QStringLiteral("QV-4820");
        qint32 Types = 1;
        QVariant SerialNo = QStringLiteral("AB123");
        QVariant StationID = QStringLiteral("ST1");
        QVariant UserID = QStringLiteral("U1");
        QVariant FolderID = QStringLiteral("01/21");
        QString Names = QStringLiteral("LOG");
        QDateTime Dates = QDateTime(QDate(2021, 1, 15), QTime(10, 0));
        QVariant Sampling = 0;
    };

    // Stores a Log_head row (SeqNo = Max + 1) and returns its SeqNo.
    qint32 addLog(const Log& log);
    // Stores a detail row of `table` for the log `relNo` (serial number and date for snapshots and
    // leak checks, date and kind for power events); returns its SeqNo.
    qint32 addDetail(const QString& table, qint32 relNo, const QVariant& serial = {}, const QDateTime& dates = {},
                     int powerType = 0);
    // Writes the trend file the store would write for a log, returns its path.
    QString writeTrendFile(const QString& folderId, const QString& names);

    // Stores a row of `table` with the given columns and the next SeqNo; returns its SeqNo.
    qint32 addRow(const QString& table, const QVariantMap& columns);

    qint64 count(const QString& table, const QString& where = {}, const QVariantList& values = {});

    Database& db() { return m_db; }
    QString path() const { return m_path; }
    QString trendRoot() const { return m_trendRoot; }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_trendRoot;
    Database m_db;
};

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
