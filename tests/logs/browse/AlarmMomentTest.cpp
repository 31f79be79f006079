#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/BrowseTestDb.h"
#include "common/modTrendFile.h"
#include "logs/TrendFileWriter.h"
#include "logs/browse/AlarmMoment.h"

namespace {

const QDateTime kAlarm(QDate(2024, 5, 14), QTime(9, 30, 0));

// Channel values of record 361 (0 is written as the true-zero mark) and its range bits.
struct Moment
{
    std::array<float, 6> Values{1.5f, 2.0f, 3.25f, 4.0f, 5.0f, 6.0f};
    quint16 Ranges = 0;
};

class AlarmMomentTest : public ::testing::Test
{
protected:
    // An alarm trend head row with its FolderID and Names.
    qint32 addAlarmLog(const QVariant& folderId, const QString& names, qint32 seqNo = 0)
    {
        const qint32 seq = t.addLog({.Types = 2, .FolderID = folderId, .Names = names});
        if (seqNo == 0)
            return seq;
        t.db().Execute("UPDATE Log_head SET SeqNo = ? WHERE SeqNo = ?", {seqNo, seq});
        return seqNo;
    }

    // Writes `records` records with the trend-file writer: every record holds its index on each
    // channel, record 361 holds `m`.
    QString writeTrend(const QString& path, int records, const Moment& m = {})
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        TrendFileWriter w;
        w.Open(path);
        for (int r = 1; r <= records; ++r)
            for (qint16 g = 1; g <= 6; ++g) {
                const bool moment = r == AlarmMoment::Record;
                const float v = moment ? m.Values[size_t(g - 1)] : float(r);
                const qint16 bits = moment && (m.Ranges & (1u << (g - 1))) ? qint16(1 << (g - 1)) : qint16(0);
                w.Write(r, g, v, kAlarm.addSecs(r), bits);
            }
        EXPECT_EQ(w.Close(), "");
        return path;
    }

    AlarmMoment load(qint32 seq, const QString& model = "QV-4820")
    {
        return LoadAlarmMoment(t.db(), seq, model, t.trendRoot());
    }

    static void expectNoData(const AlarmMoment& m, const std::string& what)
    {
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(m.Values[size_t(i)], -10000.0f) << what << " channel " << i + 1;
            EXPECT_EQ(m.Ranges[size_t(i)], 0) << what << " channel " << i + 1;
        }
    }

    BrowseTestDb t;
};

TEST_F(AlarmMomentTest, RecordCountsDecideWhetherRecord361IsRead)
{
    const struct
    {
        const char* what;
        int records;
        qint64 cut; // bytes taken off the end
        bool read;
    } cases[] = {
        {"complete", 720, 0, true},
        {"exactly 361", 361, 0, true},
        {"360", 360, 0, false},
        {"one byte short of 361", 361, 1, false},
        {"twenty bytes short of 361", 361, 20, false},
        {"361 and a half", 362, 21, true},
        {"empty", 0, 0, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString name = QStringLiteral("al%1").arg(++n);
        const qint32 seq = addAlarmLog("05/24", name);
        const QString path = TrendFilePath("05/24", name);
        Moment m;
        m.Ranges = 0x0005;
        writeTrend(path, c.records, m);
        if (c.records == 0) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        if (c.cut)
            ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() - c.cut));
        const AlarmMoment got = load(seq);
        if (!c.read) {
            expectNoData(got, c.what);
            continue;
        }
        EXPECT_EQ(got.Values, m.Values) << c.what;
        EXPECT_EQ(got.Ranges, (std::array<qint16, 6>{1, 0, 1, 0, 0, 0})) << c.what;
    }
}

TEST_F(AlarmMomentTest, StoredZeroIsNoDataAndTheTrueZeroMarkIsZero)
{
    const qint32 seq = addAlarmLog("05/24", "al05142510_ABC");
    const QString path = writeTrend(TrendFilePath("05/24", "al05142510_ABC"), 720, {{0.0f, 7.0f, 0.0f, 4.0f, 5.0f, 6.0f}});
    // Channel 2's cell of record 361 as never written.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(360 * 42 + 8 + 4));
    f.write(QByteArray(4, '\0'));
    f.close();
    EXPECT_TRUE(path.endsWith("/24/05/al05142510_ABC.Das")) << path.toStdString();
    const AlarmMoment got = load(seq);
    EXPECT_EQ(got.Values, (std::array<float, 6>{0.0f, -10000.0f, 0.0f, 4.0f, 5.0f, 6.0f}));
}

TEST_F(AlarmMomentTest, FindsTheFileOfTheHeadRowOnly)
{
    // Names with ":" and "/" name the file with "_" in their place; a large SeqNo is found like any.
    const qint32 named = addAlarmLog("11/23", "a:b/c", 40000);
    writeTrend(t.trendRoot() + "/23/11/a_b_c.Das", 361, {{9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f}});
    EXPECT_EQ(load(named).Values[0], 9.0f);
    // Another model's log of the same number, and a missing head row.
    expectNoData(load(named, "QV-9999"), "other model");
    expectNoData(load(named + 1), "no head row");
    // A head row whose file is missing.
    expectNoData(load(addAlarmLog("11/23", "nofile")), "missing file");
}

TEST_F(AlarmMomentTest, FolderIdsAndNamesThatLeadOutsideTheTrendRootGiveNoData)
{
    // A file that the unchecked path of each head row below would reach.
    QDir(t.dir()).mkpath("outside/05");
    writeTrend(t.dir() + "/outside/05/x.Das", 720);
    writeTrend(t.trendRoot() + "/../05/x.Das", 720);
    writeTrend(t.trendRoot() + "/ab/cd/x.Das", 720);
    const struct
    {
        QVariant folderId;
        QString names;
    } cases[] = {
        {"05/..", "x"},      // the last two characters name the parent folder
        {"cd/ab", "x"},      // not digits
        {"5/24", "x"},       // too short
        {"05/245", "x"},     // too long
        {QVariant(), "x"},   // no FolderID
        {"05/24", ""},       // no name
        {"05/24", "..\\x"},  // the name's separators are replaced, so this is no file
    };
    for (const auto& c : cases) {
        const qint32 seq = addAlarmLog(c.folderId, c.names);
        expectNoData(load(seq), (c.folderId.toString() + " " + c.names).toStdString());
    }

    // A year folder that is a link to a folder outside the root.
    ASSERT_TRUE(QFile::link(t.dir() + "/outside", t.trendRoot() + "/77"));
    expectNoData(load(addAlarmLog("05/77", "x")), "linked folder");
    // The same file reached inside the root is read.
    QDir(t.trendRoot()).mkpath("24/05");
    ASSERT_TRUE(QFile::copy(t.dir() + "/outside/05/x.Das", t.trendRoot() + "/24/05/x.Das"));
    EXPECT_EQ(load(addAlarmLog("05/24", "x")).Values[0], 1.5f);
}

TEST_F(AlarmMomentTest, ADataBaseErrorGivesNoData)
{
    const qint32 seq = addAlarmLog("05/24", "x");
    writeTrend(TrendFilePath("05/24", "x"), 720);
    t.db().Execute("DROP TABLE Log_head");
    expectNoData(load(seq), "no table");
}

} // namespace
