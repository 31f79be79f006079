/*
 * Runs the link's download commands against the simulator over a pseudo-terminal and checks the
 * file each writes, the block reads it sends, the status it ends in and its serial log lines. The
 * QvsimDownload fixture adds the image path, a filter that keeps only block reads from the sent
 * commands, and a way to fault the reply to one block read, counted from the first request after
 * the connection probe. Each test seeds the simulator's image and runs one download method. It
 * then compares the file with the image and the requests with a plan built by blocks().
 */
#include "QvsimFixture.h"
#include "SignalCount.h"
#include "logs/ILogCollection.h"
#include "platform/VbError.h"
#include "support/FullFolder.h"

#include <QRandomGenerator>

using namespace LinkFrame;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// non-empty expectation instead of stopping the test here.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate makes the given bytes the whole file; ASSERT_TRUE in a void helper returns only from
// this helper, so the calling test carries on after a failed open.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray blockRequest(int n)
{
    // Block numbers are upper-case hex padded to four digits: block 2047 gives EP,R,07FF and block
    // 10 gives EP,R,000A.
    return "EP,R," + QByteArray::number(n, 16).toUpper().rightJustified(4, '0');
}

// Each pair is an inclusive range taken in the order given, so {{127,127},{0,2}} yields reads of
// 127, 0, 1, 2; a pair whose first exceeds its last adds nothing.
QList<QByteArray> blocks(std::initializer_list<std::pair<int, int>> runs)
{
    QList<QByteArray> out;
    for (const auto& [first, last] : runs)
        for (int n = first; n <= last; ++n)
            out.append(blockRequest(n));
    return out;
}

// Records each path it is handed and reports failure, so a test sees what ReadBinDump passed on
// without parsing the image.
class RecordingCollection : public ILogCollection
{
public:
    bool ReadBinaryLog(const QString& fpath) override
    {
        paths.append(fpath);
        return false;
    }
    QStringList paths;
};

}  // namespace

class QvsimDownload : public QvsimMethods
{
protected:
    QString image() const { return dir.filePath(QStringLiteral("QV4820.DAT")); }

    // The blocks the link asked for, in order.
    QList<QByteArray> blockRequests() const
    {
        QList<QByteArray> out;
        for (const QByteArray& c : sent())
            if (c.startsWith("EP,R,"))
                out.append(c);
        return out;
    }

    // Fails the reply to the given block request (0 = the first block the download asks for).
    void failReply(SimFaults::Kind kind, int blockRequest)
    {
        SimFaults faults;
        // Request numbers run across the whole line from 1, so the download's first block read is
        // probeRequests + 1; with one probe request, block request 2 is line request 4.
        faults.add({kind, int(probeRequests) + 1 + blockRequest});
        pty.setFaults(faults);
    }
};

TEST_F(QvsimDownload, CompleteDownloadReproducesTheImageByteForByte)
{
    // A fixed seed gives the same image on every run; the loop writes four bytes per step, so the
    // image size must be a multiple of four.
    QRandomGenerator random(4820);
    for (qsizetype i = 0; i < engine.image().size(); i += 4) {
        const quint32 v = random.generate();
        std::memcpy(engine.image().data() + i, &v, 4);
    }
    // A short file of other bytes shows the complete download rewrites the file to the image's
    // length rather than patching it.
    writeFile(image(), QByteArray(100, 'x'));  // an old file is made anew
    SignalCount progress(&link, &uclQvif::DumpMessage);
    ASSERT_TRUE(link.GetBinDump(image(), 0, 2047));
    EXPECT_EQ(readFile(image()), engine.image());
    EXPECT_EQ(blockRequests(), blocks({{0, 2047}}));
    EXPECT_EQ(link.Status(), uclQvif::kDone);
    EXPECT_EQ(progress.arguments.value(0).toString(), QStringLiteral("Initialize Local Image"));
    EXPECT_EQ(progress.arguments.value(1).toString(), QStringLiteral("Get FLASH Image"));
    // The last progress message names the last block in the same four-digit hex as its request.
    EXPECT_EQ(progress.arguments.last().toString(), QStringLiteral("Get FLASH Image 07FF"));
    const QString log = logLines().join(u'\n');
    EXPECT_EQ(log.count(QStringLiteral("--- Dump List Download Started. ---")), 1);
    EXPECT_EQ(log.count(QStringLiteral("--- Dump List Download Finished. ---")), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("[Time = ])")));
}

