/*
 * Locks the data base file from a second connection of its own: take opens an SQLite connection
 * under a name unique to this object and begins an exclusive transaction, and release rolls it
 * back and drops the connection. The destructor releases, so a hold never outlives its object.
 */
#include "qvsim/SimDatabaseHold.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

SimDatabaseHold::SimDatabaseHold(QString path)
    : m_path(std::move(path)), m_connection(QStringLiteral("qvsim-hold-") + QUuid::createUuid().toString())
{
}

SimDatabaseHold::~SimDatabaseHold()
{
    release();
}

bool SimDatabaseHold::take(QString* error)
{
    // A second take while held does nothing and succeeds.
    if (m_held)
        return true;
    bool ok = false;
    {
        // The handle lives in this inner block so it is destroyed before removeDatabase runs; Qt
        // expects no handle of a connection to remain when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(m_path);
        QSqlQuery begin(db);
        ok = db.open() && begin.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        if (!ok && error)
            *error = db.lastError().text() + begin.lastError().text();
        if (!ok)
            db.close();
    }
    if (!ok)
        QSqlDatabase::removeDatabase(m_connection);
    m_held = ok;
    return ok;
}

void SimDatabaseHold::release()
{
    if (!m_held)
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        // Rolling back ends the exclusive transaction without writing anything, which frees the
        // lock.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_held = false;
}
