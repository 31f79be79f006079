/*
 * Builds the main window's widget tree once: a central client widget, the page frames and page
 * buttons, then each page's controls through one create function per page. Every control is made
 * through MakeControl under a name and an optional index, which the layout code later uses to look
 * it up. The design rectangles from frmMainDesignRects are stored in m_places and applied only
 * after every control exists. Last, this window becomes the client's event filter, so later
 * resizes of the client run the layout again.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

#include "app/window/LayoutApplier.h"
#include "app/window/MakeControl.h"
#include "app/window/NewestLineInView.h"
#include "app/window/frmMain.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/CommandButton.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/OptionButton.h"
#include "view/uclTrendGraph.h"

// The main window's controls as the window is created: page frames, page buttons and
// the controls of the Download, Instrument Information and Data pages at their design
// places. Their captions, contents and actions come from the pages' own code. Buttons and check
// boxes wrap a caption that is wider than they are.

void frmMain::createPages()
{
    auto* client = MakeControl<QWidget>(this, "client");
    setCentralWidget(client);

    for (int i = 0; i < kPageCount; ++i) {
        // Only page 0 starts visible. The page buttons are made on the client, not inside any
        // page, so they stay in view whichever page is shown.
        fraMenu[static_cast<size_t>(i)] = MakeControl<QGroupBox>(client, "fraMenu", i);
        fraMenu[static_cast<size_t>(i)]->setVisible(i == 0);
    }
    for (int i = 0; i < kPageButtonCount; ++i)
        cmdInst[static_cast<size_t>(i)] = MakeControl<CommandButton>(client, "cmdInst", i);
    cmdInst[6]->setText(QStringLiteral("Time"));
    cmdInst[6]->setVisible(false);  // a debug-mode button

    createDownloadPage(fraMenu[0]);
    createInstrumentPage(fraMenu[1]);
    createDataPage(fraMenu[2]);
    createDataViewPage(fraMenu[3]);
    createSetPage(fraMenu[5]);
    // Pages 4 and 6 are built by one call; in the page switch, cmdInst 3 shows frame 4 and cmdInst
    // 6 shows frame 6.
    createCalibrationPages(fraMenu[4], fraMenu[6]);

    // m_places becomes the set of rectangles that later layout passes in Form_Resize start from
    // and merge back into.
    m_places = frmMainDesignRects();
    applyPlaces(this, m_places);
    // Installed last, so no layout runs from a client resize before every control and its place
    // exist.
    client->installEventFilter(this);
}

void frmMain::createDownloadPage(QWidget* page)
{
    for (int i : {0, 1, 2, 3})
        fraDown[static_cast<size_t>(i)] = MakeControl<QGroupBox>(page, "fraDown", i);
    QWidget* status = fraDown[0];
    for (int i = 0; i < 4; ++i) {
        auto* lamp = MakeControl<QFrame>(status, "shpStatus", i);
        lamp->setFrameShape(QFrame::Box);
        // Each lamp paints its background role across the whole frame instead of leaving it
        // transparent.
        lamp->setAutoFillBackground(true);
        shpStatus[static_cast<size_t>(i)] = lamp;
    }
    // lblStatus is filled in three groups: 0, 1, 8 and 9 in the status frame here, 2 to 7 in the
    // centre panel, and 11 in the suffix panel.
    for (int i : {0, 1, 8, 9})
        lblStatus[static_cast<size_t>(i)] = MakeControl<QLabel>(status, "lblStatus", i);
    lblStatus[8]->setText(QStringLiteral("Cal.Unit"));
    lblStatus[9]->setText(QStringLiteral("Cal.Gas"));

    lblTitle[0] = MakeControl<QLabel>(page, "lblTitle", 0);
    rtbLog = MakeControl<QTextEdit>(page, "rtbLog");
    rtbLog->setReadOnly(true);
    // AddInfo asks this helper whether new log lines should pull the view down to them.
    m_logView = new NewestLineInView(rtbLog);

    // The Download layout centres this panel inside fraDown 3, 240 above the middle.
    fraDown3Ceneter = MakePanel(fraDown[3], "fraDown3Ceneter");
    for (int i = 2; i <= 7; ++i) {
        auto* label = MakeControl<QLabel>(fraDown3Ceneter, "lblStatus", i);
        if (i >= 5)
            label->setFrameShape(QFrame::Box);  // the value labels
        lblStatus[static_cast<size_t>(i)] = label;
    }
    picOptionSuffix = MakePanel(fraDown[3], "picOptionSuffix");
    lblStatus[11] = MakeControl<QLabel>(picOptionSuffix, "lblStatus", 11);
    txtSuffix = MakeControl<QLineEdit>(picOptionSuffix, "txtSuffix");

    for (int i = 0; i < 3; ++i)
        chkAutoLoad[static_cast<size_t>(i)] = MakeControl<CheckBox>(fraDown[1], "chkAutoLoad", i);

    for (int i = 0; i < 6; ++i)
        cmdDown[static_cast<size_t>(i)] = MakeControl<CommandButton>(fraDown[2], "cmdDown", i);
    // Button 5 is made hidden, but the Download layout still places it and puts the import button
    // two slots below it.
    cmdDown[5]->setVisible(false);
    cmdInportDat = MakeControl<CommandButton>(fraDown[2], "cmdInportDat");
    cmdInportDat->setText(QStringLiteral("LOCAL BIN.DAT IMPORT"));
    cmdInportDat->setVisible(false);  // a debug-mode button
}

void frmMain::createInstrumentPage(QWidget* page)
{
    fraInst = MakeControl<QGroupBox>(page, "fraInst");
    fraInstCeneter = MakePanel(fraInst, "fraInstCeneter");
    // All ten information labels go inside the centre panel, which the Instrument layout keeps
    // centred in fraInst.
    for (int i = 0; i < 10; ++i)
        lblInst[static_cast<size_t>(i)] = MakeControl<QLabel>(fraInstCeneter, "lblInst", i);
    vfgInstSensor = MakeControl<FlexGrid>(page, "vfgInstSensor");
    vfgInst = MakeControl<FlexGrid>(page, "vfgInst");
    vfgBump = MakeControl<FlexGrid>(page, "vfgBump");
}

void frmMain::createDataPage(QWidget* page)
{
    tvwLog = MakeControl<QTreeWidget>(page, "tvwLog");
    tvwLog->setHeaderHidden(true);
    cmdDetail = MakeControl<CommandButton>(page, "cmdDetail");
    chkRawData = MakeControl<CheckBox>(page, "chkRawData");
    chkRawData->setText(QStringLiteral("Export Raw Data"));
    fraLog = MakeControl<QGroupBox>(page, "fraLog");
    fraLogCenter = MakePanel(fraLog, "fraLogCenter");
    for (int i = 0; i < 3; ++i)
        chkLog[static_cast<size_t>(i)] = MakeControl<CheckBox>(fraLogCenter, "chkLog", i);
    vfgLog = MakeControl<FlexGrid>(page, "vfgLog");
    cmdLogInst = MakeControl<CommandButton>(page, "cmdLogInst");
    cmdLogInst->setVisible(false);
    lvwLog = MakeControl<QTreeWidget>(page, "lvwLog");
    // lvwLog is a flat list without root decoration; tvwLog above is a tree without a header row.
    lvwLog->setRootIsDecorated(false);
}

void frmMain::createDataViewPage(QWidget* page)
{
    for (int i = 0; i < 2; ++i)
        optBrowse[static_cast<size_t>(i)] = MakeControl<OptionButton>(page, "optBrowse", i);
    chkEvent = MakeControl<CheckBox>(page, "chkEvent");
    chkOutline = MakeControl<CheckBox>(page, "chkOutline");
    for (int i = 0; i < 5; ++i)
        cmdBrowse[static_cast<size_t>(i)] = MakeControl<CommandButton>(page, "cmdBrowse", i);
    cmdBrowse[1]->setVisible(false);  // the layout gives the copy command no place on the top row
    vfgSummary = MakeControl<FlexGrid>(page, "vfgSummary");
    vfgSummary->setVisible(false);
    vfgBrowse = MakeControl<FlexGrid>(page, "vfgBrowse");
    trendGraph = MakeControl<uclTrendGraph>(page, "trendGraph");
    trendGraph->setVisible(false);
    trendGraph->setScaleColor(GraphScaleColor);
    trendGraph->setBackColor(GraphBackColor);
    trendGraph->setCursorColor(GraphCursorColor);
    // One series check box for each caption, in order. layoutInput later measures the visible ones
    // by their size hint to set the column widths.
    const char* const designCaptions[9] = {"HC", "OXY", "H2S", "CO2", "gas5", "gas6", "Temperatue", "Event", "Cursol"};
    for (int i = 0; i < 9; ++i) {
        chkBrowse[static_cast<size_t>(i)] = MakeControl<CheckBox>(page, "chkBrowse", i);
        chkBrowse[static_cast<size_t>(i)]->setText(QString::fromLatin1(designCaptions[i]));
    }
    lblTitle[1] = MakeControl<QLabel>(page, "lblTitle", 1);
    cmbBrowse = MakeControl<QComboBox>(page, "cmbBrowse");
    fraIr = MakeControl<QGroupBox>(page, "fraIr");
    fraIr->setTitle(QStringLiteral("Range Select"));
    fraIr->setVisible(false);
    const char* const ranges[2] = {"%LEL", "vol%"};
    // One range option per caption, %LEL first, inside the range frame, which starts hidden.
    for (int i = 0; i < 2; ++i) {
        optIr[static_cast<size_t>(i)] = MakeControl<OptionButton>(fraIr, "optIr", i);
        optIr[static_cast<size_t>(i)]->setText(QString::fromLatin1(ranges[i]));
    }
    for (int i = 0; i < 6; ++i) {
        auto* patch = MakeControl<QLabel>(fraIr, "lblIrCh", i);
        // Like the lamps, the six channel patches fill their own background.
        patch->setAutoFillBackground(true);
        lblIrCh[static_cast<size_t>(i)] = patch;
    }
}
