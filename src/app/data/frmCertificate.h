#pragma once

#include <QDialog>
#include <array>

#include "print/CertificatePage.h"

class CertificateTextBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

// The calibration certificate form: an image of the printed page, filled by the certificate command,
// where the operator completes the laboratory texts, chooses their alignment and leaves with Print
// (accepted) or Close / the close box (rejected). The page scrolls when the screen's work area is
// lower than the form. Controls carry their names as object names.
class frmCertificate : public QDialog
{
public:
    explicit frmCertificate(QWidget* parent = nullptr);

    // Fits the form to a work area `height` twips high; done on showing with the screen's work area.
    void FitToWorkArea(int height);

    // Every value and row name shown whole in its cell: one too wide takes a smaller size. Done on
    // showing, after the form was filled.
    void FitTexts();

    // The values as the printed page reads them; the texts with CR LF line breaks.
    CertificatePage Snapshot() const;

    QLabel* lblDate_val = nullptr;
    QLabel* lblNumber_val = nullptr;
    QLabel* lblSerial_val = nullptr;
    QLabel* lblManu_val = nullptr;
    QLabel* lblModel_val = nullptr;
    QLabel* lblStation_val = nullptr;
    QLabel* lblUser_val = nullptr;
    std::array<QLabel*, 11> Label2{};
    std::array<QLabel*, 5> Label3{};
    std::array<QLabel*, 6> Label4{};
    std::array<QLabel*, 6> lblGas{};
    std::array<QLabel*, 6> lblGasRange{};
    std::array<QLabel*, 6> lblGasCons{};
    std::array<QLabel*, 6> lblGasBefore{};
    std::array<QLabel*, 6> lblGasAfter{};
    std::array<QLabel*, 6> lblResult{};
    CertificateTextBox* txtLABO_NAME = nullptr;
    CertificateTextBox* txtLABO_ADR = nullptr;
    CertificateTextBox* txtSTD = nullptr;
    CertificateTextBox* txtTRACE = nullptr;
    CertificateTextBox* txtENV = nullptr;
    CertificateTextBox* txtOBSERV = nullptr;
    QLineEdit* txtEXEC = nullptr;
    QRadioButton* optLeft = nullptr;
    QRadioButton* optCenter = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    QWidget* pic1 = nullptr;
    QWidget* pic2 = nullptr;
    QScrollBar* VScroll1 = nullptr;

    // The six multi-line boxes in the order of their columns, then txtEXEC is the seventh text.
    std::array<CertificateTextBox*, 6> TextBoxes() const;
    // Sets the texts (CR LF line breaks) of the seven boxes.
    void setTexts(const std::array<QString, 7>& texts);
    std::array<QString, 7> Texts() const;
    void setMaxLengths(const std::array<int, 7>& lengths);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setAlignment(Qt::Alignment alignment);
    void place(QWidget* w, int left, int top, int width, int height);
    int formHeightTwips() const;
    QLabel* cellLabel(const QString& cellName, const QString& labelName, int left, int top, int width, int height,
                      Qt::Alignment alignment);

    bool m_fitted = false;
};
