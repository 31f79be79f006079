#pragma once

#include <QDialog>

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

// Lists the gases one channel can be changed to (the enabled entries of the settings' ChgGas table)
// and tells the caller which one was chosen and whether OK confirmed it. The caller sets GasNo,
// shows the dialog and then reads Flags and SelNum.
class frmGasSel : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kOptions = 8;

    explicit frmGasSel(QWidget* parent = nullptr);

    bool Flags() const { return m_flags; }
    void setFlags(bool value) { m_flags = value; }
    qint16 SelNum() const { return m_selNum; }
    void setSelNum(qint16 value) { m_selNum = value; }
    qint16 GasNo() const { return m_gasNo; }
    // Stores the channel (0 to 5) and fills the list; another channel is VbError 9.
    void setGasNo(qint16 value);

    QGroupBox* fraGasSel = nullptr;
    std::array<QRadioButton*, kOptions> optGasList{};
    std::array<QPushButton*, 2> cmdGasSel{};  // 0 OK, 1 Cancel

    void cmdGasSel_Click(int Index);
    void optGasList_Click(int Index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void ShowGasList();

    bool m_flags = false;
    qint16 m_selNum = -1;
    qint16 m_gasNo = 0;
    int m_itemsPerLine = 0;
    int m_lineCount = 1;
    bool m_inResize = false;
};
