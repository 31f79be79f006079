#include "link/UsbPortFinder.h"

#include "link/SysfsPortFinder.h"

#include <QFileInfo>

namespace {

UsbPortFinder* g_finder = nullptr;

}  // namespace

QStringList EnvironmentPortFinder::FindPorts(const QString&) const
{
    // A device that is not there (the simulator has ended) is a converter that was pulled out.
    const QString port = qEnvironmentVariable("QV4820_PORT").trimmed();
    return port.isEmpty() || !QFileInfo::exists(port) ? QStringList() : QStringList{port};
}

UsbPortFinder& PortFinder()
{
    static DefaultPortFinder fallback;
    return g_finder ? *g_finder : fallback;
}

UsbPortFinder* setPortFinder(UsbPortFinder* finder)
{
    UsbPortFinder* previous = g_finder;
    g_finder = finder;
    return previous;
}
