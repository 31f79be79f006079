#pragma once

#include <QString>
#include <array>

// The seven laboratory texts of a certificate, in the order of their T_CERTIFICATE columns:
// LABO_NAME, LABO_ADDRESS, STANDARD, TRACEABILITY, ENVIRONMENTAL, OBSERVATIONS, EXECUTOR.
using CertificateTexts = std::array<QString, 7>;

// One calibration record's certificate as it is about to be edited: stored already (its own number
// and texts) or new (the next number of the counter, the newest certificate's texts).
struct CertificateRecord
{
    qint32 RelNo = 0;     // Log_head SeqNo of the calibration history log
    qint32 SeqNo = -1;    // the calibration record's number, -1 when unknown
    bool Existing = false;
    qint16 Number = 0;    // certificate number n (1 to 32767)
    QString Identity;     // the data base's identity text, as stored
    CertificateTexts Texts;

    // "<identity>-<n>", the identity's hexadecimal digits in upper case however it is stored.
    QString ReportNumber() const { return Identity.toUpper() + QLatin1Char('-') + QString::number(Number); }
};
