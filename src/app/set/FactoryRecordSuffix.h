#pragma once

#include <QString>

// The factory record file's name takes the suffix between its fixed parts; a suffix may not lead
// the name out of the start folder or hold characters a file name cannot.
inline bool FactoryRecordSuffixAllowed(const QString& suffix)
{
    if (suffix.contains(u'/') || suffix.contains(u'\\') || suffix.contains(QLatin1String("..")))
        return false;
    for (QChar c : suffix)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

inline QString FactoryRecordSuffixRefusal(const QString& suffix)
{
    return QStringLiteral("\"%1\" cannot be part of the factory record file name: it must not contain "
                          "/, \\, .. or control characters.")
        .arg(suffix);
}
