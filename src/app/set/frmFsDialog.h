#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "platform/DialogService.h"

class FlexGrid;
class IdListEditor;
class QLabel;
class QPushButton;
class clsInstrument;

// The instrument's function switches and limits and its station and user ID lists, edited on a work
// copy of the caller's instrument. OK copies back, through the caller's setters, only what was changed
// here, so each such item carries its change flag; Cancel and the close box copy nothing.
class frmFsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit frmFsDialog(QWidget* parent = nullptr);
    ~frmFsDialog() override;

    // The caller's instrument; set before the dialog is shown.
    clsInstrument* Instrument() const { return m_inst; }
    void setInstrument(clsInstrument* inst) { m_inst = inst; }
    clsInstrument& WorkCopy();

    void Form_Load();
    // The first activation after Form_Load takes the work copy and fills the grids; later ones do nothing.
    void Form_Activate();
    void cmdOK_Click();
    void cmdCancel_Click();

    void vfgDatas_BeforeEdit(int Row, int Col, bool& Cancel);
    void vfgDatas_KeyPressEdit(int Row, int Col, qint16& KeyAscii);
    void vfgDatas_ValidateEdit(int Row, int Col, bool& Cancel);

    // The code of a choice row's cell text; -1 for a row that is not a choice row.
    qint16 GetCellCode(int row) const;
    // Rows 3 and 9 take digits only; every other row takes any text.
    static bool IsRowTextAllowed(int row, const QString& text);
    static void CopySettings(clsInstrument& target, const clsInstrument& source, bool changedOnly);

    FlexGrid* vfgDatas = nullptr;
    QLabel* lblSpaceCount = nullptr;
    IdListEditor* Station = nullptr;
    IdListEditor* User = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillSettingsGrid();
    void SetGridRow(int row, const QString& caption, qint32 value, int kind, const QString& list);
    void SaveSettingsGrid();
    void fitColumns();
    // The improper data message for the first invalid list; false when one was shown.
    bool listsValid();

    clsInstrument* m_inst = nullptr;
    std::unique_ptr<clsInstrument> m_work;
    FileChoice m_listFiles;
    bool m_filled = false;
    bool m_validating = false;
    // Rows whose value cell took an edit since the grid was filled.
    std::array<bool, 24> m_edited{};
};
