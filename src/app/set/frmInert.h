#pragma once

#include <QDialog>

#include <array>
#include <memory>

class AlarmValueBoxes;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsInstrument;

// The inert-mode alarm set of the instrument: five alarm points in the main or the second range of
// channel 1, held to the inert limits. OK writes them with their change flag; Cancel and the close
// box write nothing.
class frmInert : public QDialog
{
    Q_OBJECT
public:
    explicit frmInert(QWidget* parent = nullptr);
    ~frmInert() override;

    clsInstrument& Instrument();
    void setInstrument(clsInstrument* inst) { m_inst = inst; }
    bool Update() const { return m_update; }
    qint32 getRatio(qint16 gas);

    void Form_Load();
    void OKButton_Click();
    void CancelButton_Click();

    // Rows 0 warning, 1 alarm, 2 alarm H, 3 STEL, 4 TWA.
    static constexpr int kRows = 5;
    std::array<QLabel*, kRows> lblCaption{};
    std::array<QLineEdit*, kRows> txtValue{};
    std::array<QRadioButton*, kRows> optHi{};
    std::array<QRadioButton*, kRows> optLo{};
    std::array<QLabel*, kRows> lblUnit{};
    QGroupBox* Frame1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    AlarmValueBoxes* Boxes = nullptr;

private:
    clsInstrument* m_inst = nullptr;
    std::unique_ptr<clsInstrument> m_own;
    bool m_update = false;
};
