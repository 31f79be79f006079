#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "app/data/TrendDetailWindow.h"
#include "app/data/frmIntermittenceLayout.h"
#include "logs/browse/BrowseDatasType.h"

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class frmMain;
class uclTrendGraph;
struct TrendGraphBoxes;

// The trend detail window: a modal second data view of the trend log the data view's trend search
// found (kind and SeqNo in MainGlobals), with its summary, its table of samples and events or its
// graph, and the commands Print, Export, Summary and Return. The window object lives as long as
// its opener; every opening builds its controls anew in their designed states, while the members
// (the last export's file among them) stay.
class frmIntermittence : public QDialog, public TrendDetailWindow
{
    Q_OBJECT
public:
    explicit frmIntermittence(frmMain& main);
    ~frmIntermittence() override;

    void setModelName(const QString& model) override;
    void setUnitIR(qint16 unitIR) override;
    void ShowModal() override;

    QString LastExportPath;     // the file of the last export, text or bitmap
    QString ModelName;
    qint16 UnitIR = -10131;     // -10131 %LEL, -10133 vol%
    BrowseDatasType BrowseDatas; // the log on show; its SeqNo stays 0, the records carry theirs
    int ExportFilterIndex = 1;  // the file type last chosen in the Export dialog

    // Loads the trend and sets the window up from the data view; the window is not shown.
    void Form_Load();
    void LoadTrend();
    void Form_Resize();
    void ShowBrowseTable();
    void DrawBrowseGraph(bool keepRange);

    void optBrowse_Click(int Index);
    void chkBrowse_Click(int Index);
    void chkEvent_Click();
    void cmbBrowse_Click();
    void optIr_Click(int Index);
    // 0 Print, 1 To clipboard, 2 Export, 3 Summary, 4 Return.
    void cmdBrowse_Click(int Index);

    // Controls, rebuilt at each opening.
    QGroupBox* fraMenu = nullptr;
    std::array<QRadioButton*, 2> optBrowse{};
    QCheckBox* chkEvent = nullptr;       // "Event Only": built hidden
    std::array<QPushButton*, 5> cmdBrowse{}; // 1 (To clipboard) built hidden
    FlexGrid* vfgSummary = nullptr;
    FlexGrid* vfgBrowse = nullptr;
    uclTrendGraph* trendGraph = nullptr;
    std::array<QCheckBox*, 9> chkBrowse{};
    QLabel* lblTitle1 = nullptr;
    QComboBox* cmbBrowse = nullptr;
    QGroupBox* fraIr = nullptr;
    std::array<QRadioButton*, 2> optIr{};
    std::array<QLabel*, 6> lblIrCh{};

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void connectControls();
    TrendGraphBoxes graphBoxes() const;
    void setCaptions();
    void copyViewFromDataView();
    void tableOnly();
    void refreshGraph();
    // Commands.
    void printTrend();
    void copyTrend();
    bool exportTrend();
    QString exportText(const QString& path);
    void makeExportText(const QString& separator, const std::function<void(const QString&)>& line,
                        const std::function<void()>& yield = {});
    QString chooseExportFile(bool table);

    frmMain& m_main;
    QWidget* m_client = nullptr;
    bool m_irUpdating = false;   // set while the graph filling selects a range option
    bool m_laidOut = false;      // the zoom list has a place of a previous pass
    ControlRects m_places;
    std::vector<int> m_browseColNeeds;  // what vfgBrowse's texts need, as last filled
};
