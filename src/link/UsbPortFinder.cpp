#include "link/UsbPortFinder.h"

namespace {

UsbPortFinder* g_finder = nullptr;

}  // namespace

QStringList EnvironmentPortFinder::FindPorts(const QString&) const
{
    const QString port = qEnvironmentVariable("QV4820_PORT").trimmed();
    return port.isEmpty() ? QStringList() : QStringList{port};
}

UsbPortFinder& PortFinder()
{
    static EnvironmentPortFinder fallback;
    return g_finder ? *g_finder : fallback;
}

UsbPortFinder* setPortFinder(UsbPortFinder* finder)
{
    UsbPortFinder* previous = g_finder;
    g_finder = finder;
    return previous;
}
