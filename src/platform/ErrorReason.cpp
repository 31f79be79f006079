#include "platform/ErrorReason.h"

#include "platform/VbError.h"

QString ErrorReason(const std::exception& e)
{
    // VbError keeps its text as UTF-8; other libraries use the local encoding.
    if (dynamic_cast<const VbError*>(&e))
        return QString::fromUtf8(e.what());
    return QString::fromLocal8Bit(e.what());
}
