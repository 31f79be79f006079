#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "app/window/MakeControl.h"
#include "app/window/frmMain.h"
#include "platform/ErrorReport.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/CommandButton.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/OptionButton.h"

// The controls of the Last Calibration page (the two due lists, each in a frame with its three
// layout options and its print button) and of the time summary page. Their design places are in
// the layout's table; the page switch fills the due lists through the window's page fillers.

void frmMain::createCalibrationPages(QWidget* calibrationPage, QWidget* timePage)
{
    fraMenu41 = MakeControl<QGroupBox>(calibrationPage, "fraMenu41");
    fraMenu42 = MakeControl<QGroupBox>(calibrationPage, "fraMenu42");
    for (int i = 0; i < 3; ++i) {
        optHistory[size_t(i)] = MakeControl<OptionButton>(fraMenu41, "optHistory", i);
        optBumpHistory[size_t(i)] = MakeControl<OptionButton>(fraMenu42, "optBumpHistory", i);
        connect(optHistory[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { ReportErrors([&] { optHistory_Click(i); }); });
        connect(optBumpHistory[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { ReportErrors([&] { optBumpHistory_Click(i); }); });
    }
    vfgHistory = MakeControl<FlexGrid>(fraMenu41, "vfgHistory");
    vfgBumpHistory = MakeControl<FlexGrid>(fraMenu42, "vfgBumpHistory");
    cmdLastCal = MakeControl<CommandButton>(fraMenu41, "cmdLastCal");
    cmdLastBump = MakeControl<CommandButton>(fraMenu42, "cmdLastBump");
    Fillers.ShowCalHistoryList = [this] { ShowCalHistoryList(); };
    Fillers.ShowBumpHistoryList = [this] { ShowBumpHistoryList(); };
    connectDueListCommands();

    // The time summary page keeps its design captions in both languages.
    static_cast<QGroupBox*>(timePage)->setTitle(QStringLiteral("Time"));
    cmbSerial = MakeControl<QComboBox>(timePage, "cmbSerial");
    Frame1 = MakeControl<QGroupBox>(timePage, "Frame1");
    const char* const items[9] = {"Setting",      "Power Event", "Trouble Event", "Interval Trend", "Alarm Event",
                                  "Alarm Trend", "Calibration", "Bump Test",     "Snap"};
    for (int i = 0; i < 9; ++i) {
        chkItem[size_t(i)] = MakeControl<CheckBox>(Frame1, "chkItem", i);
        chkItem[size_t(i)]->setText(QString::fromLatin1(items[i]));
    }
    cmdSave = MakeControl<CommandButton>(timePage, "cmdSave");
    cmdSave->setText(QStringLiteral("Export"));
    vfgTimeSummary = MakeControl<FlexGrid>(timePage, "vfgTimeSummary");
    connectTimeSummaryPage();
}
