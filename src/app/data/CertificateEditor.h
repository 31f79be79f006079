#pragma once

#include <QtGlobal>

// The calibration certificate as the data view's certificate menu opens it for one calibration entry
// of the calibration history table in vfgBrowse.
class CertificateEditor
{
public:
    virtual ~CertificateEditor() = default;

    // Lets the operator edit the certificate of the entry whose "Before" row is `beforeRow`; true when
    // it is to be printed.
    virtual bool EditCertificate(qint16 beforeRow) = 0;
    // Prints the certificate just edited.
    virtual void PrintCertificate() = 0;
};
