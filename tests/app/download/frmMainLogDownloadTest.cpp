/*
 * Tests DownloadLogData, which reads the instrument's memory image through the fixture's fake link
 * and retries once after a time-out, and RunLoader, which drives a LogCollection over that image
 * and reports in the window and the communication log. FakeCollection scripts each record's store
 * outcome, its read result, its skipped count and the reason kept for a store error, and it
 * records every instrument handed to Store. Each test sets the link's or collection's flags, runs
 * once, then checks link call counts and the lines shown or logged.
 */
#include "DownloadWindow.h"

#include "app/download/RunFailures.h"
#include "app/download/LoaderTexts.h"
#include "app/download/LogCollection.h"
#include "link/gui/frmUpload.h"
#include "platform/VbError.h"

#include <QDir>
#include <QFile>
#include <QLabel>

// The memory-image read and the loader family, with collections the test scripts.

using LogDownload = DownloadWindow;

namespace {

class FakeCollection : public LogCollection
{
public:
    // Result of ReadBinaryLog; false means the reader could not walk the area.
    bool read = true;
    QList<int> stores;  // per record: 1 stored, 0 store error, -1 throws
    QString failure;    // what a record that reported a store error kept of its reason
    // Records the reader left out; any nonzero value fails the run even when every store succeeds.
    qint32 skipped = 0;
    QString modelName;
    // Every instrument passed to Store, in order, so a test can count the stores and check which
    // instrument was used.
    std::vector<clsInstrument*> instruments;

    void setModelName(const QString& name) override { modelName = name; }
    bool ReadBinaryLog(const QString&) override { return read; }
    // Count follows stores, so an empty list is a log with no records.
    qint32 Count() const override { return qint32(stores.size()); }
    QString FailLine() const override { return QStringLiteral("fail line"); }
    qint32 Skipped() const override { return skipped; }
    QString StoreFailure() const override { return failure; }
    bool Store(qint32 index, clsInstrument& instrument) override
    {
        instruments.push_back(&instrument);
        // The loader numbers records from 1, so record 1 reads stores[0].
        const int r = stores.at(index - 1);
        // A negative entry throws VbError 3022 instead of returning; the loader must catch it and
        // go on to the next record.
        if (r < 0)
            throw VbError(3022);
        return r == 1;
    }
};

}  // namespace

TEST_F(LogDownload, BlockTimeOutIsReadOnceMore)
{
    // The first dump read fails as a time-out and the second succeeds, which uses up the single
    // retry.
    link.dumps = {false, true};
    link.dumpTimeouts = {true};
    QString label;
    // Captures the upload dialog's label each time a dump read is issued, so the value left is the
    // one shown for the retry.
    link.hook = [&](const QString& name) {
        if (name == QLatin1String("GetFastBinDump") && w.UploadDialog)
            label = w.UploadDialog->lblUpload->text();
    };
    EXPECT_TRUE(w.DownloadLogData());
    EXPECT_EQ(link.count("GetFastBinDump"), 2);
    EXPECT_EQ(label, QStringLiteral("One more time !"));
    EXPECT_FALSE(shownText(5466));
    // Once the retried read succeeds, the download goes on and queries the instrument exactly
    // once.
    EXPECT_EQ(link.count("GetInstPart IN,R,"), 1);
}