TEST_F(QvsimDownload, PartialRangeKeepsTheOtherBlocksOfTheFile)
{
    engine.image().fill('\x22');
    // With a 0x100000-byte file of 0x11 and an image of 0x22, blocks 10 to 20 (11 blocks of 512)
    // must become 0x22. Bytes before 5120 and from 10752 on must stay 0x11.
    writeFile(image(), QByteArray(0x100000, '\x11'));
    ASSERT_TRUE(link.GetBinDump(image(), 10, 20));
    const QByteArray file = readFile(image());
    EXPECT_EQ(file.left(10 * 512), QByteArray(10 * 512, '\x11'));
    EXPECT_EQ(file.mid(10 * 512, 11 * 512), QByteArray(11 * 512, '\x22'));
    EXPECT_EQ(file.mid(21 * 512), QByteArray(0x100000 - 21 * 512, '\x11'));
}

TEST_F(QvsimDownload, FastDownloadOfAnErasedInstrumentRequestsThePlannedBlocks)
{
    writeFile(image(), QByteArray(0x100000, '\x11'));
    ASSERT_TRUE(link.GetFastBinDump(image()));
    // The plan reads block 127, then 0 to 2, then every 32nd block from 256 to 544, then one block
    // and a run of three for each further area. Only the reads are pinned, not why each is chosen.
    QList<QByteArray> plan = blocks({{127, 127}, {0, 2}});
    for (int k = 0; k < 10; ++k)
        plan += blocks({{256 + 32 * k, 256 + 32 * k}});
    plan += blocks({{767, 767}, {632, 634}, {1535, 1535}, {1280, 1282}, {895, 895}, {768, 770}, {1023, 1023},
                    {896, 898}, {1279, 1279}, {1024, 1026}, {255, 255}, {128, 130}});
    EXPECT_EQ(blockRequests(), plan);
    // Blocks that are not read still end as 0xFF, since the whole file must equal the erased
    // value.
    EXPECT_EQ(readFile(image()), QByteArray(0x100000, char(0xFF)));
    // Counts log lines that are exactly ---, not lines that contain it.
    EXPECT_EQ(logLines().count(QStringLiteral("---")), 8);
}

// The download time of the fast download runs from before its one-second pause at the start.
TEST_F(QvsimDownload, FastDownloadTimeCountsTheStartPause)
{
    SimFaults faults;
    // Slows the reply to the first request after the probe; the check below needs only a nonzero
    // seconds count.
    faults.add({SimFaults::Kind::Slow, int(probeRequests) + 1, 200});
    pty.setFaults(faults);
    ASSERT_TRUE(link.GetFastBinDump(image()));
    const QStringList log = logLines();
    const auto finished = std::find_if(log.begin(), log.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("--- Dump List Download Finished. ---"));
    });
    ASSERT_NE(finished, log.end());
    EXPECT_TRUE(finished->contains(QStringLiteral("[Time = 00:00:"))) << finished->toStdString();
    EXPECT_FALSE(finished->contains(QStringLiteral("[Time = 00:00:00]"))) << finished->toStdString();
}

TEST_F(QvsimDownload, FastDownloadReadsWrittenAreasWhole)
{
    engine.image().replace(0, 0x10000, QByteArray(0x10000, '\x01'));  // power events wrapped
    engine.image()[256 * 512] = '\x02';  // first alarm sector: its first record only
    engine.image()[1535 * 512 + 511] = '\x03';  // interval ring wrapped
    ASSERT_TRUE(link.GetFastBinDump(image()));
    // Because block 127 shows written data, the power event area is read whole (0 to 127). The
    // alarm area follows from block 256 through 257 to 272 and 273 to 275.
    QList<QByteArray> plan = blocks({{127, 127}, {0, 127}, {256, 256}, {257, 272}, {273, 275}});
    for (int k = 1; k < 10; ++k)
        plan += blocks({{256 + 32 * k, 256 + 32 * k}});
    plan += blocks({{767, 767}, {632, 634}, {1535, 1535}, {1280, 1534}});
    // Only the plan's prefix is compared, since later reads are not pinned; the first 0x48000
    // bytes are 576 blocks that must match the image.
    EXPECT_EQ(blockRequests().mid(0, plan.size()), plan);
    EXPECT_EQ(readFile(image()).left(0x48000), engine.image().left(0x48000));
}

