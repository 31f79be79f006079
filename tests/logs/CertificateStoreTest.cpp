/*
 * Tests CertificateStore on a freshly upgraded database. Find proposes a certificate for a
 * RelNo/SeqNo pair without moving the counter kept as text in the CERTIFICATE_COUNT row of
 * M_RIGHTUSE. Store writes the T_CERTIFICATE row and advances that counter only when the number is
 * new. SetUp opens and upgrades the database and keeps the identity that upgrade returns, which
 * ReportNumber uses as its prefix. Further tests check that a counter that cannot be read or
 * incremented raises an error number and stores nothing, and that a certificate's RelNo holds back
 * that log number.
 */
#include <gtest/gtest.h>

#include "common/DatabaseMigration.h"
#include "logs/LogStore.h"
#include "logs/certificate/CertificateStore.h"
#include "platform/Database.h"
#include "platform/VbError.h"
#include "support/ErrorNumber.h"
#include "support/NewDatabaseTest.h"

namespace {

class CertificateStoreTest : public NewDatabaseTest
{
protected:
    void SetUp() override
    {
        NewDatabaseTest::SetUp();
        db.Open(gMain().DataBasePath);
        // UpgradeDatabase returns the identity; an empty one fails setup, since every expected
        // report number is built from it.
        identity = UpgradeDatabase(db);
        ASSERT_FALSE(identity.isEmpty());
    }
    // Returns the ADMIN column as text, so the tests compare it with "0", "1" and "2" rather than
    // with numbers.
    QString counter()
    {
        return db.OpenRecordset("SELECT ADMIN FROM M_RIGHTUSE WHERE [OBJECT]='CERTIFICATE_COUNT'").Fields(0).toString();
    }
    int rows() { return db.OpenRecordset("SELECT count(*) FROM T_CERTIFICATE").Fields(0).toInt(); }