TEST_F(LogDownload, ImageReadFailures)
{
    struct Case
    {
        const char* name;
        QList<bool> dumps;
        QList<bool> timeouts;
        int reads;
    };
    // Two time-outs exhaust the one retry; a failure that is not a time-out is never retried.
    const Case cases[] = {
        {"two time-outs", {false, false}, {true, true}, 2},
        {"other failure", {false}, {false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh link per case keeps call counts from carrying over; the fixture's link is put
        // back at the end of each pass.
        FakeDownloadLink fresh;
        w.setDownloadLink(&fresh);
        w.rtbLog->clear();
        fresh.dumps = c.dumps;
        fresh.dumpTimeouts = c.timeouts;
        EXPECT_FALSE(w.DownloadLogData());
        EXPECT_EQ(fresh.count("GetFastBinDump"), c.reads);
        EXPECT_TRUE(shown(5466, kRed));
        EXPECT_EQ(fresh.count("GetInstPart"), 0);
        EXPECT_EQ(fresh.count("ReadBinDump"), 0);
        // A failed image read leaves RunState at 0, closes the upload dialog and never reaches the
        // instrument query or the dump file read.
        EXPECT_EQ(gMain().RunState, 0);
        EXPECT_EQ(w.UploadDialog, nullptr);
        w.setDownloadLink(&link);
    }
}

TEST_F(LogDownload, ImageFileThatCannotBeWrittenIsAFailedRead)
{
    // The link throws while the dump is written, which must be reported as a failed read rather
    // than escape DownloadLogData.
    link.dumpRaises = true;
    EXPECT_FALSE(w.DownloadLogData());
    EXPECT_EQ(link.count("GetFastBinDump"), 1);
    EXPECT_TRUE(shown(5466, kRed));
    EXPECT_EQ(link.count("ReadBinDump"), 0);
    EXPECT_EQ(gMain().RunState, 0);
    EXPECT_EQ(w.UploadDialog, nullptr);
}

TEST_F(LogDownload, CompleteReadFetchesEveryBlock)
{
    // With CompletelyRead set, the fast dump is skipped and blocks 0 through 2047 are requested
    // instead.
    gIniSettings().CompletelyRead = true;
    EXPECT_TRUE(w.DownloadLogData());
    EXPECT_EQ(link.firstBlock, 0);
    EXPECT_EQ(link.lastBlock, 2047);
    EXPECT_EQ(link.count("GetFastBinDump"), 0);
}

TEST_F(LogDownload, EmptyLogShowsNoData)
{
    FakeCollection c;
    // An empty collection still succeeds, and it is given the instrument's model name before it is
    // read.
    EXPECT_TRUE(w.RunLoader(LoaderTable::IntervalTrends, &c));
    EXPECT_EQ(c.modelName, QStringLiteral("QV-4820"));
    EXPECT_TRUE(shown(5418, kGreen));
    EXPECT_TRUE(shown(5443, kNoData));
    EXPECT_EQ(logged(head(5523)), 1);
    EXPECT_EQ(logged(head(5525)), 1);
    EXPECT_TRUE(w.LogListDirty);
}

TEST_F(LogDownload, FailedStoresAreCountedInRedAndTheLogIsArchived)
{
    QFile log(QDir(dir.path()).filePath(QStringLiteral("SerialLog.log")));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();
    FakeCollection c;
    // Records 2 and 3 fail in different ways, one returning false and one throwing, so the red
    // count is 2 while records 1 and 4 still store.
    c.stores = {1, 0, -1, 1};
    EXPECT_TRUE(w.RunLoader(LoaderTable::IntervalTrends, &c));
    EXPECT_EQ(c.instruments.size(), 4u);  // the rest are still stored
    EXPECT_EQ(c.instruments.front(), &w.CurrentInstrument());
    EXPECT_TRUE(shown(5419, kGreen));
    EXPECT_FALSE(shownText(5420));
    EXPECT_TRUE(shown(5421, kRed));
    const QString count = GetResString(20100, 2).trimmed();
    const auto all = lines();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Line& l) { return l.text.trimmed() == count && l.color == kRed; }));
    // The copy is made when the run ends, so it holds every failure of the run.
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("ErrorLogs"))).exists());
    // Ending the run copies the communication log into ErrorLogs once and leaves the original in
    // place.
    RunFailures::EndRunLog();
    EXPECT_TRUE(log.exists());
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("ErrorLogs"))).entryList(QDir::Files).size(), 1);
}

// A record whose look-up failed stores nothing and keeps why: the count's line is followed by it.
TEST_F(LogDownload, AStoreThatReportedItsErrorGivesItsReason)
{
    FakeCollection c;
    // Two records fail with the same kept reason, yet the reason must reach the communication log
    // only once.
    c.stores = {1, 0, 0};
    c.failure = QStringLiteral("error 3260: database is locked");
    EXPECT_TRUE(w.RunLoader(LoaderTable::AlarmTrends, &c));
    const auto all = lines();
    const QString count = GetResString(20100, 2).trimmed();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Line& l) { return l.text.trimmed() == count && l.color == kRed; }));
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Line& l) { return l.text == c.failure && l.color == kRed; }));
    EXPECT_EQ(logged(c.failure), 1);
}

