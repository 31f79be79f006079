/*
 * Converts twips to nearest whole pixels and pixels to unrounded twips via PerPixel(dpi).
 */
#include "platform/Twips.h"

#include <cmath>

namespace Twips {

int ToPixels(double twips, double dpi)
{
    return static_cast<int>(std::lround(twips / PerPixel(dpi)));
}

double FromPixels(double pixels, double dpi)
{
    return pixels * PerPixel(dpi);
}

} // namespace Twips
