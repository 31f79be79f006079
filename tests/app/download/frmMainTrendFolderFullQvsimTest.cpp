#include <QDirIterator>

#include "app/window/MainWindowSimFixture.h"
#include "app/window/MessageColors.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "support/FullFolder.h"
#include "support/ImageBuilder.h"
#include "support/IntervalImageBuilder.h"
#include "support/SerialLogLines.h"

// The automatic mode against the simulator with a trend folder on a disk that is full or nearly
// so: a log whose samples do not fit is not counted stored, the run fails with the reason and the
// instrument keeps its data; once the disk has room, the image's logs are stored exactly once.

namespace {

constexpr int kLogs = 3;
constexpr int kSamplesPerLog = 500;

// Three interval trend logs of 500 samples each: about 21 KB of trend file apiece.
QByteArray threeLongLogs()
{
    using namespace IntervalPages;
    ImageBuilder image;
    RingWriter ring(image, 0xA0000);
    const QDateTime start(QDate(2021, 3, 15), QTime(14, 5, 9));
    for (quint16 n = 1; n <= kLogs; ++n) {
        Log log;
        log.LogNo = n;
        log.Start = start.addDays(n);
        WriteLog(ring, log, {SampleRun(0x0064, 0, 250), SampleRun(0x0065, 0, 250), Event(0, 0, 7)},
                 log.Start.addSecs(3600));
    }
    return image.data();
}

QList<qint64> trendFileSizes(const QString& root)
{
    QList<qint64> sizes;
    for (QDirIterator it(root, {"*.Das"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        sizes << QFileInfo(it.next()).size();
    return sizes;
}

// The communication log and the error logs kept beside it hold `text`.
bool communicationLogsHold(const QString& startFolder, const QString& text)
{
    for (QDirIterator it(startFolder, {"SerialLog*.log"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && QString::fromUtf8(f.readAll()).contains(text))
            return true;
    }
    return false;
}

class TrendFolderFullOnSim : public MainWindowSimTest, public ::testing::WithParamInterface<qint64>
{
protected:
    TrendFolderFullOnSim() : MainWindowSimTest(60000) {}
};

class StartFolderFullOnSim : public MainWindowSimTest
{
protected:
    StartFolderFullOnSim() : MainWindowSimTest(60000) {}
};

} // namespace

TEST_P(TrendFolderFullOnSim, NothingIsClearedUntilEverySampleIsStoredThenEachLogOnce)
{
    const qint64 room = GetParam();
    FullFolder trendFolder;
    trendFolder.fill(room);
    if (!trendFolder.mounted() && !trendFolder.refuses())
        GTEST_SKIP() << "this machine has no way to refuse a write here";
    useNewDataBase();
    gMain().TrendDataFolder = trendFolder.path();
    engine.image() = threeLongLogs();
    ASSERT_TRUE(automaticRunFails());
    expectInstrumentKept();
    const QStringList lines = logLines();
    EXPECT_TRUE(lines.contains("QV-4820 Interval Trend Download Failed.")) << lines.join('|').toStdString();
    if (trendFolder.mounted()) {
        const QString reason = QString::fromLocal8Bit(strerror(ENOSPC));
        // A failed store moves the communication log among the error logs.
        EXPECT_TRUE(communicationLogsHold(dir.path(), reason));
        EXPECT_TRUE(lines.join('|').contains(reason)) << lines.join('|').toStdString();
    }
    {
        // A log counted stored has its whole trend file.
        Database db(gMain().DataBasePath);
        const qint32 stored =
            db.OpenRecordset(QStringLiteral("SELECT SeqNo FROM Log_Head WHERE Types = 1")).RecordCount();
        EXPECT_LT(stored, kLogs);
        EXPECT_EQ(trendFileSizes(trendFolder.path()).count(kSamplesPerLog * 42), stored);
    }

    // With room on the disk the same image stores each log once, with all its samples.
    trendFolder.empty();
    w->cmdInportDat_Click();
    Database db(gMain().DataBasePath);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT SeqNo FROM Log_Head WHERE Types = 1")).RecordCount(), kLogs);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT SeqNo FROM Interval_Event")).RecordCount(), kLogs);
    EXPECT_EQ(trendFileSizes(trendFolder.path()), QList<qint64>(kLogs, kSamplesPerLog * 42));
}

// No room at all, a few KiB, a few tens of KiB: the last still takes the first log's samples.
INSTANTIATE_TEST_SUITE_P(Rooms, TrendFolderFullOnSim, ::testing::Values(0, 4 * 1024, 24 * 1024));

// The start folder, which holds the memory image and the communication log, on a disk with room
// for the log but not for the 1 MiB image: the run fails naming the image file and the system's
// reason, in red and in the communication log, and the instrument keeps its logs.
TEST_F(StartFolderFullOnSim, AnImageFileThatDoesNotFitIsNamedWithTheReasonAndNothingIsCleared)
{
    FullFolder startFolder;
    if (!startFolder.mounted())
        GTEST_SKIP() << "needs a small disk of its own: the communication log is written beside the image";
    useNewDataBase();
    gMain().StartFolder = startFolder.path();
    engine.image() = threeLongLogs();
    startFolder.fill(200 * 1024);
    gIniSettings().AutoLoad = gIniSettings().AutoRemove = gIniSettings().AutoTerminate = true;
    ASSERT_EQ(w->DataBaseLock.Take(dir.filePath("QV-4820.LCK"), "PC", "user"), DatabaseLock::Result::Taken);
    ticker.start();
    connect();
    ASSERT_TRUE(waitFor([&] {
        return SerialLogLines(startFolder.path()).join('|').contains("---Automatic Mode Failed Finished---");
    })) << logLines().join('|').toStdString();
    expectInstrumentKept();

    const QString reason = QString::fromLocal8Bit(strerror(ENOSPC));
    const QString image = startFolder.filePath("QV4820.DAT");
    const QStringList lines = logLines();
    int at = -1;
    for (int i = 0; i < lines.size() && at < 0; ++i)
        if (lines[i].contains(image) && lines[i].contains(reason))
            at = i;
    ASSERT_GE(at, 0) << lines.join('|').toStdString();
    EXPECT_EQ(lineColor(at), MessageColors::Failure);
    EXPECT_TRUE(SerialLogLines(startFolder.path()).contains(lines[at]))
        << SerialLogLines(startFolder.path()).join('|').toStdString();
    EXPECT_TRUE(lines.contains("Data Download Failed.")) << lines.join('|').toStdString();
    // The image cut short holds nothing usable and would keep the disk full: it is gone.
    EXPECT_FALSE(QFileInfo::exists(image));
    // Nothing was stored either: the run never reached the logs.
    Database db(gMain().DataBasePath);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT SeqNo FROM Log_Head")).RecordCount(), 0);
}
