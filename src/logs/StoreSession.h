#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

class Database;

// One data base connection and one transaction for the records that one loader stores, so a whole
// download costs one commit instead of one per record. Each record is stored inside a savepoint of
// it: a record that fails leaves nothing, the records before and after it stay.
//
// The session knows how many records are to come; the last one commits. A session whose records
// were not all stored commits the finished ones when it ends.
class StoreSession
{
public:
    StoreSession();
    ~StoreSession();
    StoreSession(const StoreSession&) = delete;
    StoreSession& operator=(const StoreSession&) = delete;

    // The number of records still to be stored; 0 makes every record commit on its own.
    void setExpected(qint32 records) { m_expected = records; }
    qint32 Expected() const { return m_expected; }
    // A record with nothing to store counts as stored.
    void Skip() { finishRecord(); }
    // Commits what the finished records stored (an engine failure throws) and ends the
    // transaction; the loader calls it after its last record, so a failed commit is seen.
    void Finish() { commit(); }

    // The scope of one record's statements: the session's savepoint when the session is expecting
    // records of this data base, else a connection and transaction of its own. Not committed, the
    // record's statements are undone when the scope ends.
    class Record
    {
    public:
        Record(StoreSession* session, const QString& path);
        ~Record();
        Record(const Record&) = delete;
        Record& operator=(const Record&) = delete;

        Database& db() { return *m_db; }
        void Commit();

        // Numbers that hold while the session's transaction lasts (the head row of an identity, the
        // next SeqNo of a table), so the records after the first need not ask the data base again.
        // What a record remembers is kept when it commits and forgotten when it fails; a record on
        // its own remembers nothing.
        std::optional<qint32> Remembered(const QString& key) const;
        void Remember(const QString& key, qint32 value);

    private:
        StoreSession* m_session = nullptr; // null when the record runs on its own
        std::unique_ptr<Database> m_own;
        Database* m_db = nullptr;
        bool m_done = false;
        QHash<QString, qint32> m_pending;
    };

private:
    Database& open(const QString& path);
    void finishRecord();
    void commit();

    qint32 m_expected = 0;
    QString m_path;
    std::unique_ptr<Database> m_db;
    QHash<QString, qint32> m_memo;
};

// Gives each record of a collection the session its store runs in, expecting one store (or skip)
// from each.
template <class Collection>
void ShareStoreSession(const Collection& records, const std::shared_ptr<StoreSession>& session)
{
    for (const auto& record : records.Items())
        record->setStoreSession(session);
    session->setExpected(records.Count());
}
