/*
 * First-run window size in twips: 80% width, 60% height, with fixed floors.
 */
#include "app/window/frmMainWindowSize.h"

double FirstRunWindowWidth(double screenWidth)
{
    const double share = 0.8 * screenWidth;
    return share > 11640 ? share : 11640;
}

double FirstRunWindowHeight(double screenHeight)
{
    const double share = 0.6 * screenHeight;
    return share > 8250 ? share : 8250;
}