    Database db;
    QString identity;
};

// Seven texts in a fixed order; the checks at the end of the first test read them back as
// LABO_NAME (the name), LABO_ADDRESS (the CRLF address) and EXECUTOR (the apostrophe name). The
// quotes and line break must come back unchanged.
CertificateTexts texts(const QString& name)
{
    return {name, "Main St. 1\r\nTown", "ISO 't'", "NIST", "20 C", "none", "O'Neil"};
}

TEST_F(CertificateStoreTest, NumbersNewCertificatesAndReusesStoredOnes)
{
    // On an empty table the offered number is the counter plus one: "0" becomes 1.
    CertificateRecord first = CertificateStore::Find(db, 5, 11, identity);
    EXPECT_FALSE(first.Existing);
    EXPECT_EQ(first.ReportNumber(), identity.toUpper() + "-1");
    for (const QString& t : first.Texts)
        EXPECT_TRUE(t.isEmpty());
    // Finding does not move the counter: the number is offered again.
    EXPECT_EQ(CertificateStore::Find(db, 5, 11, identity).Number, 1);
    EXPECT_EQ(counter(), "0");

    CertificateStore::Store(db, first, texts("Lab's \"A\"; DROP TABLE T_CERTIFICATE;--"));
    EXPECT_EQ(counter(), "1");
    EXPECT_EQ(rows(), 1);

    // A new SeqNo gets the next number, 2, and its texts are prefilled from the last stored
    // certificate, as the next check shows.
    CertificateRecord second = CertificateStore::Find(db, 5, 14, identity);
    EXPECT_FALSE(second.Existing);
    EXPECT_EQ(second.Number, 2);
    EXPECT_EQ(second.Texts, texts("Lab's \"A\"; DROP TABLE T_CERTIFICATE;--"));
    CertificateStore::Store(db, second, texts("B"));
    EXPECT_EQ(counter(), "2");

    // The pair 5/11 is already stored, so the identity passed here is ignored: the record and its
    // report number keep the identity it was made with.
    CertificateRecord again = CertificateStore::Find(db, 5, 11, "other");
    EXPECT_TRUE(again.Existing);
    EXPECT_EQ(again.ReportNumber(), identity.toUpper() + "-1");
    // Storing an existing record rewrites its row: the row count stays 2 and the counter stays at
    // "2".
    CertificateStore::Store(db, again, texts("C"));
    EXPECT_EQ(counter(), "2");
    EXPECT_EQ(rows(), 2);
    Recordset rs = db.OpenRecordset(
        "SELECT C_NUMBER,CERTIFICATE,LABO_NAME,LABO_ADDRESS,EXECUTOR FROM T_CERTIFICATE WHERE RelNo=5 AND SeqNo=11");
    EXPECT_EQ(rs.Fields(0).toInt(), 1);
    EXPECT_EQ(rs.Fields(1).toString(), identity) << "stored as it was made";
    EXPECT_EQ(rs.Fields(2).toString(), "C");
    EXPECT_EQ(rs.Fields(3).toString(), "Main St. 1\r\nTown");
    EXPECT_EQ(rs.Fields(4).toString(), "O'Neil");

    // A record without a number is stored under -1.
    CertificateRecord unnumbered = CertificateStore::Find(db, 5, -1, identity);
    CertificateStore::Store(db, unnumbered, texts("D"));
    EXPECT_TRUE(CertificateStore::Find(db, 5, -1, identity).Existing);
}

// Each case leaves the counter unusable in a different way. "32767" is the largest 16-bit signed
// value, so the next number overflows. "x1" is not a number. A missing row gives
// InvalidProcedureCall. Find and Store raise the same error.
TEST_F(CertificateStoreTest, CounterThatCannotNumberStoresNothing)
{
    struct Case
    {
        const char* admin;  // nullptr: the row is missing
        int error;
    };
    for (const Case& c : {Case{"32767", VbError::Overflow}, Case{"x1", VbError::TypeMismatch},
                          Case{nullptr, VbError::InvalidProcedureCall}}) {
        SCOPED_TRACE(c.admin ? c.admin : "missing");
        // The row is deleted first so that each case starts from exactly the counter it describes.
        db.Execute("DELETE FROM M_RIGHTUSE WHERE [OBJECT]='CERTIFICATE_COUNT'");
        if (c.admin)
            db.Execute("INSERT INTO M_RIGHTUSE ([OBJECT], ADMIN) VALUES ('CERTIFICATE_COUNT', ?)", {c.admin});
        EXPECT_EQ(ErrorNumber([&] { CertificateStore::Find(db, 1, 1, identity); }), c.error);
        // The record is built by hand because Find throws here and cannot supply one.
        CertificateRecord r;
        r.RelNo = 1;
        r.SeqNo = 1;
        r.Identity = identity;
        EXPECT_EQ(ErrorNumber([&] { CertificateStore::Store(db, r, texts("x")); }), c.error);
        EXPECT_EQ(rows(), 0);
    }
}

TEST_F(CertificateStoreTest, FailedInsertKeepsTheCounter)
{
    CertificateRecord r = CertificateStore::Find(db, 1, 1, identity);
    // A row already holding number 1 makes the insert fail.
    db.Execute("INSERT INTO T_CERTIFICATE (C_NUMBER, CERTIFICATE, SeqNo, RelNo) VALUES (1, 'x', 9, 9)");
    EXPECT_NE(ErrorNumber([&] { CertificateStore::Store(db, r, texts("x")); }), 0);
    // The counter stays "0" after the failed insert, and the only row left is the blocking one.
    EXPECT_EQ(counter(), "0");
    EXPECT_EQ(rows(), 1);
}

// A certificate stored for RelNo 3 keeps log number 3 in use after its Log_Head row is gone:
// NextSeqNo still returns 4 on an empty Log_Head, and 9 once row 8 exists.
TEST_F(CertificateStoreTest, LogNumberNamedByACertificateIsNotGivenAgain)
{
    LogStore::InsertRow(db, "Log_Head", {{"SeqNo", 3}, {"Types", 3}});
    CertificateRecord r = CertificateStore::Find(db, 3, 7, identity);
    CertificateStore::Store(db, r, texts("x"));
    db.Execute("DELETE FROM Log_Head WHERE SeqNo=3");
    EXPECT_EQ(LogStore::NextSeqNo(db, "Log_Head"), 4);
    LogStore::InsertRow(db, "Log_Head", {{"SeqNo", 8}, {"Types", 3}});
    EXPECT_EQ(LogStore::NextSeqNo(db, "Log_Head"), 9);
}

} // namespace

namespace {

// ReportNumber upper-cases only the copy it returns; Identity itself keeps its lower case.
TEST(CertificateRecord, ReportNumberShowsTheIdentityInUpperCase)
{
    CertificateRecord r;
    r.Identity = "0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d";
    r.Number = 27;
    EXPECT_EQ(r.ReportNumber(), "0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D-27");
    EXPECT_EQ(r.Identity, "0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d");
}

} // namespace
