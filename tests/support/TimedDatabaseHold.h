#pragma once

#include <QString>

#include <memory>

class Database;

// Another program's connection that holds the data base in an exclusive transaction, while every
// wait for a locked data base passes on a pinned clock instead of the real one: the hold lets go
// once the program has waited `releaseAfterMs` milliseconds for it (never with a negative value),
// however fast the machine is. The clock is unpinned and the hold let go when this object goes.
class TimedDatabaseHold
{
public:
    TimedDatabaseHold(const QString& path, int releaseAfterMs);
    ~TimedDatabaseHold();
    TimedDatabaseHold(const TimedDatabaseHold&) = delete;
    TimedDatabaseHold& operator=(const TimedDatabaseHold&) = delete;

    // The milliseconds the program waited for the data base so far.
    int waitedMs() const { return m_waitedMs; }
    bool held() const;
    void release();

private:
    std::unique_ptr<Database> m_other;
    int m_waitedMs = 0;
};