TEST_F(LogDownload, UnreadImageAfterCancelAndAfterFailure)
{
    FakeCollection c;
    link.readFails = true;
    // With cancel set, the failed read reports one red line and log head; the second run clears
    // cancel and marks a reply received, so the same failure gives another red line, the fail line
    // and a different head.
    link.cancel = true;
    EXPECT_FALSE(w.RunLoader(LoaderTable::AlarmTrends, &c));
    EXPECT_TRUE(shown(5462, kRed));
    EXPECT_EQ(logged(head(5589)), 1);

    w.rtbLog->clear();
    link.cancel = false;
    link.replySeen = true;
    gMain().ReplyReceived = true;
    EXPECT_FALSE(w.RunLoader(LoaderTable::AlarmTrends, &c));
    EXPECT_TRUE(shown(5426, kRed));
    EXPECT_EQ(logged(GetResString(5532)), 1);
    EXPECT_EQ(logged(QStringLiteral("fail line")), 1);
    EXPECT_EQ(logged(head(5533)), 1);
}

TEST_F(LogDownload, PowerAndSettingMessagesOnlyWithTheModelSwitch)
{
    // The no-data line of both kinds is shown only with ModelSwitch, but each writes its log head
    // either way.
    for (bool modelSwitch : {false, true}) {
        SCOPED_TRACE(modelSwitch);
        w.rtbLog->clear();
        link.log.clear();
        gMain().ModelSwitch = modelSwitch;
        FakeCollection power, setting;
        w.RunLoader(LoaderTable::PowerEvents, &power);
        w.RunLoader(LoaderTable::SettingEvents, &setting);
        EXPECT_EQ(shown(5461, kNoData), modelSwitch);
        EXPECT_EQ(shown(5491, kNoData), modelSwitch);
        EXPECT_EQ(logged(head(5585)), 1);
        EXPECT_EQ(logged(head(5595)), 1);
    }
}

TEST_F(LogDownload, SnapshotsWriteFixedLogLines)
{
    FakeCollection c;
    c.stores = {1};
    w.RunLoader(LoaderTable::SnapShots, &c);
    EXPECT_EQ(logged(QStringLiteral("Snap Shot start ")), 1);
    EXPECT_EQ(logged(QStringLiteral("Snap Shot finished[Time =00:00:0")), 1);
    EXPECT_TRUE(shown(5469, kGreen));

    link.log.clear();
    link.readFails = true;
    w.RunLoader(LoaderTable::SnapShots, &c);
    EXPECT_TRUE(shown(5470, kRed));
    EXPECT_EQ(link.log.size(), 1);  // the start line only
}

TEST_F(LogDownload, CalibrationHistoryIsSilent)
{
    FakeCollection c;
    c.stores = {1, 1};
    // This kind writes nothing to the window or the communication log, yet it stores both records.
    w.RunLoader(LoaderTable::CalibrationHistory, &c);
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(link.log.isEmpty());
    EXPECT_EQ(c.instruments.size(), 2u);
}

TEST_F(LogDownload, LocalImportRunsTheLoadersWithoutTheInstrument)
{
    // With the link disconnected, the import may only read the dump file, so every link call must
    // be ReadBinDump.
    link.connected = false;
    w.cmdInportDat_Click();
    EXPECT_GE(link.count("ReadBinDump"), 1);
    EXPECT_EQ(link.count("ReadBinDump"), link.calls.size());
    EXPECT_TRUE(w.LoadCalibrationHistory());
}

namespace {

struct KindCase
{
    const char* name;
    // Refers to an entry of LoaderTable; the decoder test reads its areaFirst and failed fields.
    const LoaderTexts& texts;
};

const KindCase kKinds[] = {
    {"interval trend", LoaderTable::IntervalTrends},
    {"snapshots", LoaderTable::SnapShots},
    {"alarm trend", LoaderTable::AlarmTrends},
    {"alarm events", LoaderTable::AlarmEvents},
    {"trouble events", LoaderTable::TroubleEvents},
    {"calibration history", LoaderTable::CalibrationHistory},
    {"power events", LoaderTable::PowerEvents},
    {"setting events", LoaderTable::SettingEvents},
};

// A 1 MiB image filled with 0xFF with a single zero byte at offset, which makes that area count as
// written.
QByteArray imageWrittenAt(qint32 offset)
{
    QByteArray image(0x100000, char(0xFF));
    image[offset] = 0x00;
    return image;
}

}  // namespace

