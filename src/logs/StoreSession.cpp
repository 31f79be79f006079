/*
 * Runs many records in one data base transaction. The session opens its connection on the first
 * Record that joins it, and each joined Record wraps its statements in a savepoint. finishRecord
 * counts the expected records down and commits at zero. A Record that cannot join opens and
 * commits its own connection. Numbers a record remembers reach the session memo only when it
 * commits.
 */
#include "logs/StoreSession.h"

#include "platform/Database.h"

namespace {

const QString Savepoint = QStringLiteral("SAVEPOINT record;");
const QString Release = QStringLiteral("RELEASE SAVEPOINT record;");
const QString Undo = QStringLiteral("ROLLBACK TO SAVEPOINT record;");

} // namespace

StoreSession::StoreSession() = default;

StoreSession::~StoreSession()
{
    try {
        // Commits whatever the finished records stored before the session goes away.
        commit();
    } catch (...) {
        // Ending: a failed commit leaves SQLite to discard the transaction on close.
    }
}

Database& StoreSession::open(const QString& path)
{
    if (!m_db) {
        auto db = std::make_unique<Database>(path);
        // The transaction starts before the connection is kept, so a failing BeginTrans leaves the
        // session without a connection.
        db->BeginTrans();
        m_db = std::move(db);
        m_path = path;
    }
    return *m_db;
}

void StoreSession::finishRecord()
{
    // With m_expected 3, the third call reaches 0 and commits; at 0 nothing happens, so a session
    // that expects nothing never commits here.
    if (m_expected > 0 && --m_expected == 0)
        commit();
}

void StoreSession::commit()
{
    m_memo.clear();
    if (!m_db)
        return;
    // The memo is cleared and the connection is moved out first, so even a throwing CommitTrans
    // leaves no connection behind, and the next joining Record opens a fresh one.
    std::unique_ptr<Database> db = std::move(m_db);
    db->CommitTrans();
}

StoreSession::Record::Record(StoreSession* session, const QString& path)
{
    // A record joins only while records are expected and the session has no connection yet or one
    // to the same path; a record for another data base runs on its own.
    if (session && session->m_expected > 0 && (!session->m_db || session->m_path == path)) {
        m_db = &session->open(path);
        m_db->Execute(Savepoint);
        m_session = session;
    } else {
        m_own = std::make_unique<Database>(path);
        m_own->BeginTrans();
        m_db = m_own.get();
    }
}

StoreSession::Record::~Record()
{
    if (m_done)
        return;
    try {
        if (m_session) {
            // ROLLBACK TO keeps the savepoint open, so it is released afterwards; the outer
            // transaction and the records before this one stay.
            m_db->Execute(Undo);
            m_db->Execute(Release);
        } else {
            m_db->Rollback();
        }
    } catch (...) {
        // Unwinding already; SQLite discards what was not committed when the connection closes.
    }
    if (m_session) {
        try {
            m_session->finishRecord();
        } catch (...) {
            // Unwinding already; the session's own commit reports a session that failed.
        }
    }
}

void StoreSession::Record::Commit()
{
    if (m_session) {
        m_db->Execute(Release);
        m_done = true;
        // Pending numbers reach the session memo only after the savepoint is released.
        m_session->m_memo.insert(m_pending);
        m_session->finishRecord();
    } else {
        m_db->CommitTrans();
        m_done = true;
    }
}

std::optional<qint32> StoreSession::Record::Remembered(const QString& key) const
{
    if (!m_session)
        return std::nullopt;
    // The record's own pending value is checked before the session's memo, so a value remembered
    // in this record wins.
    if (auto it = m_pending.constFind(key); it != m_pending.constEnd())
        return *it;
    if (auto it = m_session->m_memo.constFind(key); it != m_session->m_memo.constEnd())
        return *it;
    return std::nullopt;
}

void StoreSession::Record::Remember(const QString& key, qint32 value)
{
    if (m_session)
        m_pending.insert(key, value);
}
