#include <QGroupBox>

#include "app/window/MessageColors.h"
#include "app/window/frmMain.h"
#include "app/window/frmMainIniItems.h"
#include "common/IniFile.h"
#include "instrument/InstrumentIniLines.h"
#include "common/ResourceTexts.h"
#include "common/gui/ProgramFont.h"
#include "instrument/InstrumentDefaults.h"
#include "link/uclQvif.h"
#include "platform/DialogService.h"
#include "platform/VbError.h"

#include <exception>

// After a power-off the instrument is gone and the line closed: the window goes back to how the
// start-up left it, with this run's display settings written first.
void frmMain::ResetAfterPowerOff()
{
    CurrentInstrument().setCommFlags(false);
    try {
        SaveDisplaySettings();
    } catch (const std::exception& e) {
        // The display settings of this run are lost; the reset still runs.
        const auto* vb = dynamic_cast<const VbError*>(&e);
        Dialogs().MsgBox(vb ? vb->Description() : QString::fromLocal8Bit(e.what()), Vb::vbOKOnly | Vb::vbCritical);
    }
    InitDefaults();
    frmMainIniItems window(*this);
    // Written just before this reading, the file rarely has a line to skip here: the log keeps it,
    // no box interrupts the reset.
    const IniSkippedLines skipped = ReadIniFile(InstrumentDefaults(), window);
    if (!skipped.isEmpty())
        uclQV1750->AddLog(IniSkippedLinesMessage(skipped));
    try {
        ApplyProgramFont(this);
        for (QGroupBox* page : fraMenu) {
            QFont bold = page->font();
            bold.setBold(true);
            page->setFont(bold);
        }
    } catch (const std::exception&) {
        // A control that takes no font keeps its own.
    }
    // After the program font: the font button carries the settings' own face.
    ShowDisplaySettingButtons();
    ShowStatusIds();
    FirstActivate = true;
    EnableAutoBoxes();
    Form_Activate();
    AddInfo(GetResString(5407), MessageColors::Success);
}
