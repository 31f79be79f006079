#include "link/modAddLib.h"

#include <QStringList>

#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "link/UsbPortFinder.h"
#include "platform/DialogService.h"

namespace {

// The converters last reported as too many; a station left alone would otherwise get a new
// message box every two seconds.
QStringList g_reportedSeveral;

}  // namespace

void FindUsbSerialPort(const QString& deviceId, bool silent)
{
    QStringList ports = PortFinder().FindPorts(deviceId);
    ports.sort();
    if (ports.size() <= 1) {
        g_reportedSeveral.clear();
        gMain().IrCommPort = ports.value(0);
        return;
    }
    if (silent)
        return;
    gMain().IrCommPort.clear();
    if (ports == g_reportedSeveral)
        return;
    g_reportedSeveral = ports;
    Dialogs().MsgBox(GetResString(20014), Vb::vbCritical, GetResString(20015));
}

void resetUsbSerialPortReports()
{
    g_reportedSeveral.clear();
}

void SetDefaultCommSettings()
{
    gIniSettings().CommSettings = QStringLiteral("921600,n,8,1");
}
