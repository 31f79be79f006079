/*
 * Builds a database and trend folder for browse tests inside the helper's own directory, points
 * the main globals at them, and offers helpers to add log headers and detail rows, write trend
 * files and count rows. Construction resets the globals and creates Log_head plus one table for
 * each DetailTables() entry and SensorHistory, all with the same small column set. Destruction
 * closes the database and resets the globals again, so paths set here do not reach later tests.
 */
#include "browse/BrowseTestDb.h"

#include <QDir>
#include <QFile>

#include "common/modMain.h"
#include "logs/browse/LogKinds.h"
#include "logs/browse/StandInHelpers.h"

BrowseTestDb::BrowseTestDb()
{
    resetMainGlobals();
    m_path = m_dir.filePath(QStringLiteral("QV-4820.mdb"));
    m_trendRoot = m_dir.filePath(QStringLiteral("Data"));
    QDir().mkpath(m_trendRoot);
    gMain().DataBasePath = m_path;
    gMain().TrendDataFolder = m_trendRoot;
    m_db.Create(m_path);
    m_db.Execute(QStringLiteral(
        "CREATE TABLE Log_head (SeqNo INTEGER PRIMARY KEY, Names TEXT, UserID TEXT COLLATE NOCASE, "
        "StationID TEXT COLLATE NOCASE, SerialNo TEXT COLLATE NOCASE, FolderID TEXT, Model TEXT, Dates TEXT, "
        "Last TEXT, Types INTEGER, Sampling INTEGER, Interval INTEGER)"));
    QStringList tables = DetailTables();
    tables << QStringLiteral("SensorHistory");
    for (const QString& t : tables)
        m_db.Execute(QStringLiteral("CREATE TABLE %1 (SeqNo INTEGER PRIMARY KEY, RelNo INTEGER, SerialNo TEXT, "
                                    "Dates TEXT, Power_Type INTEGER)")
                         .arg(t));
}

BrowseTestDb::~BrowseTestDb()
{
    m_db.Close();
    resetMainGlobals();
}

qint32 BrowseTestDb::addLog(const Log& log)
{
    // The next SeqNo is one past the current maximum. On an empty table it is 1, because COALESCE
    // turns the NULL of MAX into 0.
    const qint32 seq = m_db.OpenRecordset(QStringLiteral("SELECT COALESCE(MAX(SeqNo), 0) + 1 FROM Log_head"))
                           .Fields(0)
                           .toInt();
    m_db.Execute(QStringLiteral("INSERT INTO Log_head (SeqNo, Names, UserID, StationID, SerialNo, FolderID, Model, "
                                "Dates, Types, Sampling) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {seq, log.Names, log.UserID, log.StationID, log.SerialNo, log.FolderID, log.Model, log.Dates,
                  log.Types, log.Sampling});
    return seq;
}

qint32 BrowseTestDb::addDetail(const QString& table, qint32 relNo, const QVariant& serial, const QDateTime& dates)
{
    const qint32 seq =
        m_db.OpenRecordset(QStringLiteral("SELECT COALESCE(MAX(SeqNo), 0) + 1 FROM %1").arg(table)).Fields(0).toInt();
    m_db.Execute(QStringLiteral("INSERT INTO %1 (SeqNo, RelNo, SerialNo, Dates) VALUES (?, ?, ?, ?)").arg(table),
                 {seq, relNo, serial, dates.isValid() ? QVariant(dates) : QVariant()});
    return seq;
}

QString BrowseTestDb::writeTrendFile(const QString& folderId, const QString& names)
{
    // Makes any missing parent folders, writes 42 zero bytes at the path derived from folderId and
    // names, and returns that path.
    const QString path = standin::TrendFilePath(folderId, names);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(42, '\0'));
    return path;
}

qint64 BrowseTestDb::count(const QString& table, const QString& where, const QVariantList& values)
{
    // table and where are pasted into the SQL text; only values are bound, filling the ? marks in
    // where.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return m_db.OpenRecordset(sql, values).Fields(0).toLongLong();
}
