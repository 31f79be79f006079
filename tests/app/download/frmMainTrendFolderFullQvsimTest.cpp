#include <QDirIterator>

#include "app/window/MainWindowSimFixture.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "support/FullFolder.h"
#include "support/ImageBuilder.h"
#include "support/IntervalImageBuilder.h"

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
