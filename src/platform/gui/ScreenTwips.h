#pragma once

class QWidget;

// Twips on the screen a widget is on (the primary screen without a widget), at its logical dpi.
namespace ScreenTwips {

double LogicalDpiX(const QWidget* widget = nullptr);
double LogicalDpiY(const QWidget* widget = nullptr);
// The screen's twips per pixel, as the original's Screen.TwipsPerPixelX and Y.
double TwipsPerPixelX(const QWidget* widget = nullptr);
double TwipsPerPixelY(const QWidget* widget = nullptr);

int ToPixelsX(double twips, const QWidget* widget = nullptr);
int ToPixelsY(double twips, const QWidget* widget = nullptr);
double FromPixelsX(double pixels, const QWidget* widget = nullptr);
double FromPixelsY(double pixels, const QWidget* widget = nullptr);

} // namespace ScreenTwips
