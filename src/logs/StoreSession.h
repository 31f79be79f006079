#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

#include "platform/Database.h"

// One data base connection and transaction that the records of one loader share while they are
// stored in turn: each record stores under a savepoint of its own, so a record that fails leaves
// nothing and the records before it stay. Nothing is kept until Commit; a session dropped without
// it rolls back.
class StoreSession
{
public:
    StoreSession() = default;
    ~StoreSession();
    StoreSession(const StoreSession&) = delete;
    StoreSession& operator=(const StoreSession&) = delete;

    // The open data base at `path`, with the transaction begun (a session on another file is
    // committed first). A missing file is DbError::CouldNotFindFile.
    Database& Open(const QString& path);
    void Commit();
    bool IsOpen() const { return m_db != nullptr; }

    // Numbers that hold while the transaction lasts (the next SeqNo of a table, the head row of an
    // identity), so the records after the first need not ask the data base again. What a record
    // remembers is kept when it is done and forgotten when it fails.
    std::optional<qint32> Remembered(const QString& key) const;
    void Remember(const QString& key, qint32 value);

    // The savepoint of one record in the open session: rolled back when dropped before Done. Should
    // that roll-back fail, the whole session is rolled back.
    class Record
    {
    public:
        explicit Record(StoreSession& session);
        ~Record();
        Record(const Record&) = delete;
        Record& operator=(const Record&) = delete;
        void Done();

    private:
        StoreSession& m_session;
        bool m_open = true;
    };

private:
    void drop();

    std::unique_ptr<Database> m_db;
    QHash<QString, qint32> m_memo;
    QHash<QString, qint32> m_pending;
};
