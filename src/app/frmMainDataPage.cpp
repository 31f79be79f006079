/*
 * Builds the Data page's log browser and the property sheet it fills. Both are wired to the window
 * through hook lambdas, so neither holds the window's members directly.
 */
#include "app/frmMain.h"

#include "browse/AlarmTrendLogSheet.h"
#include "browse/LogBrowser.h"
#include "browse/LogPropertySheet.h"
#include "common/modMain.h"
#include "link/uclQvif.h"

void frmMain::createLogBrowser()
{
    LogBrowser::Hooks hooks;
    hooks.ModelSwitch = [] { return gMain().ModelSwitch; };
    // SampleMode is set only while the stored instrument is shown on page frame 1, so the
    // information page is filled in sample mode and then returns to normal.
    hooks.ShowStoredInstrument = [this](clsInstrument& inst) {
        SampleMode = true;
        ShowInstrumentInfo(inst);
        ShowPageFrame(1);
        SampleMode = false;
    };
    if (uclQV1750)
        hooks.LinkModelName = uclQV1750->ModelName();
    LogPropertySheet::Hooks sheetHooks;
    sheetHooks.Form_Resize = [this] { Form_Resize(); };
    sheetHooks.ShowAlarmTrendLog = [this](const QString& key, const QString& model, Database& db) {
        ShowAlarmTrendLog(*vfgLog, key, model, db, gMain().TrendDataFolder);
    };
    // The sheet must exist before the browser's FillLogProperty hook can reach it through
    // m_PropertySheet. Both are parented to the window.
    m_PropertySheet = new LogPropertySheet(*vfgLog, cmdDetail, cmdLogInst, std::move(sheetHooks), this);
    hooks.FillLogProperty = [this](const QString& key, const QString& model) { m_PropertySheet->Show(key, model); };
    m_LogBrowser = new LogBrowser(*this, LogListDirty, std::move(hooks), this);
}
