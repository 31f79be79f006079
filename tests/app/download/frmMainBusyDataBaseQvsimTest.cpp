// A data base that another program holds for longer than the program waits, met at each step of a
// download against the simulator: the program stays alive, the run fails with its reason in the
// communication log, the instrument keeps its data, and a run afterwards stores everything once.
#include <QDir>
#include <QFile>
#include <QMap>

#include "DefaultImageSimFixture.h"
#include "app/download/QvifDownloadLink.h"
#include "common/DatabaseLock.h"
#include "platform/DatabaseBusyWait.h"
#include "qvsim/SimDatabaseHold.h"

#include <functional>
#include <memory>

namespace {

const QString kComplete = QStringLiteral("---Automatic Mode Camplate Finished---");
const QString kFailed = QStringLiteral("---Automatic Mode Failed Finished---");
const QString kLocked = QStringLiteral("database is locked");
// The program's wait for a held data base, shortened through the run's budget: the other program
// holds on until the test lets go, so it outlasts any wait.
constexpr int kShortWaitMs = 300;

// The rows a download of the default image stores, table by table (the trend samples go to files).
const QMap<QString, int>& defaultImageRows()
{
    static const QMap<QString, int> rows{
        {"Log_Head", 15},     {"Interval_Data", 0}, {"Interval_Event", 4}, {"Alarm_Data", 0},
        {"cHistory", 2},      {"Bump", 1},          {"SnapShot", 3},       {"Leak", 2},
        {"Alarm_Event", 2},   {"Trouble_Event", 2}, {"Power_Event", 10},   {"Setting_Event", 4},
        {"cLatestHist", 1},   {"cLatestBumpHist", 1},
    };
    return rows;
}

// The window's link, telling the test when each loader starts to read the image (1 interval
// trends, 2 snapshots, 3 alarm trends, 4 alarm events, 5 trouble events, 6 calibration history,
// 7 power events, 8 setting events).
class WatchedLink : public QvifDownloadLink
{
public:
    using QvifDownloadLink::QvifDownloadLink;
    bool ReadBinDump(const QString& path, LogCollection& collection) override
    {
        ++reads;
        if (onRead)
            onRead(reads);
        return QvifDownloadLink::ReadBinDump(path, collection);
    }
    int reads = 0;
    std::function<void(int)> onRead;
};

// Where the other program takes the data base: at a request that holds `request`, at the request
// with number `requestNumber` (from 1), or when loader `loader` starts.
struct HoldPoint
{
    const char* name;
    QByteArray request;
    int requestNumber = 0;
    int loader = 0;
};
// Test lists name a hold point by its name, not by its bytes.
void PrintTo(const HoldPoint& point, std::ostream* out)
{
    *out << point.name;
}

class BusyDataBase : public DefaultImageSimTest
{
protected:
    void SetUp() override
    {
        DefaultImageSimTest::SetUp();
        if (HasFatalFailure())
            return;
        link = std::make_unique<WatchedLink>(*w->uclQV1750);
        w->setDownloadLink(link.get());
        hold = std::make_unique<SimDatabaseHold>(gMain().DataBasePath);
        ASSERT_EQ(w->DataBaseLock.Take(dir.filePath("QV-4820.LCK"), "PC", "user"), DatabaseLock::Result::Taken);
        ticker.start();
    }
    void TearDown() override
    {
        if (hold)
            hold->release();
        w->setDownloadLink(nullptr);
        DefaultImageSimTest::TearDown();
    }

    void holdAt(const HoldPoint& at)
    {
        auto take = [this] {
            if (!taken && !hold->held())
                taken = hold->take(nullptr);
        };
        QObject::connect(&pty, &SimPty::requestReceived, w.get(), [this, at, take](const QByteArray& frame) {
            if ((!at.request.isEmpty() && frame.contains(at.request))
                || (at.requestNumber > 0 && pty.requests().size() == at.requestNumber))
                take();
        });
        link->onRead = [at, take](int loader) {
            if (loader == at.loader)
                take();
        };
    }

    QMap<QString, int> storedRows()
    {
        QMap<QString, int> counts;
        for (auto it = defaultImageRows().begin(); it != defaultImageRows().end(); ++it)
            counts[it.key()] = query(QStringLiteral("Select count(*) From %1").arg(it.key())).Fields(0).toInt();
        return counts;
    }

    // The copies of failed runs' communication logs.
    QStringList keptLogs() const
    {
        QStringList texts;
        const QDir folder(dir.filePath(QStringLiteral("ErrorLogs")));
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile f(folder.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                texts << QString::fromUtf8(f.readAll());
        }
        return texts;
    }

    bool runEnded() { return serialLogHas(kComplete) || serialLogHas(kFailed); }

