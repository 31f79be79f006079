/*
 * Holds the single MainGlobals instance and resets it to defaults.
 */
#include "common/modMain.h"

MainGlobals& gMain()
{
    static MainGlobals globals;
    return globals;
}

void resetMainGlobals()
{
    gMain() = MainGlobals{};
}
