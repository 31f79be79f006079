#pragma once

#include <QDialog>

#include <array>
#include <memory>

class AlarmValueBoxes;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class clsInstrument;

// The settings of one gas channel: its five alarm points and span concentration, each in the main or
// the second range, its display position and the alternative gas choice. OK writes them into the
// model with their change flags; Cancel and the close box write nothing.
class frmSensor : public QDialog
{
    Q_OBJECT
public:
    explicit frmSensor(QWidget* parent = nullptr);
    ~frmSensor() override;

    // The model edited, shared with the main window; a new empty one while none was set.
    clsInstrument& Instrument();
    void setInstrument(clsInstrument* inst) { m_inst = inst; }
    qint16 GasIndex() const { return m_gasIndex; }
    void setGasIndex(qint16 ch) { m_gasIndex = ch; }
    // True after OK, false after Cancel.
    bool Update() const { return m_update; }
    qint32 getRatio(qint16 gas);

    // Captions and the model's values of the channel into the controls.
    void Form_Load();
    void OKButton_Click();
    void CancelButton_Click();

    // Rows 0 warning, 1 alarm, 2 alarm H, 3 STEL, 4 TWA, 5 span.
    static constexpr int kRows = 6;
    std::array<QLabel*, kRows> lblCaption{};
    std::array<QLineEdit*, kRows> txtValue{};  // txtWarning, txtAlarm, txtAlarmH, txtSTEL, txtTWA, txtHiCalConc
    std::array<QRadioButton*, kRows> optHi{};
    std::array<QRadioButton*, kRows> optLo{};
    std::array<QLabel*, kRows> lblUnit{};
    QGroupBox* fraGas = nullptr;
    QLineEdit* txtType = nullptr;
    QComboBox* cmbLK = nullptr;
    QCheckBox* chkCh = nullptr;
    QLabel* Label9 = nullptr;
    QSpinBox* txtPos = nullptr;  // with its own up-down arrows
    QTabWidget* tabControl1 = nullptr;
    QGroupBox* grpHi = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* cmbHi_Cylinder = nullptr;
    QCheckBox* chkAlter = nullptr;
    QCheckBox* chkFollower = nullptr;
    QCheckBox* chkSuppress = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    AlarmValueBoxes* Boxes = nullptr;

private:
    void LoadFromInstrument();
    void SaveToInstrument();
    QString frameCaption() const;

    clsInstrument* m_inst = nullptr;
    std::unique_ptr<clsInstrument> m_own;
    qint16 m_gasIndex = 0;
    bool m_update = false;
};