    std::unique_ptr<WatchedLink> link;
    std::unique_ptr<SimDatabaseHold> hold;
    bool taken = false;
};

TEST_F(BusyDataBase, ACleanAutomaticRunStoresTheDefaultImage)
{
    gIniSettings().AutoLoad = gIniSettings().AutoRemove = true;
    connect();
    ASSERT_TRUE(waitFor([&] { return runEnded(); }));
    EXPECT_TRUE(serialLogHas(kComplete)) << serialLog().join('|').toStdString();
    EXPECT_EQ(storedRows(), defaultImageRows());
    EXPECT_TRUE(keptLogs().isEmpty());
}

class AutomaticRunOnBusyDataBase : public BusyDataBase, public ::testing::WithParamInterface<HoldPoint>
{
};

TEST_P(AutomaticRunOnBusyDataBase, FailsWithItsReasonKeepsTheInstrumentsDataAndTheNextRunStoresAllOnce)
{
    gIniSettings().AutoLoad = gIniSettings().AutoRemove = gIniSettings().AutoTerminate = true;
    holdAt(GetParam());
    {
        DatabaseBusyWait::RunBudget shortWait(kShortWaitMs);
        connect();
        ASSERT_TRUE(waitFor([&] { return runEnded(); }));
    }
    EXPECT_TRUE(taken);
    const QStringList log = serialLog();
    EXPECT_TRUE(serialLogHas(kFailed)) << log.join('|').toStdString();
    EXPECT_TRUE(serialLogHas(kLocked)) << log.join('|').toStdString();
    EXPECT_FALSE(sent("XC,W,"));
    EXPECT_FALSE(sent("RO,W,"));
    EXPECT_FALSE(engine.poweredOff());
    EXPECT_EQ(ended, 0);
    // The whole log of the failed run is kept where the next start does not delete it.
    const QStringList kept = keptLogs();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].contains(kLocked));
    EXPECT_TRUE(kept[0].contains(kFailed));

    // The other program lets go: the next run stores what the failed one left, and nothing twice.
    hold->release();
    ASSERT_TRUE(w->AutoDownload()) << serialLog().join('|').toStdString();
    EXPECT_EQ(storedRows(), defaultImageRows());
    EXPECT_TRUE(sent("XC,W,"));
    EXPECT_EQ(ended, 1);
}

INSTANTIATE_TEST_SUITE_P(
    HoldPoints, AutomaticRunOnBusyDataBase,
    ::testing::Values(HoldPoint{"FirstRequest", {}, 1}, HoldPoint{"SettingsRead", "SC,R,"},
                      HoldPoint{"LastSettingsRequest", "MX,R,"}, HoldPoint{"IntervalTrends", {}, 0, 1},
                      HoldPoint{"SnapShots", {}, 0, 2}, HoldPoint{"AlarmTrends", {}, 0, 3},
                      HoldPoint{"AlarmEvents", {}, 0, 4}, HoldPoint{"TroubleEvents", {}, 0, 5},
                      HoldPoint{"CalibrationHistory", {}, 0, 6}, HoldPoint{"PowerEvents", {}, 0, 7},
                      HoldPoint{"SettingEvents", {}, 0, 8}),
    [](const ::testing::TestParamInfo<HoldPoint>& info) { return std::string(info.param.name); });

// Nothing touches the data base once the logs are stored: a hold from the clear on changes nothing.
TEST_F(BusyDataBase, AHoldFromTheClearOnLeavesTheRunComplete)
{
    gIniSettings().AutoLoad = gIniSettings().AutoRemove = gIniSettings().AutoTerminate = true;
    holdAt({"Clear", "XC,W,"});
    {
        DatabaseBusyWait::RunBudget shortWait(kShortWaitMs);
        connect();
        ASSERT_TRUE(waitFor([&] { return runEnded(); }));
    }
    EXPECT_TRUE(taken);
    EXPECT_TRUE(serialLogHas(kComplete)) << serialLog().join('|').toStdString();
    EXPECT_TRUE(engine.poweredOff());
    EXPECT_EQ(ended, 1);
    hold->release();
    EXPECT_EQ(storedRows(), defaultImageRows());
}

TEST_F(BusyDataBase, InstrumentInformationFailsWithTheReasonKeepsTheSettingsShownAndReenablesTheCommands)
{
    holdAt({"LastSettingsRequest", "MX,R,"});
    connect();
    {
        DatabaseBusyWait::RunBudget shortWait(kShortWaitMs);
        w->cmdDown_Click(1);
    }
    EXPECT_TRUE(taken);
    const QString reason = GetResString(20510, QStringLiteral("error 3260: ") + kLocked);
    EXPECT_TRUE(logLines().contains(reason)) << logLines().join('|').toStdString();
    EXPECT_TRUE(serialLogHas(reason));
    EXPECT_TRUE(w->cmdDown[0]->isEnabled());
    EXPECT_TRUE(w->cmdDown[1]->isEnabled());
    // The settings that were read stay.
    EXPECT_FALSE(w->CurrentInstrument().SerialNo().isEmpty());
    EXPECT_NE(w->CurrentInstrument().SerialNo(), QString(20, u'-'));
    EXPECT_FALSE(sent("XC,W,"));
    hold->release();
    EXPECT_EQ(rows("Select * From cLatestHist"), 0);

    w->cmdDown_Click(1);
    EXPECT_EQ(rows("Select * From cLatestHist"), 1);
}

TEST_F(BusyDataBase, CompleteDownloadFailsAtALoaderAndTheNextStoresTheRestOnce)
{
    holdAt({"AlarmTrends", {}, 0, 3});
    connect();
    {
        DatabaseBusyWait::RunBudget shortWait(kShortWaitMs);
        w->cmdDown_Click(0);
    }
    EXPECT_TRUE(taken);
    EXPECT_TRUE(serialLogHas("could not be stored in the data base.")) << serialLog().join('|').toStdString();
    EXPECT_TRUE(serialLogHas(kLocked));
    EXPECT_TRUE(w->cmdDown[0]->isEnabled());
    EXPECT_FALSE(sent("XC,W,"));
    ASSERT_EQ(keptLogs().size(), 1);
    EXPECT_TRUE(keptLogs()[0].contains(kLocked));
    hold->release();

    w->cmdDown_Click(0);
    EXPECT_EQ(storedRows(), defaultImageRows());
}

} // namespace
