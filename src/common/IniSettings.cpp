/*
 * One settings instance is made on first use, and reset restores its defaults.
 */
#include "common/IniSettings.h"

IniSettings& gIniSettings()
{
    static IniSettings settings;
    return settings;
}

void resetIniSettings()
{
    gIniSettings() = IniSettings{};
}
