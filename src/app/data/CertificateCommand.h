#pragma once

#include <QObject>
#include <memory>

#include "app/data/CertificateEditor.h"
#include "logs/certificate/CertificateRecord.h"
#include "print/CertificatePage.h"

class frmCertificate;
class frmMain;

// The certificate command of the data view's calibration history table: fills the certificate form
// from the table and the summary, numbers the certificate, lets the operator edit it and, on Print,
// stores it and hands its page to the report printer. When storing or printing fails, the form comes
// back with what the operator typed. The main window owns it as a child.
class CertificateCommand : public QObject, public CertificateEditor
{
public:
    explicit CertificateCommand(frmMain& main);
    ~CertificateCommand() override;

    bool EditCertificate(qint16 beforeRow) override;
    void PrintCertificate() override;

    // The form while it is open (tests drive it); none otherwise.
    frmCertificate* Form() const { return m_form.get(); }

    // Maximum lengths of the seven texts.
    static constexpr std::array<int, 7> MaxLengths = {116, 116, 116, 174, 174, 291, 26};

private:
    void fillFromGrids(qint16 beforeRow);
    // Shows the form until it is left without Print or its certificate is stored; true when stored.
    bool editUntilStored();

    frmMain& m_main;
    std::unique_ptr<frmCertificate> m_form;
    CertificateRecord m_record;
    CertificatePage m_page;
    bool m_printable = false;
};