TEST_F(LogDownload, ErasedImageStoresEverything)
{
    // The fixture's default image must run every loader with no red line.
    EXPECT_TRUE(w.DownloadLogData());
    for (const Line& l : lines())
        EXPECT_NE(l.color, kRed) << l.text.toStdString();
}

// A loader without its decoder (none handed to it) cannot store what the instrument wrote into its
// area: it fails in red and says why in the communication log, so the instrument keeps its memory.
// An area the instrument never wrote holds nothing to lose: nothing is said.
TEST_F(LogDownload, LogKindInTheImageWithoutItsDecoderFailsItsLoader)
{
    for (const KindCase& k : kKinds) {
        for (const bool written : {true, false}) {
            SCOPED_TRACE(std::string(k.name) + (written ? ", area written" : ", area erased"));
            QFile image(w.DumpFilePath());
            ASSERT_TRUE(image.open(QIODevice::WriteOnly | QIODevice::Truncate));
            image.write(written ? imageWrittenAt(k.texts.areaFirst) : QByteArray(0x100000, char(0xFF)));
            image.close();
            w.rtbLog->clear();
            link.log.clear();
            // A null collection stands for the missing decoder: the loader returns false either
            // way, but shows and logs the failure only when its area was written.
            EXPECT_FALSE(w.RunLoader(k.texts, nullptr));
            EXPECT_EQ(shown(k.texts.failed, kRed), written);
            EXPECT_EQ(logged(QStringLiteral("No decoder for this log kind")), written ? 1 : 0);
            if (!written) {
                EXPECT_TRUE(lines().empty());
                EXPECT_TRUE(link.log.isEmpty());
            }
            // The area is judged from the image file alone; the link is never asked to read the
            // dump.
            EXPECT_EQ(link.count("ReadBinDump"), 0);
        }
    }
}

TEST_F(LogDownload, AreaTheReaderCouldNotWalkIsAFailure)
{
    struct Case
    {
        const char* name;
        bool areaWritten;
        bool walked;
        bool failed;
    };
    // Only a written area that was not walked fails; an erased area needs no walk.
    const Case cases[] = {
        {"erased area, nothing walked", false, false, false},
        {"written area walked", true, true, false},
        {"written area not walked", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile image(w.DumpFilePath());
        ASSERT_TRUE(image.open(QIODevice::WriteOnly | QIODevice::Truncate));
        image.write(c.areaWritten ? imageWrittenAt(LoaderTable::AlarmTrends.areaFirst) : QByteArray(0x100000, char(0xFF)));
        image.close();
        w.rtbLog->clear();
        FakeCollection collection;
        collection.read = c.walked;
        // RunLoader returns true in every case, so the outcome shows only in which line is
        // displayed.
        EXPECT_TRUE(w.RunLoader(LoaderTable::AlarmTrends, &collection));
        EXPECT_EQ(shown(5426, kRed), c.failed);
        EXPECT_EQ(shown(5444, kNoData), !c.failed);
    }
}

TEST_F(LogDownload, LogsTheReadLeftOutAreAFailure)
{
    struct Case
    {
        const char* name;
        QList<int> stores;
    };
    // Two records left out fail the run whether or not other records were stored, and they
    // suppress both the success line and the no-data line.
    const Case cases[] = {{"others stored", {1}}, {"none left", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.rtbLog->clear();
        link.log.clear();
        FakeCollection collection;
        collection.stores = c.stores;
        collection.skipped = 2;
        EXPECT_TRUE(w.RunLoader(LoaderTable::IntervalTrends, &collection));
        EXPECT_TRUE(shown(5421, kRed));
        EXPECT_FALSE(shownText(5420));
        EXPECT_FALSE(shownText(5443));
        // The skipped count reaches the communication log as 2 log(s) left out.
        EXPECT_EQ(logged(QStringLiteral("2 log(s) left out")), 1);
    }
}
