/*
 * Finds and stores calibration certificates in T_CERTIFICATE, numbering new ones from a text
 * counter row in M_RIGHTUSE. Find returns the record's own row when there is one. Otherwise it
 * prepares a new certificate with the newest stored certificate's texts and the counter's next
 * number, without moving the counter. Store then either rewrites the texts of an existing row, or
 * reads the counter again inside one transaction, moves it and inserts the row. The number Find
 * showed can therefore differ from the one Store saves.
 */
#include "logs/certificate/CertificateStore.h"

#include <limits>

#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbError.h"

namespace CertificateStore {

namespace {

const QString Columns = QStringLiteral(
    "C_NUMBER,CERTIFICATE,LABO_NAME,LABO_ADDRESS,STANDARD,TRACEABILITY,ENVIRONMENTAL,OBSERVATIONS,EXECUTOR");
const QString CounterObject = QStringLiteral("CERTIFICATE_COUNT");

void readTexts(const Recordset& rs, CertificateTexts& texts)
{
    // The texts start at field 2 because Columns puts C_NUMBER and CERTIFICATE first; the
    // remaining seven keep the CertificateTexts order.
    for (int i = 0; i < int(texts.size()); ++i)
        texts[i] = rs.Fields(2 + i).toString();  // Null gives an empty text
}

// The last issued number; a clear error when the counter cannot give another one.
qint16 nextNumber(Database& db)
{
    // Only the first row with OBJECT = 'CERTIFICATE_COUNT' is read; its ADMIN text holds the last
    // issued number.
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT ADMIN FROM M_RIGHTUSE WHERE [OBJECT] = ?"),
                                    {CounterObject});
    if (rs.Eof())
        throw VbError(VbError::InvalidProcedureCall,
                      QStringLiteral("The data base has no certificate counter; no certificate can be numbered."));
    bool ok = false;
    // Padding is trimmed before parsing, so " 41 " reads as 41 and yields 42.
    const int last = rs.Fields(0).toString().trimmed().toInt(&ok);
    if (!ok || last < 0)
        throw VbError(VbError::TypeMismatch,
                      QStringLiteral("The certificate counter of the data base is not a number; "
                                     "no certificate can be numbered."));
    // C_NUMBER is a qint16, so the counter stops at 32767 with Overflow rather than wrapping; a
    // counter of 32766 still gives 32767.
    if (last >= std::numeric_limits<qint16>::max())
        throw VbError(VbError::Overflow,
                      QStringLiteral("The data base has issued its last certificate number (%1); "
                                     "no further certificate can be numbered.")
                          .arg(std::numeric_limits<qint16>::max()));
    return qint16(last + 1);
}

} // namespace

CertificateRecord Find(Database& db, qint32 relNo, qint32 seqNo, const QString& identity)
{
    CertificateRecord record;
    record.RelNo = relNo;
    record.SeqNo = seqNo;
    Recordset own = db.OpenRecordset(
        QStringLiteral("SELECT %1 FROM T_CERTIFICATE WHERE RELNO=? AND SEQNO=?").arg(Columns), {relNo, seqNo});
    // For a stored certificate, its own number and identity are kept and the identity argument is
    // not used.
    if (!own.Eof()) {
        record.Existing = true;
        record.Number = qint16(own.Fields(0).toInt());
        record.Identity = own.Fields(1).toString();
        readTexts(own, record.Texts);
        return record;
    }
    // The newest certificate is the one with the highest C_NUMBER; with an empty table the texts
    // stay empty.
    Recordset newest = db.OpenRecordset(
        QStringLiteral("SELECT %1 FROM T_CERTIFICATE WHERE C_NUMBER = (SELECT MAX(C_NUMBER) FROM T_CERTIFICATE)")
            .arg(Columns));
    if (!newest.Eof())
        readTexts(newest, record.Texts);
    record.Identity = identity;
    // nextNumber can throw, so Find fails for a new certificate when the counter is missing,
    // malformed or full.
    record.Number = nextNumber(db);
    return record;
}

void Store(Database& db, CertificateRecord& record, const CertificateTexts& texts)
{
    // Commit is reached only after every statement has run; a throw leaves before it.
    DbTransaction trans(db);
    if (record.Existing) {
        db.Execute(QStringLiteral("UPDATE T_CERTIFICATE SET LABO_NAME=?,LABO_ADDRESS=?,STANDARD=?,TRACEABILITY=?,"
                                  "ENVIRONMENTAL=?,OBSERVATIONS=?,EXECUTOR=? WHERE RELNO=? AND SEQNO=?"),
                   {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], record.RelNo,
                    record.SeqNo});
    } else {
        // Read again inside the transaction: the number stored is the counter's next one.
        const qint16 n = nextNumber(db);
        // The counter is written back as text, the same form nextNumber parses.
        db.Execute(QStringLiteral("UPDATE M_RIGHTUSE SET ADMIN=? WHERE [OBJECT]=?"), {QString::number(n), CounterObject});
        db.Execute(QStringLiteral("INSERT INTO T_CERTIFICATE(RELNO,SEQNO,C_NUMBER,CERTIFICATE,LABO_NAME,LABO_ADDRESS,"
                                  "STANDARD,TRACEABILITY,ENVIRONMENTAL,OBSERVATIONS,EXECUTOR) "
                                  "VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
                   {record.RelNo, record.SeqNo, int(n), record.Identity, texts[0], texts[1], texts[2], texts[3],
                    texts[4], texts[5], texts[6]});
        record.Number = n;
        record.Existing = true;
    }
    trans.Commit();
    // The texts go into the record only after Commit returns.
    record.Texts = texts;
}

} // namespace CertificateStore
