#include "platform/LocalZone.h"

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace LocalZone {

bool ReadOnce(const char* zoneFile)
{
    if (qEnvironmentVariableIsSet("TZ"))
        return false;
    // The leading colon: a file name, not a rule text.
    qputenv("TZ", QByteArray(":") + zoneFile);
    tzset();
    return true;
}

} // namespace LocalZone
