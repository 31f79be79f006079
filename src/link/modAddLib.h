#pragma once

#include <QString>

// The vendor and product id of the instrument's USB serial converter.
inline const QString kConverterDeviceId = QStringLiteral("VID_10C4&PID_EA60");

// Looks the converters of `deviceId` up and leaves the one found in gMain().IrCommPort: "" when
// none is attached; its device path when one is; with several, "" and a message box, or, when
// `silent`, the path left as it was. The message box is shown once for the same converters: only
// a different set, or one or none found in between, shows it again.
void FindUsbSerialPort(const QString& deviceId, bool silent);
// Forgets which converters were reported (tests).
void resetUsbSerialPortReports();

// Line settings before the settings file gives its own: "921600,n,8,1" into the settings record.
void SetDefaultCommSettings();
