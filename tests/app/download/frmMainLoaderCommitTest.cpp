/*
 * Checks that RunLoader calls the collection's FinishStores exactly once, after its logs, and that
 * this commit decides the outcome. CommittingCollection reports three logs that all store, so a
 * throwing commit must still turn the run red and report all three as failed.
 */
#include "DownloadWindow.h"

#include "app/download/LoaderTexts.h"
#include "platform/DbError.h"

#include <algorithm>

// The loader's shared commit after its last log: only once it has returned are the logs stored.

using LoaderCommit = DownloadWindow;

namespace {

// Every log stores; the commit after them fails or not.
class CommittingCollection : public LogCollection
{
public:
    // When set, FinishStores throws a DbError, as a refused database commit would.
    bool commitFails = false;
    int commits = 0;

    void setModelName(const QString&) override {}
    bool ReadBinaryLog(const QString&) override { return true; }
    // Three logs, so a failed commit must count all three as failed, which is why the test looks
    // for GetResString(20100, 3).
    qint32 Count() const override { return 3; }
    QString FailLine() const override { return QStringLiteral("fail line"); }
    bool Store(qint32, clsInstrument&) override { return true; }
    void FinishStores() override
    {
        ++commits;
        if (commitFails)
            throw DbError(DbError::EngineError, QStringLiteral("disk I/O error"));
    }
};

}  // namespace

TEST_F(LoaderCommit, FailedCommitFailsTheLoaderForEveryLog)
{
    CommittingCollection c;
    c.commitFails = true;
    // Every Store returns true before FinishStores throws, so any success shown would mean the
    // loader reported before its commit.
    w.RunLoader(LoaderTable::IntervalTrends, &c);
    EXPECT_EQ(c.commits, 1);
    EXPECT_FALSE(shownText(5420));
    EXPECT_TRUE(shown(5421, kRed));
    const QString count = GetResString(20100, 3).trimmed();
    const auto all = lines();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Line& l) { return l.text.trimmed() == count; }));
}

TEST_F(LoaderCommit, CommitAfterTheLastLogCompletesTheLoader)
{
    CommittingCollection c;
    w.RunLoader(LoaderTable::IntervalTrends, &c);
    EXPECT_EQ(c.commits, 1);
    EXPECT_TRUE(shown(5420, kGreen));
    EXPECT_FALSE(shownText(5421));
}
