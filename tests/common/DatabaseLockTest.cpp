/*
 * Tests DatabaseLock, which marks a data base as in use through a lock file beside it that holds
 * the computer name and the user name, each ended by CR LF. Each test works in a fresh temporary
 * folder, takes the lock and checks three things: the result code, the holder names a second taker
 * sees, and the file's bytes. Together the cases expect holding to follow a live lock on the file,
 * not its text. A file with text but no lock is taken over, while a locked file with no text still
 * keeps others out.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/DatabaseLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file and an empty one compare
// the same.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DatabaseLockTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // The lock file lives in the fixture's temporary folder and goes away with it.
    QString path() const { return dir.filePath("QV-4820.LCK"); }
};

TEST_F(DatabaseLockTest, PathIsBesideTheDataBase)
{
    // Only the extension changes: ".mdb" becomes ".LCK" in the same folder.
    EXPECT_EQ(DatabaseLock::PathFor("/srv/data/QV-4820.mdb"), "/srv/data/QV-4820.LCK");
}

TEST_F(DatabaseLockTest, TakesTheLockAndNamesTheHolder)
{
    DatabaseLock lock;
    ASSERT_EQ(lock.Take(path(), "PC-1", "anna"), DatabaseLock::Result::Taken);
    EXPECT_TRUE(lock.IsTaken());
    EXPECT_EQ(contents(path()), QByteArray("PC-1\r\nanna\r\n"));
}

TEST_F(DatabaseLockTest, SecondUserSeesTheHolderAndLeavesItsFileAlone)
{
    DatabaseLock holder;
    ASSERT_EQ(holder.Take(path(), "PC-1", "anna"), DatabaseLock::Result::Taken);
    DatabaseLock second;
    // The second object must not truncate or rewrite the holder's file; the contents check below
    // shows the holder's names survive.
    EXPECT_EQ(second.Take(path(), "PC-2", "bert"), DatabaseLock::Result::Held);
    EXPECT_FALSE(second.IsTaken());
    EXPECT_EQ(second.HolderComputer(), "PC-1");
    EXPECT_EQ(second.HolderUser(), "anna");
    EXPECT_EQ(contents(path()), QByteArray("PC-1\r\nanna\r\n"));
}

TEST_F(DatabaseLockTest, HolderStillWritingItsLinesIsStillAHolder)
{
    // Locked, nothing written yet: the second user is kept out all the same, with empty names.
    const int fd = ::open(QFile::encodeName(path()).constData(), O_RDWR | O_CREAT, 0666);
    ASSERT_GE(fd, 0);
    // An exclusive non-blocking flock taken directly, with nothing written, stands for a holder
    // that has locked the file but not yet written its two lines.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    DatabaseLock second;
    EXPECT_EQ(second.Take(path(), "PC-2", "bert"), DatabaseLock::Result::Held);
    EXPECT_EQ(second.HolderComputer(), "");
    EXPECT_EQ(second.HolderUser(), "");
    EXPECT_EQ(contents(path()), QByteArray());
    ::close(fd);
}

TEST_F(DatabaseLockTest, FileLeftByACrashIsTakenOver)
{
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Written with no lock held, as a crashed run would leave it. The old text is longer than
        // the new, so the check below also shows it is replaced whole rather than overwritten at
        // its start.
        f.write("OLD-PC\r\nsomeone who was here before with a long name\r\n");
    }
    DatabaseLock lock;
    EXPECT_EQ(lock.Take(path(), "PC-2", "bert"), DatabaseLock::Result::Taken);
    EXPECT_EQ(contents(path()), QByteArray("PC-2\r\nbert\r\n"));
}

TEST_F(DatabaseLockTest, ReleaseDeletesTheFileAndFreesTheLock)
{
    DatabaseLock lock;
    ASSERT_EQ(lock.Take(path(), "PC-1", "anna"), DatabaseLock::Result::Taken);
    EXPECT_TRUE(lock.Release());
    EXPECT_FALSE(QFile::exists(path()));
    DatabaseLock next;
    EXPECT_EQ(next.Take(path(), "PC-2", "bert"), DatabaseLock::Result::Taken);
}

TEST_F(DatabaseLockTest, ClosedLockLeavesTheFileForTheNextStart)
{
    {
        DatabaseLock lock;
        ASSERT_EQ(lock.Take(path(), "PC-1", "anna"), DatabaseLock::Result::Taken);
    }
    // Destroying the object without Release keeps the file, yet the next Take still succeeds once
    // the first object is gone.
    EXPECT_TRUE(QFile::exists(path()));
    DatabaseLock next;
    EXPECT_EQ(next.Take(path(), "PC-2", "bert"), DatabaseLock::Result::Taken);
}

TEST_F(DatabaseLockTest, MissingFolderIsUnwritableNotHeld)
{
    DatabaseLock lock;
    // A folder that does not exist gives Unwritable rather than Held, and no holder name is filled
    // in.
    EXPECT_EQ(lock.Take(dir.filePath("missing/QV-4820.LCK"), "PC-1", "anna"), DatabaseLock::Result::Unwritable);
    EXPECT_TRUE(lock.HolderComputer().isEmpty());
}

}  // namespace
