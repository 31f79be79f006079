#pragma once

#include "common/ResourceTexts.h"

#include <QString>

#include <exception>

// A communication log line from the string table; a missing text never stops an exchange.
template <typename... Args>
QString LinkLogText(qint16 id, const Args&... args)
{
    try {
        return GetResString(id, args...);
    } catch (const std::exception&) {
        return QStringLiteral("[%1]").arg(id);
    }
}
