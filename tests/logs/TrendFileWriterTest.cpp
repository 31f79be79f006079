/*
 * Checks the trend file writer on .Das files of 42-byte records. Each record holds a day-number
 * double at byte 0, six floats from byte 8 and a 16-bit range word at byte 40. Records up to
 * MemoryRecords are amended in memory and later ones on disk, and cells already in the file are
 * kept. A write that fails must name the file, leave an existing file as it was and leave no new
 * one behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "logs/TrendFileWriter.h"
#include "support/FullFolder.h"
#include "platform/VbDate.h"

namespace {

// Record n counts from 1; for example, record 2, gas 3 starts at byte 42 + 8 + 8 = 58.
float cell(const QByteArray& b, qint64 n, int gas)
{
    return qFromLittleEndian<float>(b.constData() + (n - 1) * 42 + 8 + 4 * (gas - 1));
}

TEST(TrendFileWriter, AmendsTheFileInMemoryAndPastTheBoundOnDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.Das");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray rec(42, '\0');
        qToLittleEndian(3.5f, rec.data() + 8 + 4); // gas 2 of record 1 written before
        qToLittleEndian(quint16(4), rec.data() + 40);
        f.write(rec);
    }
    const QDateTime t(QDate(2021, 3, 15), QTime(14, 5, 9));
    // Two records past the memory bound, so this record takes the disk path and the file grows to
    // `far` records.
    const qint32 far = TrendFileWriter::MemoryRecords + 2;
    TrendFileWriter w;
    w.Open(path);
    w.Write(1, 1, 0.0f, t, 1);
    w.Write(far, 3, 7.0f, t.addSecs(10), 0);
    EXPECT_EQ(w.Close(), "");

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_EQ(b.size(), qint64(far) * 42);
    // A written 0.0 is stored as -20000, the true-zero mark, while the earlier 3.5 of gas 2 stays.
    EXPECT_FLOAT_EQ(cell(b, 1, 1), -20000.0f); // a true zero
    EXPECT_FLOAT_EQ(cell(b, 1, 2), 3.5f);      // kept
    // Range bit 1 joins the 4 already in the word, giving 5.
    EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 40), 5);
    EXPECT_EQ(VbDate::FromDayNumber(qFromLittleEndian<double>(b.constData())), t);
    EXPECT_FLOAT_EQ(cell(b, far, 3), 7.0f);
    // The record in between was never written and reads 0.
    EXPECT_FLOAT_EQ(cell(b, far - 1, 3), 0.0f);
}

TEST(TrendFileWriter, AFileTheDiskDoesNotTakeWholeIsNamedAndTheOldOneKept)
{
    const QDateTime t(QDate(2021, 3, 15), QTime(14, 5, 9));
    // Kept in memory until Close, so the whole file is refused at once or part way.
    for (const int records : {3, 400, 2000}) {
        FullFolder folder;
        const QByteArray old(42, '\x01');
        ASSERT_TRUE(folder.put("old.Das", old));
        folder.fill(0);
        if (!folder.mounted() && !folder.refuses())
            GTEST_SKIP() << "this machine has no way to refuse a write here";
        // old.Das exists before the write; new.Das does not.
        for (const QString name : {"old.Das", "new.Das"}) {
            TrendFileWriter w;
            w.Open(folder.filePath(name));
            for (int r = 1; r <= records; ++r)
                w.Write(r, 1, float(r), t.addSecs(r), 0);
            const QString failure = w.Close();
            EXPECT_TRUE(failure.contains(folder.filePath(name))) << failure.toStdString();
            if (folder.mounted()) {
                EXPECT_TRUE(failure.contains(QString::fromLocal8Bit(strerror(ENOSPC)))) << failure.toStdString();
            }
        }
        QFile kept(folder.filePath("old.Das"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), old) << records;
        // The old file is unchanged, and no new or leftover file remains in the folder.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"old.Das"}) << records;
    }
}

TEST(TrendFileWriter, AFileThatCannotBeReadDropsTheLogsCellsAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.Das");
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file should be
    TrendFileWriter w;
    w.Open(path);
    w.Write(1, 1, 1.0f, QDateTime(QDate(2021, 3, 15), QTime(14, 5, 9)), 0);
    // A folder in the file's place cannot be read, so Close reports the path. A second Close has
    // nothing left to write and returns an empty text.
    EXPECT_TRUE(w.Close().contains(path));
    EXPECT_EQ(w.Close(), "");
}

} // namespace
