/*
 * Drives the real main window and link against the simulator over a pseudo-terminal. Each test
 * fills the simulated memory, connects, then clicks a download command or starts the ticker so the
 * automatic mode runs. It then reads the message log, the communication log, the requests the
 * simulator got and the data base. Several tests set up a failure: a data base another program
 * holds, a damaged block, a trend folder that cannot be made, or an instrument swapped in mid-run.
 * They check that nothing unstored is cleared or powered off, and that a later run stores each log
 * once.
 */
#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "app/window/MainWindowSimFixture.h"
#include "support/PtyPortLock.h"
#include "link/LinkClock.h"
#include "link/gui/frmUpload.h"
#include "link/LinkFrame.h"
#include "platform/EventWait.h"
#include "qvsim/DefaultImage.h"
#include "qvsim/SimEngine.h"
#include "qvsim/SimDatabaseHold.h"
#include "qvsim/SimFaults.h"
#include "qvsim/SimPty.h"
#include "common/modSchema.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "support/ImageBuilder.h"
#include "support/IntervalImageBuilder.h"
#include "app/data/LogBrowser.h"
#include <QTreeWidget>

// The download commands and the automatic mode of the real window, link and simulator.

namespace {

// Passed to the fixture as its time bound; 60000 ms lets a full image read finish before a wait
// gives up.
constexpr int kDeliveryMs = 60000;  // a bound for a whole sequence over the pseudo-terminal

class DownloadOnSim : public MainWindowSimTest
{
protected:
    DownloadOnSim() : MainWindowSimTest(kDeliveryMs) {}
};

}  // namespace

TEST_F(DownloadOnSim, CompleteDownloadReadsSettingsAndImage)
{
    connect();
    ASSERT_TRUE(w->cmdDown[0]->isEnabled());
    w->cmdDown[0]->click();

    const QStringList lines = logLines();
    EXPECT_TRUE(lines.contains("QV-4820 Instrument Information Download.")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains("QV-4820 Instrument Information Download Complete."));
    EXPECT_TRUE(lines.contains("QV-4820 Log Data Download"));
    EXPECT_FALSE(lines.contains("Data Download Failed."));
    EXPECT_EQ(w->CurrentInstrument().SerialNo(), "QV0000001");
    EXPECT_TRUE(w->CurrentInstrument().CommFlags());
    // The dump file must be exactly 0x100000 bytes, that is 1,048,576.
    EXPECT_EQ(QFileInfo(w->DumpFilePath()).size(), 0x100000);
    EXPECT_TRUE(sent("EP,R,"));
    EXPECT_TRUE(serialLogHas("--- All download sequence start. Date ="));
    EXPECT_TRUE(serialLogHas("--- All download sequence Finished. Date ="));
    EXPECT_TRUE(serialLogHas("---Instrument Download Finished---. Date = "));
    EXPECT_TRUE(w->LogListDirty);
    EXPECT_EQ(gMain().RunState, 0);
    EXPECT_EQ(w->UploadDialog, nullptr);
    // After the download every download button must be enabled again, not only the one that was
    // clicked.
    for (QPushButton* b : w->cmdDown)
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(DownloadOnSim, CompleteDownloadStoresTheIntervalTrendLogs)
{
    using namespace IntervalPages;
    useNewDataBase();
    ImageBuilder image;
    // Two interval logs go into one ring at 0xA0000. The first starts at `start` and ends an hour
    // later. The second, number 2, starts a day later and ends ten minutes after its start.
    RingWriter ring(image, 0xA0000);
    const QDateTime start(QDate(2021, 3, 15), QTime(14, 5, 9));
    Log first;
    WriteLog(ring, first, {SampleRun(0x0064, 0, 3), Event(0, 0, 7)}, start.addSecs(3600));
    Log second;
    second.LogNo = 2;
    second.Start = start.addDays(1);
    WriteLog(ring, second, {SampleRun(0x0032, 0, 5)}, second.Start.addSecs(600));
    engine.image() = image.data();

    connect();
    w->cmdDown[0]->click();

    const QStringList lines = logLines();
    EXPECT_TRUE(lines.contains("QV-4820 Interval Trend Download.")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains("Interval Trend Update Database."));
    EXPECT_TRUE(lines.contains("QV-4820 Interval Trend Download Complete."));
    EXPECT_TRUE(serialLogHas("---Interval Trend Download Finished---. Date = "));
    Database db(gMain().DataBasePath);
    // Ordered by Dates, the first head is the first log, so its Dates must equal `start` to the
    // second.
    Recordset heads = db.OpenRecordset("Select * From Log_Head Where Types = ? Order By Dates;", {1});
    ASSERT_EQ(heads.RecordCount(), 2);
    EXPECT_EQ(heads.Fields("Dates").toDateTime(), start);
    EXPECT_EQ(heads.Fields("SerialNo").toString(), "ABC123");

    // A second download of the same image stores nothing twice.
    w->cmdDown[0]->click();
    // Two heads in all after the second click: nothing was stored twice.
    EXPECT_EQ(db.OpenRecordset("Select * From Log_Head;").RecordCount(), 2);
}

TEST_F(DownloadOnSim, AutomaticModeDownloadsClearsPowersOffAndEnds)
{
    gIniSettings().AutoLoad = gIniSettings().AutoRemove = gIniSettings().AutoTerminate = true;
    gMain().ModelSwitch = true;
    // The automatic run needs this window to hold the data-base lock. The checks below show the
    // run gives it back and deletes the lock file.
    ASSERT_EQ(w->DataBaseLock.Take(dir.filePath("QV-4820.LCK"), "PC", "user"), DatabaseLock::Result::Taken);
    ticker.start();
    connect();
    // Waiting for the end handler covers the whole sequence: read, clear, power-off and end.
    ASSERT_TRUE(waitFor([&] { return ended > 0; }));

    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(engine.poweredOff());
    EXPECT_TRUE(sent("XC,W,"));
    EXPECT_TRUE(sent("EF,R,00FF"));
    // The reset after the power-off has cleared the message log before its own line.
    EXPECT_EQ(logLines(), QStringList({"", "QV-4820 Auto Power OFF Complete.", "", "QV-4820 Automatic Download Complete.", ""}));
    EXPECT_TRUE(serialLogHas("--- Data Remove Finished---."));
    EXPECT_TRUE(serialLogHas("---Automatic Mode Camplate Finished---. Date = "));
    EXPECT_FALSE(w->DataBaseLock.IsTaken());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("QV-4820.LCK")));

    // The image and the dump list are kept under the download's stamp.
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_FALSE(files.contains("QV4820.DAT"));
    EXPECT_EQ(files.filter(QRegularExpression("^QV4820\\d{14}\\.DAT$")).size(), 1) << files.join(' ').toStdString();
    EXPECT_EQ(files.filter(QRegularExpression("^DumpEF\\d{14}\\.DAT$")).size(), 1);
    EXPECT_EQ(gMain().RunState, 0);
}

