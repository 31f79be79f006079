#pragma once

#include <QString>
#include <QStringList>

// Finds the USB serial converters attached to the computer by their vendor and product id.
class UsbPortFinder
{
public:
    virtual ~UsbPortFinder() = default;
    // Device paths (/dev/ttyUSB0) of the converters of `deviceId` ("VID_10C4&PID_EA60").
    virtual QStringList FindPorts(const QString& deviceId) const = 0;
};

// The device path named by the environment variable QV4820_PORT (for example the simulator's
// pseudo-terminal) whatever the id; nothing when the variable is not set or the device is not there.
class EnvironmentPortFinder : public UsbPortFinder
{
public:
    QStringList FindPorts(const QString& deviceId) const override;
};

// The program's finder: DefaultPortFinder (SysfsPortFinder.h) until another is installed.
UsbPortFinder& PortFinder();
// Installs a finder (not owned); nullptr goes back to the default. Returns the one it replaces.
UsbPortFinder* setPortFinder(UsbPortFinder* finder);
