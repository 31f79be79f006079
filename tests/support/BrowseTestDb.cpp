/*
 * Builds a throwaway database for browser tests inside a QTemporaryDir. The constructor resets the
 * main globals and points DataBasePath and TrendDataFolder at a database file and a Data folder in
 * that directory. It then creates the database and opens m_db; the destructor closes it and resets
 * the globals again. Each row-adding helper takes MAX(SeqNo) + 1 of its table as the new SeqNo and
 * returns it.
 */
#include "support/BrowseTestDb.h"

#include <QDir>
#include <QFile>

#include "common/modMain.h"
#include "common/modSchema.h"
#include "common/modTrendFile.h"

BrowseTestDb::BrowseTestDb()
{
    resetMainGlobals();
    m_path = m_dir.filePath(QStringLiteral("QV-4820.mdb"));
    m_trendRoot = m_dir.filePath(QStringLiteral("Data"));
    QDir().mkpath(m_trendRoot);
    // The globals are set after the reset, so code run by the tests reads these paths.
    gMain().DataBasePath = m_path;
    gMain().TrendDataFolder = m_trendRoot;
    CreateDatabase(m_path);
    m_db.Open(m_path);
}

BrowseTestDb::~BrowseTestDb()
{
    m_db.Close();
    resetMainGlobals();
}

qint32 BrowseTestDb::addLog(const Log& log)
{
    // COALESCE makes an empty table give SeqNo 1.
    const qint32 seq = m_db.OpenRecordset(QStringLiteral("SELECT COALESCE(MAX(SeqNo), 0) + 1 FROM Log_head"))
                           .Fields(0)
                           .toInt();
    m_db.Execute(QStringLiteral("INSERT INTO Log_head (SeqNo, Names, UserID, StationID, SerialNo, FolderID, Model, "
                                "Dates, Types, Sampling) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {seq, log.Names, log.UserID, log.StationID, log.SerialNo, log.FolderID, log.Model, log.Dates,
                  log.Types, log.Sampling});
    return seq;
}

qint32 BrowseTestDb::addDetail(const QString& table, qint32 relNo, const QVariant& serial, const QDateTime& dates,
                               int powerType)
{
    const qint32 seq =
        m_db.OpenRecordset(QStringLiteral("SELECT COALESCE(MAX(SeqNo), 0) + 1 FROM %1").arg(table)).Fields(0).toInt();
    // Only SeqNo and RelNo are inserted here. The UPDATEs below fill the dates, serial number and
    // power type just for the named tables, so any other table keeps only these two columns.
    m_db.Execute(QStringLiteral("INSERT INTO %1 (SeqNo, RelNo) VALUES (?, ?)").arg(table), {seq, relNo});
    if (table == u"SnapShot" || table == u"Leak")
        m_db.Execute(QStringLiteral("UPDATE %1 SET SerialNo = ?, Dates = ? WHERE SeqNo = ?").arg(table),
                     {serial, dates, seq});
    if (table == u"Power_Event")
        m_db.Execute(QStringLiteral("UPDATE Power_Event SET Dates = ?, Power_Type = ? WHERE SeqNo = ?"),
                     {dates, powerType, seq});
    return seq;
}

QString BrowseTestDb::writeTrendFile(const QString& folderId, const QString& names)
{
    const QString path = TrendFilePath(folderId, names);
    // The folders of the trend path are made first, so the file can be created in them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(42, '\0'));
    return path;
}

qint64 BrowseTestDb::count(const QString& table, const QString& where, const QVariantList& values)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table);
    // The condition is appended as given, and its ? marks are bound to values.
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return m_db.OpenRecordset(sql, values).Fields(0).toLongLong();
}

qint32 BrowseTestDb::addRow(const QString& table, const QVariantMap& columns)
{
    const qint32 seq =
        m_db.OpenRecordset(QStringLiteral("SELECT COALESCE(MAX(SeqNo), 0) + 1 FROM %1").arg(table)).Fields(0).toInt();
    QStringList names{QStringLiteral("SeqNo")};
    QStringList marks{QStringLiteral("?")};
    QVariantList values{seq};
    // QVariantMap iterates in key order. Column names and values are appended in the same pass, so
    // they stay paired.
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    m_db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u", "), marks.join(u", ")),
                 values);
    return seq;
}