namespace {

// An instrument memory with one interval trend log.
QByteArray oneIntervalLog()
{
    using namespace IntervalPages;
    ImageBuilder image;
    RingWriter ring(image, 0xA0000);
    Log log;
    WriteLog(ring, log, {SampleRun(0x0064, 0, 3)}, QDateTime(QDate(2021, 3, 15), QTime(15, 5, 9)));
    return image.data();
}

}  // namespace

TEST_F(DownloadOnSim, AutomaticModeNeverClearsWhatWasNotStored)
{
    useNewDataBase();
    engine.image() = oneIntervalLog();
    gIniSettings().AutoLoad = gIniSettings().AutoRemove = gIniSettings().AutoTerminate = true;
    ASSERT_EQ(w->DataBaseLock.Take(dir.filePath("QV-4820.LCK"), "PC", "user"), DatabaseLock::Result::Taken);
    // Another program holds the data base from the first block of the download on.
    SimDatabaseHold hold(gMain().DataBasePath);
    // The hold is taken at the first EP,R, request, so the image read goes on while the data base
    // cannot be written.
    QObject::connect(&pty, &SimPty::requestReceived, w.get(), [&](const QByteArray& f) {
        if (f.contains("EP,R,"))
            hold.take(nullptr);
    });
    ticker.start();
    connect();
    ASSERT_TRUE(waitFor([&] { return serialLogHas("---Automatic Mode Failed Finished---"); }));

    // Because storing failed, neither the clear (XC,W,) nor the power-off (RO,W,) may be sent, and
    // the program stays up.
    EXPECT_FALSE(sent("XC,W,"));
    EXPECT_FALSE(sent("RO,W,"));
    EXPECT_FALSE(engine.poweredOff());
    EXPECT_EQ(ended, 0);
    const QStringList lines = logLines();
    const int failed = int(lines.indexOf("QV-4820 Interval Trend Download Failed."));
    ASSERT_GE(failed, 0) << lines.join('|').toStdString();
    EXPECT_EQ(lineColor(failed), 0x0000FF);
    const int closing = int(lines.indexOf("QV-4820 Automatic Download Failed."));
    ASSERT_GE(closing, 0);
    EXPECT_EQ(lineColor(closing), 0x0000FF);

    // Once the data base is free, the next run stores every log once and only then clears.
    hold.release();
    // Without this, the retry's own first EP,R, request would take the hold again and the second
    // run would fail too.
    QObject::disconnect(&pty, &SimPty::requestReceived, w.get(), nullptr);
    EXPECT_TRUE(w->AutoDownload());
    EXPECT_TRUE(sent("XC,W,"));
    EXPECT_TRUE(engine.poweredOff());
    EXPECT_EQ(ended, 1);
    Database db(gMain().DataBasePath);
    EXPECT_EQ(db.OpenRecordset("Select * From Log_Head;").RecordCount(), 1);
}

