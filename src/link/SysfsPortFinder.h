#pragma once

#include "link/UsbPortFinder.h"

// Finds the tty devices of the USB devices with a vendor and product id in sysfs: every entry of
// <root>/class/tty whose device lies below a USB device with those ids in its idVendor and
// idProduct files. The root is "/sys" on a running system; tests build a tree of their own.
class SysfsPortFinder : public UsbPortFinder
{
public:
    explicit SysfsPortFinder(QString sysfsRoot = QStringLiteral("/sys"), QString devFolder = QStringLiteral("/dev"));
    // Device paths in name order; none for an id that is not "VID_xxxx&PID_xxxx".
    QStringList FindPorts(const QString& deviceId) const override;

private:
    QString m_root;
    QString m_dev;
};

// The program's finder: the device named by QV4820_PORT when the variable is set (another
// converter, or the simulator), else the converters sysfs knows.
class DefaultPortFinder : public UsbPortFinder
{
public:
    QStringList FindPorts(const QString& deviceId) const override;
};