TEST_F(QvsimDownload, DamagedBlockEndsTheDownloadAndAsksForTheRetry)
{
    struct Case
    {
        const char* name;
        bool fast;
        int failed;  // the block request that gets a wrong check value
    };
    const Case cases[] = {{"complete", false, 5}, {"fast, inside the power event area", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = pty.requests().size();
        // Counting from the requests so far makes failReply and blockRequests start at this case,
        // so the first case's traffic does not shift the second's numbers.
        probeRequests = before;
        failReply(SimFaults::Kind::BadSum, c.failed);
        const bool ok = c.fast ? link.GetFastBinDump(image()) : link.GetBinDump(image(), 0, 2047);
        EXPECT_FALSE(ok);
        EXPECT_EQ(link.Status(), uclQvif::kReady);
        // Handled as a block that did not come: the download ends and may be repeated once.
        EXPECT_TRUE(link.BinaryRetry());
        EXPECT_TRUE(link.Cancel());
        // The faulted read is the last one sent: with failed = 5, reads 0 to 5 make six.
        EXPECT_EQ(blockRequests().size(), c.failed + 1);
        EXPECT_TRUE(logLines().contains(QStringLiteral("= check error =")));
        // Clears the fault so the next case's download is not damaged by it.
        pty.setFaults({});
    }
}

TEST_F(QvsimDownload, MissingBlockAsksForTheRetry)
{
    engine.mute("EP,R,0003");
    EXPECT_FALSE(link.GetBinDump(image(), 0, 2047));
    EXPECT_TRUE(link.BinaryRetry());
    EXPECT_TRUE(link.Cancel());
    EXPECT_EQ(blockRequests().last(), blockRequest(3));
    EXPECT_TRUE(logLines().contains(QStringLiteral("= timeout =")));
}

TEST_F(QvsimDownload, UserCancelEndsTheDownload)
{
    // Sets the cancel flag as soon as the fifth block read reaches the simulator, so that read is
    // the last; a user cancel leaves no retry to offer.
    QObject::connect(&pty, &SimPty::requestReceived, &link, [this](const QByteArray& f) {
        if (f.contains("EP,R,0004"))
            link.setCancel(true);
    });
    EXPECT_FALSE(link.GetBinDump(image(), 0, 2047));
    EXPECT_FALSE(link.BinaryRetry());
    EXPECT_EQ(blockRequests().size(), 5);
}

TEST_F(QvsimDownload, BlockRecordsErasedOrWritten)
{
    struct Case
    {
        const char* name;
        QByteArray block;
        qint16 recsize;
        bool breakOnErased;
        qint16 expected;
    };
    const QByteArray erased(256, char(0xFF));
    const QByteArray written(256, '\0');
    const Case cases[] = {
        {"written then erased, break", written + erased, 256, true, 3},
        {"written then erased", written + erased, 256, false, 3},
        {"all erased", erased + erased, 256, true, 1},
        {"no erased record", written + written, 256, false, 2},
        {"erased then written, break", erased + written, 256, true, 1},
        {"erased then written", erased + written, 256, false, 3},
        {"one byte in each 16", QByteArray(512, char(0xFF)).replace(0, 1, "A"), 16, false, 3},
    };
    QByteArray file;
    for (const Case& c : cases)
        file += c.block;
    // Case i occupies the 512 bytes at offset i*512, which is where inRecord is pointed for it.
    writeFile(image(), file);
    link.setBinDumpPath(image());
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(link.inRecord(i * 512, cases[i].recsize, cases[i].breakOnErased), cases[i].expected) << cases[i].name;
    link.setBinDumpPath(dir.filePath(QStringLiteral("missing.DAT")));
    // With no file at the dump path inRecord throws VbError rather than returning a count.
    EXPECT_THROW(link.inRecord(0, 256, true), VbError);
}

TEST_F(QvsimDownload, ImageIsHandedToTheCollection)
{
    RecordingCollection logs;
    EXPECT_TRUE(link.ReadBinDump(image(), &logs));
    EXPECT_EQ(logs.paths, QStringList{image()});
    EXPECT_TRUE(link.ReadBinDump(image(), nullptr));
    // Two calls leave four lines naming the dump list download, two per call, whether or not a
    // collection is given.
    EXPECT_EQ(logLines().join(u'\n').count(QStringLiteral("--- Dump List Download")), 4);
}

TEST_F(QvsimDownload, DumpListListsTheWholeFram)
{
    const QString path = dir.filePath(QStringLiteral("DumpEF.dat"));
    ASSERT_TRUE(link.GetRomDump2(path));
    // 256 reads of 128 bytes list 0x8000 bytes as 2048 sixteen-byte lines. That makes 128 pages,
    // each a header, a rule, 16 data lines and one more.
    EXPECT_EQ(sent().size(), 256);
    EXPECT_EQ(sent().last(), QByteArray("EF,R,00FF"));
    const QStringList lines = QString::fromLatin1(readFile(path)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4 + 128 * 19 + 2 + 1);
    EXPECT_EQ(lines[0], QStringLiteral(";\tQV-4820 Data Logger Program"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(";\tFRAM Dump (EF) List ")));
    EXPECT_EQ(lines[4].size(), 74);
    EXPECT_EQ(lines[5], QString(74, u'-'));
    EXPECT_EQ(lines[6], QStringLiteral("000000 00 01 02 03 04 05 06 07  08 09 0A 0B 0C 0D 0E 0F   ................"));
    // Page 127's last data line starts at 007FF0, the last 16 bytes of 0x8000.
    EXPECT_EQ(lines[4 + 127 * 19 + 2 + 15].left(6), QStringLiteral("007FF0"));
    EXPECT_TRUE(lines[lines.size() - 2].startsWith(QStringLiteral(";\tTotal Download Time = 00:00:")));
}

// A disk that fills while the list is written fails the list with the system's reason, so that its
// caller can name the file; the instrument is read to its end all the same.
TEST_F(QvsimDownload, DumpListTheDiskRefusesPartWayThrows)
{
    FullFolder disk;
    if (!disk.mounted())
        GTEST_SKIP() << "needs a small disk of its own to fill part way through the list";
    disk.fill(4096);
    const QString path = disk.filePath(QStringLiteral("DumpEF.dat"));
    QString reason;
    // The return value is not used: the test expects a VbError carrying the system's no-space
    // text, and reason stays empty if nothing is thrown.
    try {
        link.GetRomDump2(path);
    } catch (const VbError& e) {
        reason = e.Description();
    }
    EXPECT_TRUE(reason.contains(QStringLiteral("No space left on device"))) << reason.toStdString();
    EXPECT_EQ(link.Status(), uclQvif::kReady);
    EXPECT_EQ(sent().size(), 256);
}

TEST_F(QvsimDownload, DumpListThatEndsEarlyPadsItsLastPage)
{
    // Muting the fourth read stops the list after 384 bytes, whose last line starts at 000170. The
    // second page is still filled out to 0001F0 with FF.
    engine.mute("EF,R,0003");
    const QString path = dir.filePath(QStringLiteral("DumpEF.dat"));
    EXPECT_FALSE(link.GetRomDump2(path));
    EXPECT_EQ(link.Status(), uclQvif::kReady);
    const QStringList lines = QString::fromLatin1(readFile(path)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4 + 2 * 19 + 2 + 1);
    const QString lastLine = lines[4 + 19 + 2 + 15];
    EXPECT_EQ(lastLine, QStringLiteral("0001F0 FF FF FF FF FF FF FF FF  FF FF FF FF FF FF FF FF   ................"));
    EXPECT_EQ(lines[4 + 19 + 2 + 7].left(6), QStringLiteral("000170"));
}
