/*
 * Tests two functions. UpgradeDatabase brings an old data base up to the current schema and
 * returns its identity. OpenAndUpgradeDatabase finds or makes the data folder, creates the data
 * base through a callback when it is missing, upgrades it, and records the path, trend folder and
 * identity in gMain(). makeOldDatabase builds the oldest layout with two rows per table, and
 * expectedAdded lists the columns an upgrade must add to each table. The fixture resets the main
 * globals before each test, so one test's path or identity cannot leak into the next.
 * Parameterised suites check that unusable or held files are refused with their reason and left
 * byte for byte as they were.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <unistd.h>

#include "common/DatabaseMigration.h"
#include "common/DatabaseOpening.h"
#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "common/modSchema.h"
#include "platform/Database.h"
#include "platform/DatabaseBusyWait.h"
#include "support/TimedDatabaseHold.h"

namespace {

QStringList columnsOf(Database& db, const QString& table)
{
    QStringList names;
    Recordset rs = db.OpenRecordset(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    for (; !rs.Eof(); rs.MoveNext())
        names << rs.Fields("name").toString();
    return names;
}

// A data base as the oldest versions left it: no certificate tables and none of the later columns.
void makeOldDatabase(const QString& path)
{
    // Two rows per table let tests tell the handling of the first row from the rest; the rows
    // carry SeqNo and RelNo 1 and 2 and serial numbers "S1" and "S2".
    Database db;
    db.Create(path);
    db.Execute("CREATE TABLE Log_head (SeqNo Integer, Model VarChar(20))");
    db.Execute("CREATE TABLE cLatestHist (SerialNo VarChar(20))");
    db.Execute("CREATE TABLE cLatestBumpHist (SerialNo VarChar(20))");
    db.Execute("CREATE TABLE cHistory (RelNo Integer)");
    db.Execute("CREATE TABLE SnapShot (RelNo Integer)");
    for (int i = 1; i <= 2; ++i) {
        db.Execute("INSERT INTO Log_head VALUES (?, ?)", {i, "QV-4820"});
        db.Execute("INSERT INTO cLatestHist VALUES (?)", {QString("S%1").arg(i)});
        db.Execute("INSERT INTO cLatestBumpHist VALUES (?)", {QString("S%1").arg(i)});
        db.Execute("INSERT INTO cHistory VALUES (?)", {i});
        db.Execute("INSERT INTO SnapShot VALUES (?)", {i});
    }
}

// Names only columns added on top of makeOldDatabase; any other table gives an empty list.
// Log_head gets 8 flags and cLatestBumpHist 2 × 4 = 8 columns. cLatestHist gets 2 × 5 = 10 gas 5–6
// columns plus 8 life warnings, 18 in all.
QStringList expectedAdded(const QString& table)
{
    QStringList c;
    if (table == "Log_head")
        for (int g = 1; g <= 8; ++g)
            c << QString("Gas%1LoFlag").arg(g);
    if (table == "cLatestHist")
        for (int g = 5; g <= 6; ++g)
            for (const char* s : {"AutoCalisLo", "BeforeLoFlag", "AfterLoFlag", "Point_l", "Unit_l"})
                c << QString("Gas%1%2").arg(g).arg(s);
    if (table == "cLatestBumpHist")
        for (int g = 5; g <= 6; ++g)
            for (const char* s : {"ConcentrationLoFlag", "ResultLoFlag", "Point_l", "Unit_l"})
                c << QString("Gas%1%2").arg(g).arg(s);
    // cLatestHist passes this branch as well as the earlier one, so its list grows across both.
    if (table == "cLatestHist" || table == "cHistory")
        for (int g = 1; g <= 8; ++g)
            c << QString("Gas%1LifeWarning").arg(g);
    if (table == "SnapShot")
        c << "LoFlag";
    return c;
}

class DatabaseMigrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetMainGlobals();
        // This is the file name OpenAndUpgradeDatabase builds inside its folder, so the opening
        // tests find files made here.
        path = dir.filePath("QV-4820.mdb");
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(DatabaseMigrationTest, OldDatabaseIsBroughtUpToDate)
{
    makeOldDatabase(path);
    Database db(path);
    const QString guid = UpgradeDatabase(db);
    // 36 characters is the length of a GUID in its hyphenated text form.
    EXPECT_EQ(guid.size(), 36);

    // The streamed table and column name tell which added column is missing.
    for (const char* table : {"Log_head", "cLatestHist", "cLatestBumpHist", "cHistory", "SnapShot"})
        for (const QString& column : expectedAdded(table))
            EXPECT_TRUE(columnsOf(db, table).contains(column)) << table << " " << column.toStdString();
    EXPECT_TRUE(columnsOf(db, "T_CERTIFICATE").contains("EXECUTOR"));

    // Two rows are expected: the identity row with ADMIN "CERTIFICATE" and the counter row
    // "CERTIFICATE_COUNT" starting at "0". Sorting ADMIN descending puts "CERTIFICATE" first,
    // since "C" sorts after "0".
    Recordset ids = db.OpenRecordset("SELECT [OBJECT], ADMIN FROM M_RIGHTUSE ORDER BY ADMIN DESC");
    ASSERT_EQ(ids.RecordCount(), 2);
    EXPECT_EQ(ids.Fields("OBJECT").toString(), guid);
    EXPECT_EQ(ids.Fields("ADMIN").toString(), "CERTIFICATE");
    ids.MoveNext();
    EXPECT_EQ(ids.Fields("OBJECT").toString(), "CERTIFICATE_COUNT");
    EXPECT_EQ(ids.Fields("ADMIN").toString(), "0");

    // Existing rows get the start values; the life warnings stay empty.
    Recordset head = db.OpenRecordset("SELECT * FROM Log_head WHERE SeqNo = 2");
    // The second row is read, so the start value must reach every row and not just the first.
    for (int g = 1; g <= 8; ++g)
        EXPECT_EQ(head.Fields(QString("Gas%1LoFlag").arg(g)), QVariant(0));
    Recordset latest = db.OpenRecordset("SELECT * FROM cLatestHist");
    // Point and unit columns start as an empty string rather than NULL, while the life-warning
    // columns stay NULL; both are checked.
    EXPECT_EQ(latest.Fields("Gas6Unit_l").toString(), "");
    EXPECT_FALSE(latest.Fields("Gas6Unit_l").isNull());
    EXPECT_EQ(latest.Fields("Gas5AutoCalisLo").toInt(), 0);
    EXPECT_TRUE(latest.Fields("Gas1LifeWarning").isNull());
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM cLatestBumpHist").Fields("Gas6Point_l").toInt(), 0);
    EXPECT_FALSE(db.OpenRecordset("SELECT * FROM cLatestBumpHist").Fields("Gas6Point_l").isNull());
    EXPECT_EQ(db.OpenRecordset("SELECT LoFlag FROM SnapShot").Fields("LoFlag"), QVariant(0));
}

TEST_F(DatabaseMigrationTest, SecondStartReadsTheIdentityAndChangesNothing)
{
    makeOldDatabase(path);
    Database db(path);
    const QString guid = UpgradeDatabase(db);
    // Both changes, made after the first upgrade, are markers that a second run must leave alone.
    db.Execute("UPDATE Log_head SET Gas3LoFlag = 1");
    db.Execute("UPDATE M_RIGHTUSE SET ADMIN = '12' WHERE [OBJECT] = 'CERTIFICATE_COUNT'");

    // The second run must read the stored identity rather than make a new one, and must keep
    // exactly two M_RIGHTUSE rows.
    EXPECT_EQ(UpgradeDatabase(db), guid);
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM M_RIGHTUSE").RecordCount(), 2);
    EXPECT_EQ(db.OpenRecordset("SELECT ADMIN FROM M_RIGHTUSE WHERE [OBJECT]='CERTIFICATE_COUNT'").Fields(0), "12");
    // Both rows still hold 1, so the second run did not refill flags that were already there.
    EXPECT_EQ(db.OpenRecordset("SELECT count(*) FROM Log_head WHERE Gas3LoFlag = 1").Fields(0).toInt(), 2);
}

TEST_F(DatabaseMigrationTest, HalfMigratedFileIsCompletedWithoutLosingValues)
{
    makeOldDatabase(path);
    Database db(path);
    // Simulates a run stopped part-way: Log_head has only its first three flags, all set to 1.
    for (int g = 1; g <= 3; ++g)
        db.Execute(QString("ALTER TABLE Log_head ADD Gas%1LoFlag Integer").arg(g));
    db.Execute("UPDATE Log_head SET Gas1LoFlag = 1, Gas2LoFlag = 1, Gas3LoFlag = 1");
    // cLatestHist already has its gas 5 and 6 columns, its bump test sibling not.
    for (int g = 5; g <= 6; ++g)
        for (const char* s : {"AutoCalisLo", "BeforeLoFlag", "AfterLoFlag", "Point_l", "Unit_l"})
            db.Execute(QString("ALTER TABLE cLatestHist ADD Gas%1%2").arg(g).arg(s));
    // A value placed in a column that already exists; the upgrade must keep it.
    db.Execute("UPDATE cLatestHist SET Gas5Unit_l = 'ppm'");

    UpgradeDatabase(db);
    for (const QString& column : expectedAdded("Log_head"))
        EXPECT_TRUE(columnsOf(db, "Log_head").contains(column)) << column.toStdString();
    for (const QString& column : expectedAdded("cLatestBumpHist"))
        EXPECT_TRUE(columnsOf(db, "cLatestBumpHist").contains(column)) << column.toStdString();
    Recordset head = db.OpenRecordset("SELECT * FROM Log_head WHERE SeqNo = 1");
    // The flag that existed keeps 1, while a column added now starts at 0.
    EXPECT_EQ(head.Fields("Gas1LoFlag").toInt(), 1);
    EXPECT_EQ(head.Fields("Gas6LoFlag"), QVariant(0));
    EXPECT_EQ(db.OpenRecordset("SELECT Gas5Unit_l FROM cLatestHist").Fields(0), "ppm");
}

TEST_F(DatabaseMigrationTest, SixGasFlagsGetTheLastTwoGases)
{
    makeOldDatabase(path);
    Database db(path);
    // An intermediate layout with six flags, so only gases 7 and 8 are missing.
    for (int g = 1; g <= 6; ++g)
        db.Execute(QString("ALTER TABLE Log_head ADD Gas%1LoFlag Integer").arg(g));
    // Gas 1 at 1 and gas 6 at 2 show that existing flags keep their values while the two new ones
    // start at 0.
    db.Execute("UPDATE Log_head SET Gas1LoFlag = 1, Gas2LoFlag = 0, Gas3LoFlag = 0, Gas4LoFlag = 0, "
               "Gas5LoFlag = 0, Gas6LoFlag = 2");

    UpgradeDatabase(db);
    Recordset head = db.OpenRecordset("SELECT * FROM Log_head WHERE SeqNo = 2");
    EXPECT_EQ(head.Fields("Gas1LoFlag").toInt(), 1);
    EXPECT_EQ(head.Fields("Gas6LoFlag").toInt(), 2);
    EXPECT_EQ(head.Fields("Gas7LoFlag"), QVariant(0));
    EXPECT_EQ(head.Fields("Gas8LoFlag"), QVariant(0));
}

TEST_F(DatabaseMigrationTest, NullFlagsOfTheFirstRowSetEveryRowsFlagsToZero)
{
    makeOldDatabase(path);
    Database db(path);
    UpgradeDatabase(db);
    // Only the first row's gas 6 flag is made NULL, while every row's gas 2 flag is 1.
    db.Execute("UPDATE Log_head SET Gas6LoFlag = NULL WHERE SeqNo = 1");
    db.Execute("UPDATE Log_head SET Gas2LoFlag = 1");
    // The test expects this second run to put both flags of both rows to 0, so a NULL flag in the
    // first row resets the flags of the whole table.
    UpgradeDatabase(db);
    EXPECT_EQ(db.OpenRecordset("SELECT count(*) FROM Log_head WHERE Gas2LoFlag = 0 AND Gas6LoFlag = 0").Fields(0).toInt(), 2);
}

TEST_F(DatabaseMigrationTest, CounterWithoutIdentityKeepsItsValue)
{
    makeOldDatabase(path);
    Database db(path);
    // M_RIGHTUSE exists with only the counter, and no identity row.
    db.Execute("Create Table M_RIGHTUSE ([OBJECT] VarChar(50) CONSTRAINT [OBJECT] PRIMARY KEY,ADMIN VarChar(12))");
    db.Execute("INSERT INTO M_RIGHTUSE VALUES ('CERTIFICATE_COUNT', '7')");
    // An identity is made and the certificate table is created although M_RIGHTUSE already
    // existed, and the counter keeps its 7.
    const QString guid = UpgradeDatabase(db);
    EXPECT_FALSE(guid.isEmpty());
    EXPECT_TRUE(columnsOf(db, "T_CERTIFICATE").contains("C_NUMBER"));
    EXPECT_EQ(db.OpenRecordset("SELECT ADMIN FROM M_RIGHTUSE WHERE [OBJECT]='CERTIFICATE_COUNT'").Fields(0), "7");
    EXPECT_EQ(db.OpenRecordset("SELECT [OBJECT] FROM M_RIGHTUSE WHERE ADMIN='CERTIFICATE'").Fields(0), guid);
}

// ---- Opening ----

class DatabaseOpeningTest : public DatabaseMigrationTest
{
protected:
    // Counts calls to the creation callback, so tests can tell a newly made data base from an
    // opened one.
    int created = 0;
    // Builds the old layout wherever the opening asks for a new file, so the upgrade then runs on
    // it as on any old file.
    std::function<void(const QString&)> creator = [this](const QString& p) {
        ++created;
        makeOldDatabase(p);
    };
};

TEST_F(DatabaseOpeningTest, FirstStartMakesFoldersAndDataBase)
{
    const QString folder = dir.filePath("data");
    // An empty first argument means no command-line folder. The second is the folder from the
    // settings, which does not exist yet.
    const DataBaseOpening r = OpenAndUpgradeDatabase({}, folder, creator);
    EXPECT_EQ(r.result, DataBaseOpening::Result::Opened);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(gMain().DataBasePath, folder + "/QV-4820.mdb");
    // The trend folder "Data" is made inside the data folder.
    EXPECT_EQ(gMain().TrendDataFolder, folder + "/Data");
    EXPECT_TRUE(QFileInfo(gMain().TrendDataFolder).isDir());
    EXPECT_EQ(gMain().DataBaseGuid.size(), 36);

    // The next start opens what is there.
    const QString guid = gMain().DataBaseGuid;
    // A trailing separator on the folder is accepted and does not change the stored path.
    EXPECT_EQ(OpenAndUpgradeDatabase({}, folder + "/", creator).result, DataBaseOpening::Result::Opened);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(gMain().DataBasePath, folder + "/QV-4820.mdb");  // no doubled separator
    EXPECT_EQ(gMain().DataBaseGuid, guid);
}

TEST_F(DatabaseOpeningTest, CommandLineFolderWins)
{
    const QString folder = dir.filePath("arg");
    // The command-line folder is used, and the settings folder is never created.
    EXPECT_EQ(OpenAndUpgradeDatabase(folder, dir.filePath("settings"), creator).result, DataBaseOpening::Result::Opened);
    EXPECT_EQ(gMain().DataBasePath, folder + "/QV-4820.mdb");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("settings")));
}

TEST_F(DatabaseOpeningTest, DataBaseThatCannotKeepItsIdentityIsNotOpened)
{
    makeOldDatabase(dir.filePath("QV-4820.mdb"));
    {
        Database db(dir.filePath("QV-4820.mdb"));
        // The trigger aborts every insert into M_RIGHTUSE, so the identity row cannot be written.
        // The opening must then fail rather than go on without an identity.
        db.Execute("Create Table M_RIGHTUSE ([OBJECT] VarChar(50) PRIMARY KEY, ADMIN VarChar(12))");
        db.Execute("Create Trigger refuse Before Insert On M_RIGHTUSE Begin Select RAISE(ABORT, 'read only'); End");
    }
    const DataBaseOpening r = OpenAndUpgradeDatabase({}, dir.path(), creator);
    EXPECT_EQ(r.result, DataBaseOpening::Result::DatabaseFailed);
    EXPECT_EQ(r.failedPath, dir.filePath("QV-4820.mdb"));
    // A failed opening leaves no identity in the globals.
    EXPECT_TRUE(gMain().DataBaseGuid.isEmpty());
}

TEST_F(DatabaseOpeningTest, FailuresNameWhatFailed)
{
    // The parent folder is missing too; the result is FolderFailed, naming the folder that was
    // asked for.
    const QString deep = dir.filePath("missing/parent");
    DataBaseOpening r = OpenAndUpgradeDatabase({}, deep, creator);
    EXPECT_EQ(r.result, DataBaseOpening::Result::FolderFailed);
    EXPECT_EQ(r.failedPath, deep);

    // A creator that makes no file leaves the data base missing after it, which is reported
    // against the data base path.
    r = OpenAndUpgradeDatabase({}, dir.path(), [](const QString&) {});
    EXPECT_EQ(r.result, DataBaseOpening::Result::DatabaseFailed);
    EXPECT_EQ(r.failedPath, dir.filePath("QV-4820.mdb"));

    QFile junk(dir.filePath("QV-4820.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // 4096 bytes that are not a data base are also reported as a data base failure.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    r = OpenAndUpgradeDatabase({}, dir.path(), creator);
    EXPECT_EQ(r.result, DataBaseOpening::Result::DatabaseFailed);
}

// A file that is not a usable data base is refused with the reason, and nothing is written into it.
struct UnusableFile
{
    const char* name;
    std::function<void(const QString& path)> make;
    // Resource text id of the expected reason, looked up through GetResString in the test.
    qint16 reasonText;
    // Set where the case relies on file permissions, which the root user is not bound by.
    bool needsNonRoot = false;
};
// Test lists name a file by its case, not by its bytes.
void PrintTo(const UnusableFile& file, std::ostream* out)
{
    *out << file.name;
}

class UnusableDataBaseFile : public DatabaseOpeningTest, public ::testing::WithParamInterface<UnusableFile>
{
};

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    // A marker instead of empty bytes keeps an unreadable file from matching an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

TEST_P(UnusableDataBaseFile, IsRefusedWithItsReasonAndLeftAsItWas)
{
    // An effective user id of 0 is root, who can write to a read-only file, so the ReadOnly case
    // could not be refused there.
    if (GetParam().needsNonRoot && geteuid() == 0)
        GTEST_SKIP() << "the administrator may write any file";
    // English resource texts are loaded so the reason can be compared against a known text.
    LoadResStrings(QStringLiteral("en"));
    const QString file = dir.filePath("QV-4820.mdb");
    GetParam().make(file);
    const QByteArray before = contentOf(file);
    const DataBaseOpening r = OpenAndUpgradeDatabase({}, dir.path(), creator);
    // Write permission is restored right after the opening and before any expectation, so the
    // read-only case leaves an ordinary file behind whatever the checks find.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(r.result, DataBaseOpening::Result::DatabaseFailed);
    EXPECT_EQ(r.failedPath, file);
    const QString reason = GetResString(GetParam().reasonText, QString());
    // Only the text before the first "(" must begin the reason. If the resource text has no "(",
    // indexOf gives -1 and left(-1) keeps the whole text.
    EXPECT_TRUE(r.reason.startsWith(reason.left(reason.indexOf(u'(')))) << r.reason.toStdString();
    EXPECT_EQ(contentOf(file), before);
    // No case may end with a newly created data base in place of the refused file.
    EXPECT_EQ(created, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableDataBaseFile,
    ::testing::Values(
        UnusableFile{"Empty",
                     [](const QString& path) {
                         QFile f(path);
                         // Opening for writing leaves a file of zero bytes.
                         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                     },
                     20513},
        UnusableFile{"ReadOnly",
                     [](const QString& path) {
                         makeOldDatabase(path);
                         // Read-only for everyone, the owner included.
                         QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
                     },
                     20514, true},
        UnusableFile{"Damaged",
                     [](const QString& path) {
                         makeOldDatabase(path);
                         {
                             Database db(path);
                             // Filler rows with an index spread the data over more pages, so the
                             // file is long enough to be overwritten past its start.
                             db.Execute("CREATE TABLE filler (n Integer, t Text)");
                             db.Execute("CREATE INDEX filler_t ON filler (t)");
                             for (int i = 0; i < 400; ++i)
                                 db.Execute("INSERT INTO filler VALUES (?, ?)", {i, QString(60, QChar(u'a' + i % 26))});
                         }
                         // Pages past the schema overwritten: the structure no longer holds together.
                         QFile f(path);
                         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                         const qint64 size = f.size();
                         // The file must be longer than four pages of 4096 bytes, so at least one
                         // page lies past the first three.
                         ASSERT_GT(size, 4 * 4096);
                         // Everything from offset 3 × 4096 = 12288 to the end is overwritten with
                         // one repeated byte, and the first three pages stay.
                         f.seek(3 * 4096);
                         f.write(QByteArray(int(size - 3 * 4096), '\x5a'));
                     },
                     20515},
        UnusableFile{"NoDataBase",
                     [](const QString& path) {
                         QFile f(path);
                         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                         // These are the same bytes as the junk file in FailuresNameWhatFailed,
                         // checked here for their reason text.
                         f.write(QByteArray(4096, 'x'));
                     },
                     20515}),
    [](const ::testing::TestParamInfo<UnusableFile>& info) { return std::string(info.param.name); });

// A data base that another program holds at start: waited for about ten seconds in all, then
// refused as held, never as damaged, and left as it was.
struct HeldAtStart
{
    const char* name;
    int releaseAfterMs;  // of waiting; negative: held on past the wait
    // Whether the opening is expected to succeed once the hold ends.
    bool opened;
};
void PrintTo(const HeldAtStart& hold, std::ostream* out)
{
    *out << hold.name;
}

class DataBaseHeldAtStart : public DatabaseOpeningTest, public ::testing::WithParamInterface<HeldAtStart>
{
};

TEST_P(DataBaseHeldAtStart, IsWaitedForThenRefusedAsHeld)
{
    LoadResStrings(QStringLiteral("en"));
    makeOldDatabase(path);
    // A first opening upgrades the file, so the opening under the hold has nothing to change and
    // the bytes compared later reflect only the hold.
    ASSERT_EQ(OpenAndUpgradeDatabase({}, dir.path(), creator).result, DataBaseOpening::Result::Opened);
    const QByteArray before = contentOf(path);
    DataBaseOpening r;
    int waited = 0;
    {
        // The hold is scoped to this block, so it has ended before the file's bytes are read back.
        TimedDatabaseHold hold(path, GetParam().releaseAfterMs);
        r = OpenAndUpgradeDatabase({}, dir.path(), creator);
        waited = hold.waitedMs();
    }
    if (GetParam().opened) {
        EXPECT_EQ(r.result, DataBaseOpening::Result::Opened) << r.reason.toStdString();
        // For each released case the reported wait equals the hold time exactly: 5000, 7000 or
        // 9000 ms.
        EXPECT_EQ(waited, GetParam().releaseAfterMs);
        EXPECT_EQ(gMain().DataBaseGuid.size(), 36);
        return;
    }
    EXPECT_EQ(r.result, DataBaseOpening::Result::DatabaseFailed);
    EXPECT_EQ(r.failedPath, path);
    // A hold that outlasts the wait must use up the whole DatabaseBusyWait::RunBudgetMs before the
    // opening gives up.
    EXPECT_EQ(waited, DatabaseBusyWait::RunBudgetMs);
    // The reason must equal the held text exactly, must say the file is held and must not speak of
    // damage.
    EXPECT_EQ(r.reason, GetResString(20540, QStringLiteral("error 3260: database is locked")));
    EXPECT_TRUE(r.reason.contains(QStringLiteral("held or locked by another program"))) << r.reason.toStdString();
    EXPECT_FALSE(r.reason.contains(QStringLiteral("damaged"))) << r.reason.toStdString();
    EXPECT_EQ(contentOf(path), before);
    EXPECT_EQ(created, 0);
}

// The nine-second case still opens, so the wait budget cannot be below 9000 ms; -1 holds on past
// it.
INSTANTIATE_TEST_SUITE_P(Holds, DataBaseHeldAtStart,
                         ::testing::Values(HeldAtStart{"FiveSeconds", 5000, true}, HeldAtStart{"SevenSeconds", 7000, true},
                                           HeldAtStart{"NineSeconds", 9000, true},
                                           HeldAtStart{"PastTheWait", -1, false}),
                         [](const ::testing::TestParamInfo<HeldAtStart>& info) { return std::string(info.param.name); });

// Tables and columns the program reads are made at start, so no later read fails on them.
TEST_F(DatabaseOpeningTest, AMissingTableOrColumnIsMadeAtStart)
{
    makeOldDatabase(path);
    {
        Database db(path);
        // A whole table is dropped, so the start must recreate the table and not only add columns.
        db.Execute("DROP TABLE cLatestBumpHist");
    }
    const DataBaseOpening r = OpenAndUpgradeDatabase({}, dir.path(), creator);
    ASSERT_EQ(r.result, DataBaseOpening::Result::Opened) << r.reason.toStdString();
    Database db(path);
    // Every table and column listed by Schema::Tables() must exist afterwards, with names compared
    // without regard to case.
    for (const Schema::Table& t : Schema::Tables()) {
        const QStringList have = columnsOf(db, t.name);
        for (const Schema::Column& c : t.columns)
            EXPECT_TRUE(have.contains(c.name, Qt::CaseInsensitive)) << (t.name + "." + c.name).toStdString();
    }
    // The rows that were there keep their values.
    EXPECT_EQ(db.OpenRecordset("Select SerialNo From cLatestHist Order By SerialNo").RecordCount(), 2);
    // The recreated table must not disturb cLatestHist: its two rows remain, and its Gas1Point_l
    // column can be queried.
    EXPECT_EQ(db.OpenRecordset("Select Gas1Point_l From cLatestHist Where SerialNo=?", {"S1"}).RecordCount(), 1);
}

TEST_F(DatabaseOpeningTest, ATableThatCannotBeMadeIsNamed)
{
    LoadResStrings(QStringLiteral("en"));
    makeOldDatabase(path);
    {
        Database db(path);
        // Another program's view in the place of the table: the table cannot be made under that name.
        db.Execute("DROP TABLE cLatestBumpHist");
        // A view holds the name, so creating a table under it fails.
        db.Execute("CREATE VIEW cLatestBumpHist AS SELECT 1 AS SerialNo");
    }
    const DataBaseOpening r = OpenAndUpgradeDatabase({}, dir.path(), creator);
    EXPECT_EQ(r.result, DataBaseOpening::Result::DatabaseFailed);
    // The reason names the table that could not be made.
    EXPECT_TRUE(r.reason.contains("cLatestBumpHist")) << r.reason.toStdString();
}

}  // namespace

TEST_F(DatabaseMigrationTest, EventTablesGetTheirDateIndex)
{
    makeOldDatabase(path);
    Database db(path);
    db.Execute("CREATE TABLE Alarm_Event (SeqNo Integer, RelNo Integer, Dates VarChar(19))");
    // Running the upgrade twice shows the index is made once and the second run neither fails nor
    // adds a copy.
    UpgradeDatabase(db);
    UpgradeDatabase(db);
    // sqlite_master lists each index with type 'index' and its table in tbl_name.
    Recordset rs = db.OpenRecordset("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='Alarm_Event'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("name").toString(), "IX_Alarm_Event_RelNo_Dates");
}

TEST_F(DatabaseMigrationTest, PowerEventsAndLeakReadingsGetTheirPeriodIndexes)
{
    makeOldDatabase(path);
    Database db(path);
    // Both tables are made here before the upgrade, with the columns their indexes name.
    db.Execute("CREATE TABLE Power_Event (SeqNo Integer, RelNo Integer, Dates VarChar(19), Power_Type Integer)");
    db.Execute("CREATE TABLE Leak (SeqNo Integer, RelNo Integer, SerialNo VarChar(20), Dates VarChar(19))");
    UpgradeDatabase(db);
    UpgradeDatabase(db);
    Recordset rs = db.OpenRecordset("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name IN "
                                    "('Power_Event', 'Leak') ORDER BY name");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Fields("name").toString(), "IX_Leak_Serial_Dates");
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("name").toString(), "IX_Power_Event_RelNo_Dates");
}

TEST_F(DatabaseMigrationTest, LogHeadGetsTheIndexesOfTheTreeAndTheListing)
{
    makeOldDatabase(path);
    Database db(path);
    // Adds the columns the two Log_head indexes cover, which the old layout lacks.
    for (const char* column : {"SerialNo", "StationID", "UserID", "FolderID", "Dates"})
        db.Execute(QStringLiteral("ALTER TABLE Log_head ADD COLUMN %1 VarChar(20)").arg(QLatin1String(column)));
    db.Execute("ALTER TABLE Log_head ADD COLUMN Types Integer");
    UpgradeDatabase(db);
    UpgradeDatabase(db);
    Recordset rs = db.OpenRecordset("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='Log_head' "
                                    "ORDER BY name");
    QStringList names;
    for (; !rs.Eof(); rs.MoveNext())
        names << rs.Fields("name").toString();
    // Exactly two indexes, in name order.
    EXPECT_EQ(names, QStringList({"IX_Log_head_Model_Types_Dates", "IX_Log_head_Tree"}));

    // The tree's grouping is answered from the index alone, in its order.
    Recordset plan = db.OpenRecordset("EXPLAIN QUERY PLAN SELECT SerialNo, StationID, UserID, FolderID, Types "
                                      "FROM Log_head WHERE Model = ? GROUP BY SerialNo, StationID, UserID, FolderID, Types",
                                      {"QV-4820"});
    // EXPLAIN QUERY PLAN gives one row per step, with its text in "detail".
    QStringList steps;
    for (; !plan.Eof(); plan.MoveNext())
        steps << plan.Fields("detail").toString();
    // A single covering-index search means the grouping reads neither the table nor a separate
    // sort.
    EXPECT_EQ(steps, QStringList({"SEARCH Log_head USING COVERING INDEX IX_Log_head_Tree (Model=?)"}));
}
