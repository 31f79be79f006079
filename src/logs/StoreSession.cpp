#include "logs/StoreSession.h"

#include "platform/VbError.h"

namespace {

const QString Savepoint = QStringLiteral("SAVEPOINT LogRecord;");
const QString Release = QStringLiteral("RELEASE SAVEPOINT LogRecord;");
const QString RollbackTo = QStringLiteral("ROLLBACK TO SAVEPOINT LogRecord;");

} // namespace

StoreSession::~StoreSession()
{
    drop();
}

void StoreSession::drop()
{
    m_memo.clear();
    m_pending.clear();
    if (!m_db)
        return;
    std::unique_ptr<Database> db = std::move(m_db);
    try {
        db->Rollback();
    } catch (const std::exception&) {
        // The connection closes all the same; SQLite drops what was not committed.
    }
}

Database& StoreSession::Open(const QString& path)
{
    if (m_db && m_db->Path() != path)
        Commit();
    if (!m_db) {
        auto db = std::make_unique<Database>(path);
        db->BeginTrans();
        m_db = std::move(db);
    }
    return *m_db;
}

std::optional<qint32> StoreSession::Remembered(const QString& key) const
{
    if (auto it = m_pending.constFind(key); it != m_pending.constEnd())
        return *it;
    if (auto it = m_memo.constFind(key); it != m_memo.constEnd())
        return *it;
    return std::nullopt;
}

void StoreSession::Remember(const QString& key, qint32 value)
{
    m_pending.insert(key, value);
}

void StoreSession::Commit()
{
    m_memo.clear();
    m_pending.clear();
    if (!m_db)
        return;
    std::unique_ptr<Database> db = std::move(m_db);
    db->CommitTrans();
    db->Close();
}

StoreSession::Record::Record(StoreSession& session) : m_session(session)
{
    if (!m_session.m_db)
        throw VbError(VbError::ObjectNotSet);
    m_session.m_pending.clear();
    m_session.m_db->Execute(Savepoint);
}

StoreSession::Record::~Record()
{
    if (!m_open || !m_session.m_db)
        return;
    m_session.m_pending.clear();
    try {
        m_session.m_db->Execute(RollbackTo);
        m_session.m_db->Execute(Release);
    } catch (const std::exception&) {
        m_session.drop();
    }
}

void StoreSession::Record::Done()
{
    if (!m_session.m_db)
        throw VbError(VbError::ObjectNotSet);
    m_session.m_db->Execute(Release);
    m_open = false;
    m_session.m_memo.insert(m_session.m_pending);
    m_session.m_pending.clear();
}
