#pragma once

#include <array>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTreeWidget;
class QWidget;
class uclTrendGraph;

// The main window's controls under the names the window's code uses; control arrays keep
// their indices. Each widget's object name is the same name ("cmdDown(2)", "tvwLog").
struct frmMainControls
{
    // Frame
    std::array<QGroupBox*, 7> fraMenu{};   // the pages
    std::array<QPushButton*, 7> cmdInst{}; // the page buttons

    // Download page
    std::array<QGroupBox*, 4> fraDown{};
    std::array<QFrame*, 4> shpStatus{};
    std::array<QLabel*, 12> lblStatus{};   // 10 is not used
    std::array<QLabel*, 2> lblTitle{};     // 1 is on the data view page
    QTextEdit* rtbLog = nullptr;
    QFrame* fraDown3Ceneter = nullptr;
    QFrame* picOptionSuffix = nullptr;
    QLineEdit* txtSuffix = nullptr;
    std::array<QCheckBox*, 3> chkAutoLoad{};
    std::array<QPushButton*, 6> cmdDown{};
    QPushButton* cmdInportDat = nullptr;

    // Instrument Information page
    QGroupBox* fraInst = nullptr;
    QFrame* fraInstCeneter = nullptr;
    std::array<QLabel*, 10> lblInst{};
    FlexGrid* vfgInst = nullptr;
    FlexGrid* vfgBump = nullptr;
    FlexGrid* vfgInstSensor = nullptr;

    // Data page
    QTreeWidget* tvwLog = nullptr;
    QTreeWidget* lvwLog = nullptr;         // a list in report view
    QGroupBox* fraLog = nullptr;
    QFrame* fraLogCenter = nullptr;
    std::array<QCheckBox*, 3> chkLog{};
    FlexGrid* vfgLog = nullptr;
    QPushButton* cmdDetail = nullptr;
    QCheckBox* chkRawData = nullptr;
    QPushButton* cmdLogInst = nullptr;

    // Data view page
    std::array<QRadioButton*, 2> optBrowse{};  // 0 "Table", 1 "Graph"
    QCheckBox* chkEvent = nullptr;
    QCheckBox* chkOutline = nullptr;
    std::array<QPushButton*, 5> cmdBrowse{};
    FlexGrid* vfgSummary = nullptr;
    FlexGrid* vfgBrowse = nullptr;
    uclTrendGraph* trendGraph = nullptr;
    std::array<QCheckBox*, 9> chkBrowse{};     // series 0 to 6, 7 the marks, 8 the cursor
    QComboBox* cmbBrowse = nullptr;            // zoom factors
    QGroupBox* fraIr = nullptr;                // range choice; its "Tag" property remembers whether it applies
    std::array<QRadioButton*, 2> optIr{};      // 0 "%LEL", 1 "vol%"
    std::array<QLabel*, 6> lblIrCh{};          // colour patch per gas channel

    // Last Calibration page (fraMenu(4)): the calibration and bump test due lists
    QGroupBox* fraMenu41 = nullptr;
    QGroupBox* fraMenu42 = nullptr;
    std::array<QRadioButton*, 3> optHistory{};
    std::array<QRadioButton*, 3> optBumpHistory{};
    FlexGrid* vfgHistory = nullptr;
    FlexGrid* vfgBumpHistory = nullptr;
    QPushButton* cmdLastCal = nullptr;
    QPushButton* cmdLastBump = nullptr;
    // Time summary page (fraMenu(6))
    QComboBox* cmbSerial = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QCheckBox*, 9> chkItem{};
    QPushButton* cmdSave = nullptr;
    FlexGrid* vfgTimeSummary = nullptr;

    // Set page (made with the page; null until then)
    std::array<QPushButton*, 4> cmdOption{};
    std::array<QLabel*, 15> lblOption{};  // 5 the PC clock, 6 the instrument clock; 9, 11, 12 not used
    std::array<QGroupBox*, 3> fraOption{};     // 0 display buttons, 1 settings, 2 calibration
    QFrame* fraOptionCenter0 = nullptr;
    QFrame* fraOptionCenter1 = nullptr;
    std::array<QPushButton*, 9> cmdOptionDisp{};
    std::array<QLineEdit*, 3> txtOption{};     // serial number, station ID, user ID
    QComboBox* cmbStation = nullptr;           // under txtOption(1)
    QComboBox* cmbUser = nullptr;              // under txtOption(2)
    QComboBox* cmbDateFormat = nullptr;
    QComboBox* cmbInterval = nullptr;
    QComboBox* cmbIntermittence = nullptr;
    std::array<QCheckBox*, 2> Check1{};
    QCheckBox* chkO4 = nullptr;
    QLabel* lblO4 = nullptr;
    FlexGrid* vfgOption = nullptr;             // alarm points
    FlexGrid* vfgCal = nullptr;                // calibration table
    std::array<QPushButton*, 3> cmdCal{};
};
