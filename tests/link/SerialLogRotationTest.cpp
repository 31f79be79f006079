#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "link/SerialLogRotation.h"

namespace {

using namespace SerialLogRotation;

class SerialLogRotationTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    // A failed `ASSERT` here returns from this helper only; the test goes on.
    void write(int n, const QByteArray& text)
    {
        QFile f(GenerationPath(dir.path(), n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray read(int n) const
    {
        QFile f(GenerationPath(dir.path(), n));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
};

// With all ten generations present, each file n holds what n-1 held, and the old generation 9 is
// gone.
TEST_F(SerialLogRotationTest, AllGenerationsMoveUpAndTheOldestGoes)
{
    for (int n = 0; n <= 9; ++n)
        write(n, QByteArray::number(n));
    ASSERT_TRUE(Rotate(dir.path(), 0));
    EXPECT_EQ(read(0), "<none>");
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(read(n), QByteArray::number(n - 1)) << n;
}

// Generation 3 moves to 4 even though 2 is missing, so the gap moves up to 3.
TEST_F(SerialLogRotationTest, GapsMoveUpWithTheGenerations)
{
    write(0, "current");
    write(1, "one");
    write(3, "three");
    ASSERT_TRUE(Rotate(dir.path(), 0));
    EXPECT_EQ(read(0), "<none>");
    EXPECT_EQ(read(1), "current");
    EXPECT_EQ(read(2), "one");
    EXPECT_EQ(read(3), "<none>");
    EXPECT_EQ(read(4), "three");
}

// Generation 9 is replaced only when 8 moves into it; without 8 it stays.
TEST_F(SerialLogRotationTest, GenerationNineStaysWithoutEight)
{
    write(9, "nine");
    ASSERT_TRUE(Rotate(dir.path(), 0));
    EXPECT_EQ(read(9), "nine");
}

TEST_F(SerialLogRotationTest, DeleteAndWaitOfAMissingFileIsDoneAtOnce)
{
    // A missing file counts as deleted.
    EXPECT_TRUE(DeleteAndWait(dir.filePath("nothing.log"), 0, true));
    write(0, "x");
    EXPECT_TRUE(DeleteAndWait(GenerationPath(dir.path(), 0), 0, true));
    EXPECT_FALSE(QFile::exists(GenerationPath(dir.path(), 0)));
}

// A folder named like generation 9 cannot be removed as a file. `Rotate` reports that path and
// moves nothing, so generations 8 and 0 keep their contents.
TEST_F(SerialLogRotationTest, TargetThatCannotBeDeletedStopsTheRotation)
{
    write(0, "current");
    write(8, "eight");
    ASSERT_TRUE(QDir(dir.path()).mkpath("SerialLog9.log/busy"));  // a folder cannot be removed as a file
    QString problem;
    EXPECT_FALSE(Rotate(dir.path(), 0, &problem));
    EXPECT_EQ(problem, GenerationPath(dir.path(), 9));
    EXPECT_EQ(read(8), "eight");
    EXPECT_EQ(read(0), "current");
}

TEST_F(SerialLogRotationTest, ArchiveCopiesTheLogUnderItsTimeStampAndTheLogGoesOn)
{
    write(0, "faulty download");
    const QDateTime at(QDate(2024, 3, 5), QTime(14, 7, 9));
    // The copy is named from the time: 2024-03-05 14:07:09 gives SerialLog_20240305_140709.log.
    const QString target = Archive(dir.path(), at);
    EXPECT_EQ(target, dir.filePath("ErrorLogs/SerialLog_20240305_140709.log"));
    EXPECT_EQ(read(0), "faulty download");
    auto archived = [&] {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    EXPECT_EQ(archived(), "faulty download");

    // The same run's later copy within the same second holds the whole log.
    write(0, "faulty download, then more");
    // A second archive in the same second reuses the name and replaces the copy with the whole
    // current log, leaving no ".part" file.
    EXPECT_EQ(Archive(dir.path(), at), target);
    EXPECT_EQ(archived(), "faulty download, then more");
    EXPECT_FALSE(QFile::exists(target + ".part"));
}

TEST_F(SerialLogRotationTest, ArchiveWithoutALogOnlyMakesTheFolder)
{
    // With no current log there is nothing to copy: the result is empty, but the folder is still
    // created.
    EXPECT_TRUE(Archive(dir.path()).isEmpty());
    EXPECT_TRUE(QDir(dir.filePath("ErrorLogs")).exists());
}

}  // namespace
