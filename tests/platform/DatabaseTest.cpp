/*
 * Tests a Database wrapper that opens a file of tables, runs SQL with positional ? values and
 * returns a Recordset cursor over the rows. The fixture's SetUp creates a fresh file with an empty
 * Log_Head table in a temporary folder, and each test then opens its own Database on that path.
 * Failures arrive as DbError, which carries a number, a description and the failing statement; the
 * one exception expected from a Database that was never opened is a VbError. The cases cover how
 * text, nulls, dates and booleans are stored, cursor moves, error numbers, per-object connections
 * and transactions.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include "platform/Database.h"
#include "platform/DbError.h"

namespace {

class DatabaseTest : public ::testing::Test
{
protected:
    // The Database that creates the file and schema is a local, so it is gone before the test body
    // opens the same path again. Every test relies on Log_Head existing and being empty.
    // ASSERT_TRUE stops the test at once if the temporary folder could not be made.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("QV-4820.mdb");
        Database db;
        db.Create(path);
        db.Execute("CREATE TABLE Log_Head (SeqNo INTEGER, Model TEXT, UserID TEXT, Dates DATETIME, Gas1Max REAL)");
    }

    // Runs f and returns the number of the DbError it throws, or 0 if it throws nothing; each
    // caught error must also have a non-empty description. Other exception types are not caught
    // here and reach the test framework. Example: errorOf on none.MoveFirst() for an empty result
    // returns DbError::NoCurrentRecord.
    int errorOf(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const DbError& e) {
            EXPECT_FALSE(e.Description().isEmpty());
            return e.Number();
        }
        return 0;
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(DatabaseTest, StoresBoundValuesAndReadsThemBack)
{
    Database db(path);
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9));
    // A quote in a value is data, never SQL.
    EXPECT_EQ(db.Execute("INSERT INTO Log_Head VALUES (?, ?, ?, ?, ?)", {1, "QV-4820", "O'Brien", when, 12.5}), 1);
    // Only two columns are given, so UserID, Dates and Gas1Max stay NULL in row 2; the loop
    // further down checks this.
    db.Execute("INSERT INTO Log_Head (SeqNo, Model) VALUES (?, ?)", {2, "QV-4820"});

    Recordset rs = db.OpenRecordset("SELECT * FROM Log_Head WHERE Model = ? ORDER BY SeqNo", {"QV-4820"});
    // RecordCount already holds the full row count straight after opening, before any move.
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields("SeqNo").toInt(), 1);
    EXPECT_EQ(rs.Fields("userid").toString(), "O'Brien"); // names match in any case
    // A DATETIME column is read back as a QDateTime value, not as its stored text.
    EXPECT_EQ(rs.Fields("Dates").typeId(), QMetaType::QDateTime);
    EXPECT_EQ(rs.Fields("Dates").toDateTime(), when);
    EXPECT_DOUBLE_EQ(rs.Fields("Gas1Max").toDouble(), 12.5);

    rs.MoveNext();
    EXPECT_EQ(rs.Fields("SeqNo").toInt(), 2);
    // A NULL column reads as an invalid QVariant that also reports isNull, so callers may test
    // either way.
    for (const char* empty : {"UserID", "Dates", "Gas1Max"}) {
        EXPECT_FALSE(rs.Fields(empty).isValid()) << empty;
        EXPECT_TRUE(rs.Fields(empty).isNull()) << empty;
    }
    // MoveNext past the last row sets Eof. MoveLast and MoveFirst can still place the cursor again
    // after that.
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    rs.MoveLast();
    EXPECT_EQ(rs.Fields("SeqNo").toInt(), 2);
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields("SeqNo").toInt(), 1);
}

TEST_F(DatabaseTest, RepeatedStatementRunsWithEachSetOfValues)
{
    Database db(path);
    const QString insert = "INSERT INTO Log_Head (SeqNo, UserID, Dates) VALUES (?, ?, ?)";
    const QDateTime at(QDate(2024, 3, 15), QTime(14, 5, 9));
    EXPECT_EQ(db.Execute(insert, {1, "O'Hara", at}), 1);
    // A default QVariant binds NULL. addSecs(1) turns 14:05:09 into 14:05:10, which is checked
    // below.
    EXPECT_EQ(db.Execute(insert, {2, QVariant(), at.addSecs(1)}), 1);
    // One value for three placeholders is refused, and no row is added: RecordCount stays at 2.
    EXPECT_THROW(db.Execute(insert, {3}), DbError); // too few values
    Recordset rs = db.OpenRecordset("SELECT * FROM Log_Head ORDER BY SeqNo");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Fields("UserID").toString(), "O'Hara");
    rs.MoveNext();
    EXPECT_TRUE(rs.Fields("UserID").isNull());
    EXPECT_EQ(rs.Fields("Dates").toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(14, 5, 10)));
    // An unknown table is an error even when values are bound.
    EXPECT_THROW(db.Execute("INSERT INTO Nowhere VALUES (?)", {1}), DbError);
}

TEST_F(DatabaseTest, EmptyTextIsStoredAsEmptyTextAndOnlyANullAsNull)
{
    Database db(path);
    // A null QString and an empty literal are both stored as empty text. Only a default QVariant,
    // or a null QVariant that has a type, is stored as NULL (row 2).
    db.Execute("INSERT INTO Log_Head (SeqNo, Model, UserID) VALUES (?, ?, ?)", {1, QString(), QStringLiteral("")});
    db.Execute("INSERT INTO Log_Head (SeqNo, Model, UserID) VALUES (?, ?, ?)", {2, QVariant(), QVariant(QMetaType::fromType<QString>())});
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM Log_Head WHERE SeqNo = 1 AND Model = '' AND UserID = ''").RecordCount(), 1);
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM Log_Head WHERE SeqNo = 2 AND Model IS NULL AND UserID IS NULL").RecordCount(), 1);
}

TEST_F(DatabaseTest, DatesAreStoredAsSortableText)
{
    Database db(path);
    // A QDateTime and a bare QDate both become text in the form yyyy-MM-dd HH:mm:ss, and the date
    // gets midnight. The raw query below shows this through its first 19 characters.
    db.Execute("INSERT INTO Log_Head (SeqNo, Dates) VALUES (1, ?)", {QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59))});
    db.Execute("INSERT INTO Log_Head (SeqNo, Dates) VALUES (2, ?)", {QDate(2024, 1, 1)});
    Recordset text = db.OpenRecordset("SELECT CAST(Dates AS TEXT) || '' AS T FROM Log_Head ORDER BY SeqNo");
    // A text built from the column is not the column itself, yet it is recognised as a date.
    EXPECT_EQ(text.Fields("T").toDateTime(), QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)));
    Recordset raw = db.OpenRecordset("SELECT substr(Dates, 1, 19) || '!' AS T FROM Log_Head ORDER BY SeqNo");
    EXPECT_EQ(raw.Fields("T").toString(), "2023-12-31 23:59:59!");
    raw.MoveNext();
    EXPECT_EQ(raw.Fields("T").toString(), "2024-01-01 00:00:00!");

    // Because the stored text sorts in time order, comparing bound dates works as a range.
    // 2024-01-01 00:00:00 lies inside the two bounds and 2023-12-31 23:59:59 does not, so only
    // SeqNo 2 is found.
    Recordset range = db.OpenRecordset("SELECT SeqNo FROM Log_Head WHERE Dates >= ? AND Dates <= ? ORDER BY Dates",
                                       {QDateTime(QDate(2024, 1, 1), QTime(0, 0)), QDateTime(QDate(2024, 1, 2), QTime(0, 0))});
    ASSERT_EQ(range.RecordCount(), 1);
    EXPECT_EQ(range.Fields("SeqNo").toInt(), 2);
}

TEST_F(DatabaseTest, BooleansAreStoredAsZeroOrOne)
{
    Database db(path);
    // true and false land as 1 and 0, even in a REAL column, and read back through toInt and
    // toBool.
    db.Execute("INSERT INTO Log_Head (SeqNo, Gas1Max) VALUES (?, ?)", {1, true});
    db.Execute("INSERT INTO Log_Head (SeqNo, Gas1Max) VALUES (?, ?)", {2, false});
    Recordset rs = db.OpenRecordset("SELECT Gas1Max FROM Log_Head ORDER BY SeqNo");
    EXPECT_EQ(rs.Fields("Gas1Max").toInt(), 1);
    EXPECT_TRUE(rs.Fields("Gas1Max").toBool());
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("Gas1Max").toInt(), 0);
    EXPECT_FALSE(rs.Fields("Gas1Max").toBool());
}

TEST_F(DatabaseTest, EmptyResultHasNoCurrentRecord)
{
    Database db(path);
    // An aggregate over an empty table still gives one row, with a NULL value, so a RecordCount of
    // 1 does not mean data exists.
    Recordset rs = db.OpenRecordset("SELECT Max(SeqNo) AS MaxSeq FROM Log_Head");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(rs.Fields("MaxSeq").isNull());

    // With zero rows, Eof is set at once and there is no current record. Fields and every Move
    // call then throw NoCurrentRecord rather than returning a value.
    Recordset none = db.OpenRecordset("SELECT * FROM Log_Head WHERE SeqNo = ?", {99});
    EXPECT_EQ(none.RecordCount(), 0);
    EXPECT_TRUE(none.Eof());
    EXPECT_EQ(errorOf([&] { none.Fields("SeqNo"); }), DbError::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { none.MoveFirst(); }), DbError::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { none.MoveLast(); }), DbError::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { none.MoveNext(); }), DbError::NoCurrentRecord);
    // rs does have a current row, so an unknown column name gives ItemNotFound and not
    // NoCurrentRecord.
    EXPECT_EQ(errorOf([&] { rs.Fields("NoSuchColumn"); }), DbError::ItemNotFound);
}

TEST_F(DatabaseTest, EngineErrorsReachTheCaller)
{
    Database db(path);
    // An unknown column, an unknown table and an insert into an unknown table all surface as the
    // single EngineError number.
    EXPECT_EQ(errorOf([&] { db.OpenRecordset("SELECT Gas9Max FROM Log_Head"); }), DbError::EngineError);
    EXPECT_EQ(errorOf([&] { db.OpenRecordset("SELECT * FROM T_CERTIFICATE"); }), DbError::EngineError);
    EXPECT_EQ(errorOf([&] { db.Execute("INSERT INTO Nowhere VALUES (1)"); }), DbError::EngineError);
    // The error keeps the statement exactly as passed, and its description carries the engine's
    // own message. FAIL is reached only if Execute returns normally.
    try {
        db.Execute("SELEKT 1");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.Statement(), "SELEKT 1");
        EXPECT_TRUE(e.Description().contains("syntax")) << e.Description().toStdString();
    }
    // The connection is still usable afterwards.
    EXPECT_EQ(db.OpenRecordset("SELECT count(*) AS N FROM Log_Head").Fields("N").toInt(), 0);
}

TEST_F(DatabaseTest, OpenAndCreateRefuseTheWrongFile)
{
    Database db;
    const QString missing = dir.filePath("missing.mdb");
    // Open on a missing path gives CouldNotFindFile. It creates no file and leaves the object
    // closed.
    EXPECT_EQ(errorOf([&] { db.Open(missing); }), DbError::CouldNotFindFile);
    EXPECT_FALSE(QFile::exists(missing)); // opening never makes a file
    EXPECT_FALSE(db.IsOpen());
    // Create refuses a path that already exists. A path inside a missing folder fails as
    // EngineError, and the object stays closed.
    EXPECT_EQ(errorOf([&] { db.Create(path); }), DbError::DatabaseAlreadyExists);
    EXPECT_EQ(errorOf([&] { db.Create(dir.filePath("no/such/folder/x.mdb")); }), DbError::EngineError);
    EXPECT_FALSE(db.IsOpen());

    // A file that is not a data base fails at its first statement.
    const QString foreign = dir.filePath("foreign.mdb");
    QFile f(foreign);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    // Open returns here without throwing; the error shows up at the statement below.
    db.Open(foreign);
    EXPECT_EQ(errorOf([&] { db.OpenRecordset("SELECT * FROM Log_Head"); }), DbError::EngineError);
}

TEST_F(DatabaseTest, EachObjectHasItsOwnConnectionAndRemovesIt)
{
    // Each Database registers one named QSqlDatabase connection; Close drops it, and the
    // destructor drops whatever is still open. The global count therefore returns to where it
    // started.
    const int before = QSqlDatabase::connectionNames().size();
    {
        Database a(path);
        Database b(path);
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), before + 2);
        a.Execute("INSERT INTO Log_Head (SeqNo) VALUES (1)");
        // a and b are separate connections to one file, so b sees the row that a wrote.
        EXPECT_EQ(b.OpenRecordset("SELECT count(*) AS N FROM Log_Head").Fields("N").toInt(), 1);
        a.Close();
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), before + 1);
        EXPECT_EQ(b.OpenRecordset("SELECT count(*) AS N FROM Log_Head").Fields("N").toInt(), 1);
    }
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), before);
}

TEST_F(DatabaseTest, TransactionsCommitOrLeaveTheDataAsItWas)
{
    Database db(path);
    const auto count = [&] { return db.OpenRecordset("SELECT count(*) AS N FROM Log_Head").Fields("N").toInt(); };

    // BeginTrans followed by Rollback discards the insert in between.
    db.BeginTrans();
    db.Execute("INSERT INTO Log_Head (SeqNo) VALUES (1)");
    db.Rollback();
    EXPECT_EQ(count(), 0);

    try {
        // The second Execute throws, so t is destroyed without Commit and the first insert is
        // undone as well; the count stays 0.
        DbTransaction t(db);
        db.Execute("INSERT INTO Log_Head (SeqNo) VALUES (1)");
        db.Execute("INSERT INTO Nowhere VALUES (1)");
        t.Commit();
    } catch (const DbError&) {
    }
    EXPECT_EQ(count(), 0);

    {
        // Commit before t leaves scope keeps the row.
        DbTransaction t(db);
        db.Execute("INSERT INTO Log_Head (SeqNo) VALUES (?)", {2});
        t.Commit();
    }
    EXPECT_EQ(count(), 1);
    // Committed data is in the file for a new connection too.
    Database other(path);
    // A fresh connection reads the committed value 2 from the file.
    EXPECT_EQ(other.OpenRecordset("SELECT SeqNo FROM Log_Head").Fields("SeqNo").toInt(), 2);
}

TEST_F(DatabaseTest, ClosedDatabaseRefusesStatements)
{
    Database db;
    try {
        // A Database that was never opened throws VbError ObjectNotSet rather than an engine
        // error.
        db.Execute("SELECT 1");
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), VbError::ObjectNotSet);
    }
}

} // namespace
