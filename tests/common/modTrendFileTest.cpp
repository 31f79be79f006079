/*
 * Tests pin down the binary layout of trend files and the rules for naming trend files and
 * deleting trend folders. Records are numbered from 1 and each takes 42 bytes, as the raw reads
 * show: a little-endian double time at offset 0, floats for gas slots 1 to 8 from offset 8, and a
 * 16-bit field of range bits at offset 40. TrendFileTest keeps one read-write file open per test
 * and rereads it through a second handle after a flush. DeleteFolderTest builds a trend root with
 * a dated subfolder and a sibling folder that every call must leave in place.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "common/modMain.h"
#include "common/modTrendFile.h"
#include "platform/VbDate.h"

namespace {

class TrendFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetMainGlobals();
        ASSERT_TRUE(dir.isValid());
        file.setFileName(dir.filePath("log.Das"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    }
    void TearDown() override { resetMainGlobals(); }

    QByteArray contents()
    {
        file.flush();
        QFile f(file.fileName());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QTemporaryDir dir;
    QFile file;
    const QDateTime t0{QDate(2023, 5, 31), QTime(12, 0, 9)};
};

// Presets v and the flag with values the call should replace, so a check proves ReadTrendValue
// wrote both.
float read(QFile& f, qint32 rec, qint16 gas, bool* flag = nullptr)
{
    float v = 123.0f;
    bool fl = true;
    ReadTrendValue(rec, f, gas, v, fl);
    if (flag)
        *flag = fl;
    return v;
}

} // namespace

TEST_F(TrendFileTest, TrueZeroAndUnwrittenValues)
{
    // Record 5 starts at 4 × 42 = 168, and gas 2 sits at 168 + 12 = 180. A true zero is stored
    // there as -20000 but reads back as 0, while a slot never written reads -10000.
    WriteTrendValue(5, file, 2, 0.0f, t0, 0);
    const QByteArray bytes = contents();
    ASSERT_EQ(bytes.size(), 5 * 42);
    EXPECT_EQ(qFromLittleEndian<float>(bytes.constData() + 180), -20000.0f);
    EXPECT_DOUBLE_EQ(qFromLittleEndian<double>(bytes.constData() + 168), VbDate::ToDayNumber(t0));
    EXPECT_EQ(read(file, 5, 2), 0.0f);
    EXPECT_EQ(read(file, 5, 6), -10000.0f);

    // Status codes and ordinary readings pass unchanged.
    WriteTrendValue(5, file, 3, -10253.0f, t0, 0);
    WriteTrendValue(5, file, 8, 12.5f, t0, 0);
    EXPECT_EQ(read(file, 5, 3), -10253.0f);
    EXPECT_EQ(read(file, 5, 8), 12.5f);
    // Rewriting slots of the same record does not grow the file.
    EXPECT_EQ(contents().size(), 5 * 42);
}

TEST_F(TrendFileTest, RangeBitsOnlyAccumulate)
{
    // The range value is OR-ed into the record's shared field: 4, then 128, gives 132. Gas 1's
    // write with 0 clears nothing, and gas 3 then reads its flag as set while gas 1 reads clear.
    WriteTrendValue(1, file, 3, 1.0f, t0, 4);
    WriteTrendValue(1, file, 1, 2.0f, t0, 0);
    bool flag = false;
    read(file, 1, 3, &flag);
    EXPECT_TRUE(flag);
    read(file, 1, 1, &flag);
    EXPECT_FALSE(flag);
    EXPECT_EQ(qFromLittleEndian<quint16>(contents().constData() + 40), 4);
    WriteTrendValue(1, file, 8, 2.0f, t0, 128);
    EXPECT_EQ(qFromLittleEndian<quint16>(contents().constData() + 40), 132);
}

TEST_F(TrendFileTest, WritingPastTheEndLeavesZeroRecords)
{
    // Writing record 10 into an empty file extends it to 10 × 42 = 420 bytes. The zero-filled
    // records before it read as unwritten (-10000), not as 0.
    WriteTrendValue(10, file, 1, 3.0f, t0, 0);
    const QByteArray bytes = contents();
    ASSERT_EQ(bytes.size(), 420);
    EXPECT_EQ(bytes.left(9 * 42), QByteArray(9 * 42, '\0'));
    for (qint32 rec = 1; rec <= 9; ++rec)
        for (qint16 gas = 1; gas <= 8; ++gas)
            EXPECT_EQ(read(file, rec, gas), -10000.0f) << rec << " " << gas;
    // Records past the end read as unwritten too.
    bool flag = true;
    EXPECT_EQ(read(file, 40, 4, &flag), -10000.0f);
    EXPECT_FALSE(flag);
    // The time of a record is the last one written into it.
    WriteTrendValue(10, file, 2, 4.0f, t0.addSecs(60), 0);
    // Record 10's time sits at 9 × 42 = 378.
    EXPECT_DOUBLE_EQ(qFromLittleEndian<double>(contents().constData() + 378), VbDate::ToDayNumber(t0.addSecs(60)));
}

TEST(TrendFileNames, SafeFileNameAndPath)
{
    // Characters not allowed in file names become underscores, and so do codes 0, 9 and 19. Codes
    // 20 and 25 are kept.
    EXPECT_EQ(SafeFileName("Log 12:30?"), "Log 12_30_");
    EXPECT_EQ(SafeFileName(QString("a\tb") + QChar(25) + "c"), QString("a_b") + QChar(25) + "c");
    EXPECT_EQ(SafeFileName("*<>:\\/?|\""), "_________");
    EXPECT_EQ(SafeFileName(QString(QChar(0)) + QChar(19) + QChar(20)), QString("__") + QChar(20));

    resetMainGlobals();
    gMain().TrendDataFolder = "/data/Data";
    // 'MM/yy' becomes a yy/MM folder under the trend root, and the name goes through SafeFileName
    // with '.Das' added.
    EXPECT_EQ(TrendFilePath("05/23", "ST1:05/31"), "/data/Data/23/05/ST1_05_31.Das");
    resetMainGlobals();
}

class DeleteFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetMainGlobals();
        root = dir.filePath("Data");
        ASSERT_TRUE(QDir().mkpath(root + "/23/05"));
        touch(root + "/23/05/a.Das");
        gMain().TrendDataFolder = root;
        ASSERT_TRUE(QDir().mkpath(dir.filePath("outside")));
        touch(dir.filePath("outside/keep.txt"));
    }
    void TearDown() override { resetMainGlobals(); }

    static void touch(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    QTemporaryDir dir;
    QString root;
};

TEST_F(DeleteFolderTest, DeletesTheRootOrAFolderInsideIt)
{
    // Deleting a subfolder keeps its parent, and the root itself may be deleted even with a
    // trailing slash. A path that does not exist is ignored without an error.
    DeleteFolder(root + "/23/05");
    EXPECT_FALSE(QDir(root + "/23/05").exists());
    EXPECT_TRUE(QDir(root + "/23").exists());
    DeleteFolder(root + "/");
    EXPECT_FALSE(QDir(root).exists());
    EXPECT_TRUE(QFile::exists(dir.filePath("outside/keep.txt")));
    DeleteFolder(root + "/no/such/folder"); // silently nothing
}

TEST_F(DeleteFolderTest, NeverLeavesTheTrendRoot)
{
    // Empty, blank, the filesystem root, a sibling, a path that climbs out with '..' and the
    // root's parent are all refused.
    for (const QString& p : {QString(), QString("   "), QString("/"), dir.filePath("outside"),
                             root + "/../outside", dir.path()})
        DeleteFolder(p);
    EXPECT_TRUE(QFile::exists(dir.filePath("outside/keep.txt")));
    EXPECT_TRUE(QFile::exists(root + "/23/05/a.Das"));

    // A trend root of '/' does not make other folders deletable: the sibling stays.
    gMain().TrendDataFolder = "/";
    DeleteFolder(dir.filePath("outside"));
    EXPECT_TRUE(QFile::exists(dir.filePath("outside/keep.txt")));
}

TEST_F(DeleteFolderTest, LinksAreNotFollowed)
{
    // One link lies inside the folder being deleted, and one is itself the named target. The link
    // itself is refused, and deleting its parent folder removes the inner link without touching
    // the files it points to.
    ASSERT_TRUE(QFile::link(dir.filePath("outside"), root + "/23/link"));
    ASSERT_TRUE(QFile::link(dir.filePath("outside"), root + "/alias"));
    DeleteFolder(root + "/alias"); // a link named as the folder: refused
    EXPECT_TRUE(QFile::exists(dir.filePath("outside/keep.txt")));
    DeleteFolder(root + "/23");
    EXPECT_FALSE(QFileInfo::exists(root + "/23"));
    EXPECT_TRUE(QFile::exists(dir.filePath("outside/keep.txt")));
}

TEST_F(DeleteFolderTest, ReadOnlyFilesStay)
{
    const QString ro = root + "/23/05/ro.Das";
    touch(ro);
    // A file without write permission stays while its neighbour is deleted. Write permission is
    // given back at the end.
    ASSERT_TRUE(QFile::setPermissions(ro, QFileDevice::ReadOwner));
    DeleteFolder(root + "/23");
    EXPECT_TRUE(QFile::exists(ro));
    EXPECT_FALSE(QFile::exists(root + "/23/05/a.Das"));
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
