#pragma once

#include "logs/certificate/CertificateRecord.h"

class Database;

// Numbering and storage of calibration certificates (T_CERTIFICATE, with the last issued number in
// M_RIGHTUSE 'CERTIFICATE_COUNT'). A calibration record (RelNo, SeqNo) has at most one certificate;
// printing it again reuses its number.
//
// Counter problems (row missing, not a number, already at 32767) throw VbError with a message for
// the operator; nothing is stored then.
namespace CertificateStore {

// The certificate of a record: the stored one, or a new one numbered counter + 1 (the counter is not
// moved) with the texts of the newest stored certificate. `identity` numbers a new certificate.
CertificateRecord Find(Database& db, qint32 relNo, qint32 seqNo, const QString& identity);

// Stores the certificate with `texts`: a new one moves the counter and inserts its row in one
// transaction and returns the number stored (the counter's next value); an existing one rewrites its
// seven texts only and keeps its number. `record` gets the texts and the number stored.
void Store(Database& db, CertificateRecord& record, const CertificateTexts& texts);

} // namespace CertificateStore
