/*
 * Checks the factory setting record. Fields turns one clsInstrument and a read time into a fixed
 * count of text columns. JoinLine makes those columns into one comma-separated line, FilePath
 * names the file inside a start folder, and Append adds the line to that file. The tests build an
 * instrument with only channel 0 enabled and check number formatting, code lookups and quoting.
 * They also check the file name, and how Append behaves on an existing file, under a missing
 * folder and on a full disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "instrument/FactoryRecord.h"
#include "instrument/clsInstrument.h"
#include "support/FullFolder.h"

namespace {

// Channel 0's values cover each number format the record uses: one too wide for five characters,
// short ones that get padded, and -10000, which the record shows as stars.
clsInstrument instrumentWithOneChannel()
{
    clsInstrument m;
    m.setGasEnabled(0, true);
    m.setGasName(0, QStringLiteral("CH4"));
    m.setGasPoint(0, 1);
    m.setWarning(0, 1000.5f);
    m.setAlarm(0, 19.5f);
    m.setStel(0, 50.0f);
    m.setTwa(0, -10000.0f);
    m.setAutoCalib(0, 0.0f);
    // Channels 1 to 5 are switched off, so every column from 39 to the end reads as five dashes.
    for (qint16 ch = 1; ch < 6; ++ch)
        m.setGasEnabled(ch, false);
    return m;
}

} // namespace

TEST(FactoryRecord, PointsArePaddedToFiveAndNeverCut)
{
    const QStringList f = FactoryRecord::Fields(instrumentWithOneChannel(), QDateTime::currentDateTime());
    ASSERT_EQ(f.size(), FactoryRecord::Columns);
    // Columns 30 to 35 hold channel 0's name, warning, alarm, STEL, TWA and auto-calibration
    // values. Each number has one decimal place (GasPoint 1) and is right-aligned to five
    // characters; 1000.5 needs six characters and is kept whole rather than cut.
    EXPECT_EQ(f[30], QStringLiteral("CH4"));
    EXPECT_EQ(f[31], QStringLiteral("1000.5"));
    EXPECT_EQ(f[32], QStringLiteral(" 19.5"));
    EXPECT_EQ(f[33], QStringLiteral(" 50.0"));
    EXPECT_EQ(f[34], QStringLiteral("*****"));
    EXPECT_EQ(f[35], QStringLiteral("  0.0"));
    for (int i = 39; i < FactoryRecord::Columns; ++i)
        EXPECT_EQ(f[i], QStringLiteral("-----")) << i;
}

TEST(FactoryRecord, TheRomNumberIsAlwaysFiveDigits)
{
    // Column 4 keeps the last five digits of the ROM number, with leading zeros: 123456 gives
    // 23456, 1234567 gives 34567 and 7 gives 00007.
    const struct { qint32 rom; const char* want; } cases[] = {
        {0, "00000"}, {7, "00007"}, {1234, "01234"}, {12345, "12345"}, {123456, "23456"}, {1234567, "34567"},
    };
    for (const auto& c : cases) {
        clsInstrument m = instrumentWithOneChannel();
        m.setRomNumber(c.rom);
        const QDateTime read(QDate(2026, 5, 4), QTime(3, 2, 1));
        EXPECT_EQ(FactoryRecord::Fields(m, read)[4], QLatin1String(c.want)) << c.rom;
    }
}

TEST(FactoryRecord, CodesOutsideTheirListsGiveEmptyFieldsAndTheLineKeepsItsColumns)
{
    clsInstrument m = instrumentWithOneChannel();
    // Each code here lies outside the list its column looks up, so that column comes out empty
    // while the line still has Columns entries.
    m.setBumpTime(4);
    m.setBumpThreshold(-1);
    m.setBumpFailCalTime(2);
    m.setBhTime(3);
    m.setCalCheck(7);
    const QStringList f = FactoryRecord::Fields(m, QDateTime::currentDateTime());
    ASSERT_EQ(f.size(), FactoryRecord::Columns);
    for (int i : {11, 23, 24, 25, 28})
        EXPECT_EQ(f[i], QString()) << i;

    // Codes inside the lists map to their values: bump time 3 gives 90, threshold 4 gives 50,
    // fail-cal time 1 gives 120 and bh time 2 gives 60.
    m.setBumpTime(3);
    m.setBumpThreshold(4);
    m.setBumpFailCalTime(1);
    m.setBhTime(2);
    const QStringList g = FactoryRecord::Fields(m, QDateTime::currentDateTime());
    EXPECT_EQ(g[23], QStringLiteral("90"));
    EXPECT_EQ(g[24], QStringLiteral("50"));
    EXPECT_EQ(g[25], QStringLiteral("120"));
    EXPECT_EQ(g[28], QStringLiteral("60"));
}

TEST(FactoryRecord, OnlyFieldsWithCommasQuotesOrLineBreaksAreQuoted)
{
    // Fields holding a comma, a double quote, LF or CR are wrapped in quotes, with inner quotes
    // doubled. Spaces, leading blanks and an empty field stay bare, so the empty last field just
    // ends the line after a comma.
    EXPECT_EQ(FactoryRecord::JoinLine({"A 1", " 19.5", "a,b", "say \"hi\"", "x\ny", "p\rq", ""}),
              QStringLiteral("A 1, 19.5,\"a,b\",\"say \"\"hi\"\"\",\"x\ny\",\"p\rq\","));
}

TEST(FactoryRecord, TheNameStaysInTheStartFolder)
{
    // FilePath puts exactly one separator after the folder, whether or not the folder ends with a
    // slash, and puts the suffix before the .csv extension.
    EXPECT_EQ(FactoryRecord::FilePath(QStringLiteral("/tmp/start"), QString()),
              QStringLiteral("/tmp/start/QV-4820_Setting.csv"));
    EXPECT_EQ(FactoryRecord::FilePath(QStringLiteral("/tmp/start/"), QStringLiteral("_L2")),
              QStringLiteral("/tmp/start/QV-4820_Setting_L2.csv"));
}

TEST(FactoryRecord, AnExistingFileGetsNoHeaderAndAMissingFolderFails)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QV-4820_Setting.csv"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
    }
    ASSERT_TRUE(FactoryRecord::Append(path, instrumentWithOneChannel(), QDateTime::currentDateTime()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Three pieces mean the old line, the new line and the empty piece after the final LF. So
    // Append wrote no header and ended its own line with CR LF.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QByteArray("old\r"));
    EXPECT_TRUE(lines[1].endsWith('\r'));
    EXPECT_EQ(lines[2], QByteArray());

    QString problem;
    // A path under a folder that does not exist makes Append return false and fill the problem
    // text.
    EXPECT_FALSE(FactoryRecord::Append(dir.filePath(QStringLiteral("missing/x.csv")), instrumentWithOneChannel(),
                                       QDateTime::currentDateTime(), &problem));
    EXPECT_FALSE(problem.isEmpty());
}

TEST(FactoryRecord, AFullDiskLeavesTheRecordAsItWasAndSaysWhy)
{
    FullFolder folder;
    // A whole page, so the next line needs room the disk no longer has.
    const QByteArray old = QByteArray(4094, 'o') + "\r\n";
    ASSERT_TRUE(folder.put(QStringLiteral("QV-4820_Setting.csv"), old));
    folder.fill(0);
    if (!folder.mounted())
        GTEST_SKIP() << "only a real full disk refuses a write to a file that is there";
    const QString path = folder.filePath(QStringLiteral("QV-4820_Setting.csv"));
    QString problem;
    EXPECT_FALSE(FactoryRecord::Append(path, instrumentWithOneChannel(), QDateTime::currentDateTime(), &problem));
    // The problem text is the system message for ENOSPC, and the file must read back byte for byte
    // as before, so the failed append left no partial line.
    EXPECT_EQ(problem, QString::fromLocal8Bit(strerror(ENOSPC)));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
}
