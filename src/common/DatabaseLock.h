#pragma once

#include <QString>

// The lock file QV-4820.LCK beside the data base: whoever holds it may use the data base. The lock is
// an operating-system lock on the open file, taken before anything is written into it; the file then
// names the holder's computer and user, one per line, for the message a second user sees. A file that
// is left behind by a copy that ended without its shut-down is not locked and is simply taken over.
class DatabaseLock
{
public:
    enum class Result {
        Taken,       // this program holds the lock
        Held,        // someone else holds it: HolderComputer() and HolderUser() name them
        Unwritable,  // the file cannot be made or written (rights, missing folder)
    };

    DatabaseLock() = default;
    ~DatabaseLock();  // closes the file (the lock goes with it) but leaves it on disk
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // The lock file of a data base: its path without the last four characters (".mdb") + ".LCK".
    static QString PathFor(const QString& dataBasePath);

    Result Take(const QString& path, const QString& computer, const QString& user);
    bool IsTaken() const { return m_fd >= 0; }
    const QString& Path() const { return m_path; }
    const QString& HolderComputer() const { return m_holderComputer; }
    const QString& HolderUser() const { return m_holderUser; }

    // Closes the file and lets the lock go; the file stays.
    void Close();
    // Deletes the file while still holding it, then closes it: nobody can take over a file that is
    // about to vanish. False when the file could not be deleted.
    bool Release();

    // The computer's and the user's names as the lock file records them.
    static QString ComputerName();
    static QString UserName();

private:
    void readHolder();

    int m_fd = -1;
    QString m_path;
    QString m_holderComputer;
    QString m_holderUser;
};
