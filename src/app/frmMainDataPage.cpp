#include "app/frmMain.h"

#include "browse/LogBrowser.h"
#include "common/modMain.h"
#include "link/uclQvif.h"

void frmMain::createLogBrowser()
{
    LogBrowser::Hooks hooks;
    hooks.ModelSwitch = [] { return gMain().ModelSwitch; };
    hooks.ShowStoredInstrument = [this](clsInstrument& inst) {
        SampleMode = true;
        ShowInstrumentInfo(inst);
        ShowPageFrame(1);
        SampleMode = false;
    };
    if (uclQV1750)
        hooks.LinkModelName = uclQV1750->ModelName();
    m_LogBrowser = new LogBrowser(*this, LogListDirty, std::move(hooks), this);
}
