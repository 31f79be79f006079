/*
 * Creates the data page's log browser and log property sheet and wires them to the main window
 * through hooks. The property sheet is created first because the browser's FillLogProperty hook
 * calls it. Both take this window as their Qt parent.
 */
#include "app/window/frmMain.h"

#include "app/data/AlarmTrendLogSheet.h"
#include "app/data/LogBrowser.h"
#include "app/data/LogPropertySheet.h"
#include "app/data/SummaryLogSheets.h"
#include "common/modMain.h"
#include "link/uclQvif.h"

void frmMain::createLogBrowser()
{
    LogBrowser::Hooks hooks;
    hooks.ModelSwitch = [] { return gMain().ModelSwitch; };
    hooks.OpenSelectedLog = [this] { OpenSelectedLog(); };
    hooks.ShowStoredInstrument = [this](clsInstrument& inst) {
        // SampleMode is set only while the stored instrument is shown and page 1 is brought up.
        SampleMode = true;
        ShowInstrumentInfo(inst);
        ShowPageFrame(1);
        SampleMode = false;
    };
    // The link's model name is handed over only when uclQV1750 exists.
    if (uclQV1750)
        hooks.LinkModelName = uclQV1750->ModelName();
    LogPropertySheet::Hooks sheetHooks;
    sheetHooks.Form_Resize = [this] { Form_Resize(); };
    sheetHooks.ShowAlarmTrendLog = [this](const QString& key, const QString& model, Database& db) {
        // Only the alarm trend log also gets the trend data folder.
        ShowAlarmTrendLog(*vfgLog, key, model, db, gMain().TrendDataFolder);
    };
    sheetHooks.ShowIntervalLog = [this](const QString& key, const QString& model, Database& db) {
        ShowIntervalLog(*vfgLog, key, model, db);
    };
    sheetHooks.ShowSnapShotLog = [this](const QString& key, const QString& model, Database& db) {
        ShowSnapShotLog(*vfgLog, key, model, db);
    };
    sheetHooks.ShowBenzeneLog = [this](const QString& key, const QString& model, Database& db) {
        ShowBenzeneLog(*vfgLog, key, model, db);
    };
    sheetHooks.ShowLeakLog = [this](const QString& key, const QString& model, Database& db) {
        ShowLeakLog(*vfgLog, key, model, db);
    };
    sheetHooks.ShowHistoryLog = [this](const QString& key, const QString& model, Database& db) {
        ShowHistoryLog(*vfgLog, key, model, db);
    };
    m_PropertySheet = new LogPropertySheet(*vfgLog, cmdDetail, cmdLogInst, std::move(sheetHooks), this);
    // Captures m_PropertySheet, which is set on the line above.
    hooks.FillLogProperty = [this](const QString& key, const QString& model) { m_PropertySheet->Show(key, model); };
    m_LogBrowser = new LogBrowser(*this, LogListDirty, std::move(hooks), this);
}