TEST_F(DownloadOnSim, DamagedBlockIsFetchedAgainAndTheDownloadCompletes)
{
    useNewDataBase();
    engine.image() = oneIntervalLog();
    SimFaults faults;
    QString error;
    // The fault is at block 1280, that is 0x0500, which is the block whose EP,R,0500 requests are
    // counted below.
    ASSERT_TRUE(faults.add(QStringLiteral("badblock:1280"), &error)) << error.toStdString();
    pty.setFaults(faults);
    connect();
    w->cmdDown[0]->click();

    const QStringList lines = logLines();
    EXPECT_FALSE(lines.contains("Data Download Failed.")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains("QV-4820 Interval Trend Download Complete."));
    EXPECT_TRUE(serialLogHas("= check error ="));
    int asked = 0;
    for (const QByteArray& r : pty.requests())
        asked += r.contains("EP,R,0500") ? 1 : 0;
    // Exactly two requests: the damaged block is fetched one more time and no more.
    EXPECT_EQ(asked, 2);
    Database db(gMain().DataBasePath);
    EXPECT_EQ(db.OpenRecordset("Select * From Log_Head;").RecordCount(), 1);
    for (QPushButton* b : w->cmdDown)
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(DownloadOnSim, CompleteDownloadStoresTheDefaultImagesLogs)
{
    useNewDataBase();
    engine.image() = DefaultImage();

    connect();
    w->cmdDown[0]->click();

    const QStringList lines = logLines();
    EXPECT_TRUE(lines.contains("QV-4820 Alarm Trend Download.")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains("QV-4820 Alarm Trend Download Complete."));
    EXPECT_TRUE(serialLogHas("---Alarm Trend Download Finished---. Date = "));
    Database db(gMain().DataBasePath);
    auto count = [&](int types) {
        return db.OpenRecordset("Select * From Log_Head Where Types = ?;", {types}).RecordCount();
    };
    EXPECT_EQ(count(2), 1);  // the one gas event's alarm trend
    EXPECT_EQ(count(1), 2);
    EXPECT_EQ(count(9), 1);
    // The calibration history loader stores silently: no message and no log line of its own.
    EXPECT_EQ(count(3), 1);
    EXPECT_EQ(count(10), 1);
    EXPECT_EQ(db.OpenRecordset("Select * From cHistory;").RecordCount(), 2);
    EXPECT_EQ(db.OpenRecordset("Select * From Bump;").RecordCount(), 1);
    // Case-insensitive. No line of either log may name calibration, history or bump, because that
    // loader stores silently.
    const QRegularExpression history("Calibration|History|Bump", QRegularExpression::CaseInsensitiveOption);
    for (const QString& l : lines)
        EXPECT_FALSE(l.contains(history)) << l.toStdString();
    for (const QString& l : serialLog())
        EXPECT_FALSE(l.contains(history)) << l.toStdString();
    EXPECT_TRUE(lines.contains("QV-4820 Snap Shot Data Download Complete."));
    EXPECT_TRUE(serialLogHas("Snap Shot finished[Time ="));
    EXPECT_EQ(count(11), 2);
    EXPECT_EQ(count(16), 1);
    EXPECT_EQ(count(13), 2);
    EXPECT_EQ(db.OpenRecordset("Select * From SnapShot;").RecordCount(), 3);
    EXPECT_EQ(db.OpenRecordset("Select * From Leak;").RecordCount(), 2);

    // A second download stores nothing twice.
    const qint32 heads = db.OpenRecordset("Select * From Log_Head;").RecordCount();
    w->cmdDown[0]->click();
    EXPECT_EQ(db.OpenRecordset("Select * From Log_Head;").RecordCount(), heads);
    EXPECT_EQ(db.OpenRecordset("Select * From cHistory;").RecordCount(), 2);
    EXPECT_EQ(db.OpenRecordset("Select * From Bump;").RecordCount(), 1);
    EXPECT_EQ(db.OpenRecordset("Select * From SnapShot;").RecordCount(), 3);
    EXPECT_EQ(db.OpenRecordset("Select * From Leak;").RecordCount(), 2);

    // The Data page lists the normal, benzene and leak check snapshots of their month.
    w->cmdInst[2]->click();
    LogBrowser& browser = w->Browser();
    // Each tree key must exist and, once clicked, list at least one row.
    for (const char* key : {"1.05/24 O", "1.05/24 f", "1.05/24 Y"}) {
        QTreeWidgetItem* node = browser.TreeNode(QString::fromLatin1(key));
        ASSERT_NE(node, nullptr) << key;
        browser.tvwLog_NodeClick(node);
        EXPECT_GT(w->lvwLog->topLevelItemCount(), 0) << key;
    }
}

TEST_F(DownloadOnSim, AutomaticModeNeverClearsLogsTheDecoderLeftOut)
{
    useNewDataBase();
    engine.image() = oneIntervalLog();
    gIniSettings().AutoLoad = gIniSettings().AutoRemove = gIniSettings().AutoTerminate = true;
    ASSERT_EQ(w->DataBaseLock.Take(dir.filePath("QV-4820.LCK"), "PC", "user"), DatabaseLock::Result::Taken);
    // The trend root is a file: the log's trend folder cannot be made, so the log cannot be kept.
    QDir(gMain().TrendDataFolder).removeRecursively();
    QFile blocker(gMain().TrendDataFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ticker.start();
    connect();
    ASSERT_TRUE(waitFor([&] { return serialLogHas("---Automatic Mode Failed Finished---"); }));

    EXPECT_FALSE(sent("XC,W,"));
    EXPECT_FALSE(engine.poweredOff());
    EXPECT_EQ(ended, 0);
    const QStringList lines = logLines();
    const int failed = int(lines.indexOf("QV-4820 Interval Trend Download Failed."));
    ASSERT_GE(failed, 0) << lines.join('|').toStdString();
    EXPECT_EQ(lineColor(failed), 0x0000FF);
    // A log that could not be kept must show as a failure, never as "No Data"; otherwise the run
    // could treat it as nothing to store and clear it.
    EXPECT_FALSE(lines.contains("QV-4820 Interval Trend No Data."));

    // With the trend root usable again, the next run stores the log once and only then clears.
    ASSERT_TRUE(QFile::remove(gMain().TrendDataFolder));
    ASSERT_TRUE(QDir().mkpath(gMain().TrendDataFolder));
    EXPECT_TRUE(w->AutoDownload());
    EXPECT_TRUE(sent("XC,W,"));
    EXPECT_TRUE(engine.poweredOff());
    Database db(gMain().DataBasePath);
    EXPECT_EQ(db.OpenRecordset("Select * From Log_Head;").RecordCount(), 1);
}

TEST_F(DownloadOnSim, AutomaticRunNeverClearsAnInstrumentConnectedAfterItsDownload)
{
    useNewDataBase();
    engine.image() = oneIntervalLog();
    gIniSettings().AutoLoad = gIniSettings().AutoRemove = true;
    // The instrument connected in the run's place holds a log this program refuses, so its own run fails.
    QByteArray refused;
    {
        using namespace IntervalPages;
        ImageBuilder image;
        RingWriter ring(image, 0xA0000);
        Log log;
        // An interval of 45 is what makes this program refuse the log, so the second instrument's
        // run fails.
        log.Interval = 45;
        WriteLog(ring, log, {SampleRun(0x0064, 0, 3)}, QDateTime(QDate(2021, 4, 1), QTime(9, 0, 0)));
        refused = image.data();
    }
    // Once the first instrument's image is read it is unplugged and another one plugged in; the watch
    // stands still until that one's own run has begun.
    enum { Reading, Swapped, Second } phase = Reading;
    bool imageRead = false;
    QObject::connect(&pty, &SimPty::requestReceived, w.get(), [&](const QByteArray& f) {
        if (f.contains("EP,R,"))
            imageRead = true;
        // The swap happens once: at the first IN,R, request after the image read, with the ticker
        // stopped so no new run starts during the swap.
        if (phase == Reading && imageRead && f.contains("IN,R,")) {
            phase = Swapped;
            ticker.stop();
            engine.image() = refused;
            // Deferred with a zero delay so the disconnect and the new connect request run after
            // this signal handler returns, not inside it.
            QTimer::singleShot(0, w.get(), [&] {
                w->uclQV1750_Disconnected();
                w->uclQV1750->setConnectStatus(uclQvif::kRequested);
            });
        } else if (phase == Swapped && !f.contains("RC,R,")) {
            phase = Second;
            ticker.start();
        }
    });
    ticker.start();
    connect();
    ASSERT_TRUE(waitFor([&] { return phase == Second; }));
    // Lines starting "---Automatic Mode" are the end lines of both complete and failed runs, so
    // two of them mean both runs have ended.
    ASSERT_TRUE(waitFor([&] {
        int ends = 0;
        for (const QString& l : serialLog())
            ends += l.startsWith("---Automatic Mode") ? 1 : 0;
        return ends >= 2;
    }));

    EXPECT_FALSE(sent("XC,W,"));
    EXPECT_FALSE(engine.poweredOff());
    EXPECT_FALSE(serialLogHas("---Automatic Mode Camplate Finished---"));
    EXPECT_TRUE(serialLogHas("---Automatic Mode Failed Finished---"));
}
