/*
 * Tests check that CreateDatabase builds the expected SQLite schema, that it leaves existing files
 * alone, and that a failure is reported in a dialog. They also check that GetLogPeriod finds a
 * time span from Log_head rows or Power_Event rows. SchemaTest gives each test a fresh temporary
 * directory and a database path inside it. LogPeriodTest adds to this: it clears the main globals,
 * creates the database and points gMain().DataBasePath at it, so GetLogPeriod reads the file that
 * addLog and addPower fill. Each helper opens its own Database, and all rows are written before
 * the period is asked for.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/modLogPeriod.h"
#include "common/modMain.h"
#include "common/modSchema.h"
#include "platform/Database.h"
#include "support/ScriptedDialogService.h"

namespace {

QStringList columnsOf(Database& db, const QString& table)
{
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table});
    QStringList names;
    for (; !rs.Eof(); rs.MoveNext())
        names.append(rs.Fields(0).toString());
    return names;
}

class SchemaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // QTemporaryDir removes its directory when the fixture is destroyed, so no test sees
        // another's file.
        path = dir.filePath("QV-4820.mdb");
    }

    QTemporaryDir dir;
    QString path;
};

} // namespace

TEST_F(SchemaTest, FreshFileHasEveryTableAndColumn)
{
    CreateDatabase(path);
    ASSERT_TRUE(QFileInfo(path).isFile());
    // Creation leaves only the database file in the directory, with nothing beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"QV-4820.mdb"});

    Database db(path);
    // These are the column counts per table. The count of seventeen tables is checked as well, so
    // an extra table fails even if every listed one is right.
    const std::pair<const char*, int> expected[] = {
        {"Log_head", 240},     {"Interval_Data", 20},  {"Interval_Event", 13}, {"Alarm_Data", 11},
        {"SnapShot", 88},      {"Leak", 90},           {"Bump", 145},          {"cHistory", 153},
        {"cLatestHist", 156},  {"cLatestBumpHist", 146}, {"Alarm_Event", 7},   {"Trouble_Event", 7},
        {"Power_Event", 5},    {"Setting_Event", 6},   {"T_CERTIFICATE", 11},  {"M_RIGHTUSE", 2},
        {"SensorHistory", 5},
    };
    Recordset tables = db.OpenRecordset("SELECT count(*) AS n FROM sqlite_master WHERE type = 'table'");
    EXPECT_EQ(tables.Fields("n").toInt(), 17);
    for (const auto& [table, count] : expected) {
        EXPECT_EQ(columnsOf(db, table).size(), count) << table;
        EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(table)).RecordCount(), 0) << table;
    }

    // Each gas in Log_head takes a 28-column block from index 15, ending with its Name10 column:
    // Gas8Name10 sits at 15 + 8 × 28 − 1 = 238, and Model is last at 239.
    const QStringList head = columnsOf(db, "Log_head");
    EXPECT_EQ(head[15], "Gas1Name");
    EXPECT_EQ(head[42], "Gas1Name10");
    EXPECT_EQ(head[43], "Gas2Name");
    EXPECT_EQ(head[238], "Gas8Name10");
    EXPECT_EQ(head[239], "Model");
    const QStringList hist = columnsOf(db, "cHistory");
    EXPECT_EQ(hist[9 + 11], "Gas1LifeWarning");
    EXPECT_EQ(hist[152], "Gas8Name10");
    EXPECT_EQ(columnsOf(db, "cLatestHist").last(), "Gas8LifeWarning");
    EXPECT_EQ(columnsOf(db, "cLatestBumpHist").last(), "Gas6ResultLoFlag");

    // The start-up's probes for columns of older files all find theirs.
    for (const char* probe : {"Select Gas6LoFlag From Log_head ", "Select Gas5BeforeLoFlag From cLatestHist ",
                              "Select Gas6AutoCalisLo From cLatestHist", "Select Gas1LifeWarning From cLatestHist ",
                              "Select Gas8LifeWarning From cHistory", "Select LoFlag From SnapShot ",
                              "Select Gas5ConcentrationLoFlag, Gas6Point_l, Gas6Unit_l From cLatestBumpHist",
                              "Select count(*) From T_CERTIFICATE"})
        EXPECT_NO_THROW(db.OpenRecordset(probe)) << probe;
}

TEST_F(SchemaTest, ColumnsBehaveAsTheOriginalEngine)
{
    CreateDatabase(path);
    Database db(path);
    // Serial and station are written in lower or mixed case and found with upper-case parameters,
    // so these text columns compare without regard to case.
    db.Execute("INSERT INTO Log_head (SeqNo, SerialNo, StationID, Model, Types, Dates) VALUES (?, ?, ?, ?, ?, ?)",
               {1, "ab-12", "Station", "QV-4820", 1, QDateTime(QDate(2023, 5, 31), QTime(8, 0))});
    Recordset rs = db.OpenRecordset("SELECT SeqNo, Gas1Enable, Dates FROM Log_head WHERE SerialNo = ? AND StationID = ?",
                                    {"AB-12", "STATION"});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("Gas1Enable").toInt(), 0); // Yes/No columns start as No
    // Dates come back as the same local date-time that was written.
    EXPECT_EQ(rs.Fields("Dates").toDateTime(), QDateTime(QDate(2023, 5, 31), QTime(8, 0)));

    db.Execute("INSERT INTO M_RIGHTUSE (OBJECT, ADMIN) VALUES (?, ?)", {"CERTIFICATE_COUNT", "0"});
    // A second OBJECT that differs only in case is rejected, and so is a second Log_head insert
    // with SeqNo 1.
    EXPECT_ANY_THROW(db.Execute("INSERT INTO M_RIGHTUSE (OBJECT, ADMIN) VALUES (?, ?)", {"certificate_count", "1"}));
    EXPECT_ANY_THROW(db.Execute("INSERT INTO Log_head (SeqNo) VALUES (?)", {1}));

    // Sensor change history reads and deletes find nothing instead of failing.
    EXPECT_EQ(db.OpenRecordset("Select * From SensorHistory Where RelNo = ? Order By Dates DESC;", {1}).RecordCount(), 0);
    // A delete that matches nothing gives 0 rather than throwing.
    EXPECT_EQ(db.Execute("Delete From SensorHistory Where RelNo=?", {1}), 0);
}

TEST_F(SchemaTest, ExistingFileIsLeftAlone)
{
    // Both an empty file and one that is not a database keep their exact bytes, so CreateDatabase
    // does nothing when the path already exists.
    for (const QByteArray& content : {QByteArray(), QByteArray("not a data base")}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        CreateDatabase(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), content);
        f.close();
    }
}

TEST_F(SchemaTest, FailureIsShownAndLeavesNoFile)
{
    // ScriptedDialogService answers the message box with OK and records what was asked, so the
    // failure path runs without a user.
    ScriptedDialogService dialogs;
    dialogs.answerMsgBox(Vb::vbOK);
    // The parent folder does not exist, so creation fails. The test expects one OK-only box with a
    // prompt, and nothing left in the temporary directory.
    const QString bad = dir.filePath("missing/QV-4820.mdb");
    CreateDatabase(bad);
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].style, Vb::vbOKOnly);
    EXPECT_FALSE(dialogs.asked()[0].prompt.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(bad));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

namespace {

class LogPeriodTest : public SchemaTest
{
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        // Globals are cleared before and after each test so the database path set here does not
        // carry over into other tests.
        resetMainGlobals();
        CreateDatabase(path);
        gMain().DataBasePath = path;
    }
    void TearDown() override { resetMainGlobals(); }

    static QDateTime at(int h, int m = 0) { return QDateTime(QDate(2023, 5, 31), QTime(h, m)); }

    void addLog(int seq, const QString& serial, int types, const QDateTime& from, const QDateTime& to,
                const QString& model = "QV-4820")
    {
        Database db(path);
        db.Execute("INSERT INTO Log_head (SeqNo, SerialNo, Types, Model, Dates, Last) VALUES (?, ?, ?, ?, ?, ?)",
                   {seq, serial, types, model, from, to});
    }

    void addPower(int seq, int relNo, const QDateTime& when, const QVariant& on)
    {
        Database db(path);
        db.Execute("INSERT INTO Power_Event (SeqNo, RelNo, Dates, Power_Type) VALUES (?, ?, ?, ?)",
                   {seq, relNo, when, on});
    }

    // Wraps GetLogPeriod, which returns its bounds through out-parameters, as a pair so one check
    // compares both.
    std::pair<QDateTime, QDateTime> period(const QString& serial, const QDateTime& dt, bool byPower,
                                           const QString& model = "QV-4820")
    {
        QDateTime from, to;
        GetLogPeriod(model, serial, dt, from, to, byPower);
        return {from, to};
    }
};

} // namespace

TEST_F(LogPeriodTest, ByTrendLogs)
{
    // With no matching log, both bounds are the moment itself.
    EXPECT_EQ(period("S1", at(8, 30), false), std::make_pair(at(8, 30), at(8, 30)));

    addLog(1, "S1", 1, at(8), at(9));
    EXPECT_EQ(period("S1", at(8, 30), false), std::make_pair(at(8), at(9)));
    EXPECT_EQ(period("s1", at(8, 30), false), std::make_pair(at(8), at(9)));
    // Strict: a log that starts at the moment itself is not taken.
    EXPECT_EQ(period("S1", at(8), false), std::make_pair(at(8), at(8)));
    // No end after the moment: the end is the moment.
    EXPECT_EQ(period("S1", at(9, 30), false), std::make_pair(at(8), at(9, 30)));

    addLog(2, "S1", 1, at(10), at(11));
    addLog(3, "S1", 2, at(9, 10), at(9, 40));             // another kind
    addLog(4, "S1", 1, at(9, 10), at(9, 40), "QV-4820X"); // another model
    addLog(5, "S2", 1, at(9, 10), at(9, 40));             // another instrument
    // Only type-1 rows of this model and serial count. The start is the latest start before 9:30
    // (8:00), and the end is the earliest end after it (11:00, from the second log). The three
    // other rows would have given 9:10 and 9:40.
    EXPECT_EQ(period("S1", at(9, 30), false), std::make_pair(at(8), at(11)));
    EXPECT_EQ(period("S1", at(9, 30), false, "qv-4820"), std::make_pair(at(8), at(11)));
}

TEST_F(LogPeriodTest, EmptySerialIsTwentyDashes)
{
    // A blank serial is looked up as twenty dashes, the same fill DispText gives for case 2.
    addLog(1, QString(20, '-'), 1, at(8), at(9));
    EXPECT_EQ(period("  ", at(8, 30), false), std::make_pair(at(8), at(9)));
}

TEST_F(LogPeriodTest, ByPowerEvents)
{
    // By power, the start is the latest switch-on strictly before the moment, with -1 counting as
    // on, and the end is the earliest switch-off after the moment. At 7:00 nothing is switched on
    // before, so both bounds stay at 7:00 even though a switch-off follows.
    EXPECT_EQ(period("S1", at(9), true), std::make_pair(at(9), at(9)));
    addLog(1, "S1", 7, at(6), at(13));
    addPower(1, 1, at(7), true);
    addPower(2, 1, at(8), -1); // an older file's Yes
    addPower(3, 1, at(12), false);
    addPower(4, 1, at(12, 30), false);
    EXPECT_EQ(period("S1", at(9), true), std::make_pair(at(8), at(12)));
    EXPECT_EQ(period("S1", at(8), true), std::make_pair(at(7), at(12)));
    EXPECT_EQ(period("S1", at(12, 45), true), std::make_pair(at(8), at(12, 45)));
    EXPECT_EQ(period("S1", at(7), true), std::make_pair(at(7), at(7)));
}
