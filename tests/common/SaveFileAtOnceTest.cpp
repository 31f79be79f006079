/*
 * Tests SaveFileAtOnce, PutFileInPlace and AppendToFile, each of which returns an empty string on
 * success and an error text otherwise. FullFolder is filled until only a given room is left, so
 * that writes fail early, midway or only at commit. After each failure the tests check that the
 * old file still holds its old bytes and that no extra file is left in the folder.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/FullFolder.h"
#include "common/AppendToFile.h"
#include "common/SaveFileAtOnce.h"

namespace {

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

QStringList files(const FullFolder& folder)
{
    return QDir(folder.path()).entryList(QDir::Files); // the filler is hidden
}

// A disk with `room` bytes left and a file of `size` bytes to write onto it.
struct FullCase
{
    qint64 room;
    qint64 size;
};

// The rooms and sizes make the failure surface at commit, partway through, and early once the
// write buffer is passed.
const FullCase kFullCases[] = {
    {0, 100},             // all of it still buffered when the file is committed
    {2 * 1024, 20'000},   // the first writes fit, a later one does not
    {40 * 1024, 100'000}, // past the write buffer, refused on the way
};

const QByteArray kOld("old file\r\n");

} // namespace

TEST(SaveFileAtOnce, WritesTheNewFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    // The writer reports whether all its bytes were accepted.
    ASSERT_EQ(SaveFileAtOnce(path, [](QIODevice& out) { return out.write("new") == 3; }), "");
    EXPECT_EQ(bytes(path), "new");
    // Moving a part file that does not exist reports an error and leaves the target untouched.
    EXPECT_EQ(PutFileInPlace(dir.filePath("missing.part"), path).isEmpty(), false);
    EXPECT_EQ(bytes(path), "new");
}

TEST(SaveFileAtOnce, AFullDiskKeepsTheOldFileWholeAndSaysWhy)
{
    for (const FullCase& c : kFullCases) {
        FullFolder folder;
        ASSERT_TRUE(folder.put("a.txt", kOld));
        folder.fill(c.room);
        if (!folder.mounted() && !folder.refuses())
            GTEST_SKIP() << "this machine has no way to refuse a write here";
        const QByteArray data(int(c.size), 'x');
        const QString failure = SaveFileAtOnce(folder.filePath("a.txt"), [&](QIODevice& out) {
            return out.write(data) == data.size();
        });
        EXPECT_FALSE(failure.isEmpty()) << c.room;
        if (folder.mounted()) {
            // Only a really full mounted disk is sure to give the system's ENOSPC text. Other ways
            // of refusing a write may word it differently.
            EXPECT_EQ(failure, QString::fromLocal8Bit(strerror(ENOSPC))) << c.room;
        }
        EXPECT_EQ(bytes(folder.filePath("a.txt")), kOld) << c.room;
        // Exactly one file remains, so no temporary file is left behind.
        EXPECT_EQ(files(folder), QStringList{"a.txt"}) << c.room;
    }
}

TEST(SaveFileAtOnce, AFinishedPartReplacesTheOldFileInOneStep)
{
    FullFolder folder;
    ASSERT_TRUE(folder.put("a.pdf", kOld));
    ASSERT_TRUE(folder.put("a.pdf.part", "new"));
    // The part file is renamed over the target, so afterwards only a.pdf exists and it holds the
    // new bytes.
    EXPECT_EQ(PutFileInPlace(folder.filePath("a.pdf.part"), folder.filePath("a.pdf")), "");
    EXPECT_EQ(bytes(folder.filePath("a.pdf")), "new");
    EXPECT_EQ(files(folder), QStringList{"a.pdf"});
}

TEST(AppendToFile, AddsAtTheEndAndMakesAMissingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("r.csv");
    ASSERT_EQ(AppendToFile(path, "1\r\n"), "");
    ASSERT_EQ(AppendToFile(path, "2\r\n"), "");
    EXPECT_EQ(bytes(path), "1\r\n2\r\n");
}

TEST(AppendToFile, AFullDiskLeavesNoHalfLine)
{
    for (const FullCase& c : kFullCases) {
        FullFolder folder;
        ASSERT_TRUE(folder.put("r.csv", kOld));
        folder.fill(c.room);
        if (!folder.mounted())
            GTEST_SKIP() << "only a real full disk refuses a write to a file that is there";
        const QByteArray line(int(c.size) + 8192, 'x'); // past the old file's last page
        EXPECT_FALSE(AppendToFile(folder.filePath("r.csv"), line).isEmpty()) << c.room;
        EXPECT_EQ(bytes(folder.filePath("r.csv")), kOld) << c.room;
        // Appending to a file that does not exist on a full disk must not leave a new empty file
        // behind.
        EXPECT_FALSE(AppendToFile(folder.filePath("new.csv"), line).isEmpty()) << c.room;
        EXPECT_EQ(files(folder), QStringList{"r.csv"}) << c.room;
    }
}
