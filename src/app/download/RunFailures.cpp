#include "app/download/RunFailures.h"

#include "app/window/MessageColors.h"
#include "app/window/frmMain.h"

#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "instrument/clsInstrument.h"
#include "link/SerialLogRotation.h"
#include "platform/DialogService.h"
#include "platform/ErrorReason.h"

#include <exception>

namespace RunFailures {

State& Current()
{
    static State state;
    return state;
}

void Reset()
{
    Current() = State{};
}

bool GuardedStep(frmMain& window, const std::function<bool()>& step)
{
    try {
        return step();
    } catch (const std::exception& e) {
        window.AddInfo(GetResString(20518, ErrorReason(e)), MessageColors::Failure);
        KeepRunLog();
        return false;
    }
}

bool StoreLatestHistory(frmMain& window, const clsInstrument& inst)
{
    try {
        inst.HistoryUpdate();
        return true;
    } catch (const std::exception& e) {
        window.AddInfo(GetResString(20510, ErrorReason(e)), MessageColors::Failure);
        KeepRunLog();
        return false;
    }
}

void KeepRunLog()
{
    Current().archiveLog = true;
}

void EndRunLog()
{
    State& s = Current();
    if (!s.archiveLog || s.runsOpen > 0)
        return;
    s.archiveLog = false;
    SerialLogRotation::Archive(gMain().StartFolder);
}

void ReportEscaped(frmMain& window, const QString& reason)
{
    State& s = Current();
    // Whatever it broke off, a run it happened in must not clear or power off the instrument.
    if (s.runsOpen > 0) {
        s.interrupted = true;
        s.archiveLog = true;
    }
    // A handler that fails again and again (a timer's) is told once, not at every tick.
    if (reason == s.lastEscaped)
        return;
    s.lastEscaped = reason;
    const QString text = GetResString(20511, reason);
    window.AddInfo(text, MessageColors::Failure);
    // Nobody is there to close a box at an unattended station; one box at a time elsewhere.
    if (gIniSettings().AutoLoad || s.boxOpen)
        return;
    s.boxOpen = true;
    Dialogs().MsgBox(text, Vb::vbOKOnly | Vb::vbCritical);
    s.boxOpen = false;
}

}  // namespace RunFailures
