#pragma once

#include <QString>
#include <QVariantList>
#include <memory>

#include "platform/Recordset.h"

class QSqlQuery;

// One open SQLite data base file. Every statement takes its values as bound parameters ("?" in the
// text, values in order); texts from users or the instrument never become SQL text.
//
// Values bound as QDateTime (or QDate) are stored as "yyyy-MM-dd HH:mm:ss" text so they sort; the
// record sets give such texts back as QDateTime. A bound bool is stored as -1 (True) or 0.
// Engine failures throw DbError; a data base that another program keeps locked is waited for as
// DatabaseBusyWait says, then fails with DbError::DataBaseLocked.
//
// Each object holds its own Qt connection, named uniquely and removed when it closes, so any number
// of Database objects may be open at once (on the thread that opened them).
class Database
{
public:
    Database() = default;
    // Opens an existing file (see Open).
    explicit Database(const QString& path);
    ~Database();

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing data base file; a missing file is DbError::CouldNotFindFile (the engine would
    // otherwise make an empty one). A file that is not a data base fails at its first statement.
    void Open(const QString& path);
    // Makes a new, empty data base file and opens it; an existing file is
    // DbError::DatabaseAlreadyExists and is left as it is.
    void Create(const QString& path);
    void Close();
    bool IsOpen() const { return !m_connection.isEmpty(); }
    const QString& Path() const { return m_path; }

    // Runs a statement that returns no rows; returns the number of rows it changed.
    int Execute(const QString& sql, const QVariantList& values = {});
    // Runs a query and returns all its rows.
    Recordset OpenRecordset(const QString& sql, const QVariantList& values = {});

    void BeginTrans();
    void CommitTrans();
    void Rollback();

    // The text a QDateTime is stored as.
    static QString DateText(const QDateTime& value);

private:
    struct Statements;
    QSqlQuery prepared(const QString& sql) const;
    // Runs a statement: the kept one of its text, or a new one in `single`.
    QSqlQuery& statement(const QString& sql, const QVariantList& values, QSqlQuery& single);
    QSqlQuery& statementOnce(const QString& sql, const QVariantList& values, QSqlQuery& single);
    void openConnection(const QString& path);
    void requireOpen() const;

    QString m_connection;
    QString m_path;
    // The connection's prepared statements by their text, reused by the next statement of the same
    // text (a store repeats a few statements many times).
    std::shared_ptr<Statements> m_statements;
};

// Rolls back a transaction that was begun and not committed when it goes out of scope, so a failure
// part way through a series of statements leaves the data base as it was.
class DbTransaction
{
public:
    explicit DbTransaction(Database& db);
    ~DbTransaction();

    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    void Commit();
    void Rollback();

private:
    Database& m_db;
    bool m_open = true;
};
