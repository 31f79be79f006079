#pragma once

// Twips, the original's layout unit: 1440 to an inch, so 15 to a pixel at 96 dots per inch. On a
// screen of another logical resolution the pixels per twip scale with it. The GUI passes the
// screen's logical dpi (platform/gui/ScreenTwips.h); the core works at 96 dpi unless told.
namespace Twips {

constexpr double TwipsPerInch = 1440.0;
constexpr double StandardDpi = 96.0;

// Twips per pixel at a logical resolution: 15 at 96 dpi, 10 at 144 dpi.
constexpr double PerPixel(double dpi = StandardDpi)
{
    return TwipsPerInch / dpi;
}

// Twips to whole pixels, rounded to the nearest.
int ToPixels(double twips, double dpi = StandardDpi);
// Pixels to twips (not rounded; callers round where the original stored whole numbers).
double FromPixels(double pixels, double dpi = StandardDpi);

} // namespace Twips
