/*
 * Converts between twips and pixels at the logical dpi of the screen a widget is on, or of the
 * primary screen when there is no widget or the widget has no screen. Each conversion asks
 * LogicalDpiX or LogicalDpiY for the dpi and hands it to the Twips helpers, so the horizontal and
 * vertical results may differ.
 */
#include "platform/gui/ScreenTwips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/Twips.h"

namespace {

const QScreen* screenOf(const QWidget* widget)
{
    // A widget whose screen is null falls back to the primary screen, which can itself be null.
    if (widget && widget->screen())
        return widget->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

namespace ScreenTwips {

double LogicalDpiX(const QWidget* widget)
{
    const QScreen* s = screenOf(widget);
    // A missing screen or a dpi of zero or less gives Twips::StandardDpi, so no conversion is
    // handed a non-positive dpi from the screen.
    return s && s->logicalDotsPerInchX() > 0 ? s->logicalDotsPerInchX() : Twips::StandardDpi;
}

double LogicalDpiY(const QWidget* widget)
{
    const QScreen* s = screenOf(widget);
    return s && s->logicalDotsPerInchY() > 0 ? s->logicalDotsPerInchY() : Twips::StandardDpi;
}

double TwipsPerPixelX(const QWidget* widget)
{
    return Twips::PerPixel(LogicalDpiX(widget));
}

double TwipsPerPixelY(const QWidget* widget)
{
    return Twips::PerPixel(LogicalDpiY(widget));
}

int ToPixelsX(double twips, const QWidget* widget)
{
    return Twips::ToPixels(twips, LogicalDpiX(widget));
}

int ToPixelsY(double twips, const QWidget* widget)
{
    return Twips::ToPixels(twips, LogicalDpiY(widget));
}

double FromPixelsX(double pixels, const QWidget* widget)
{
    return Twips::FromPixels(pixels, LogicalDpiX(widget));
}

double FromPixelsY(double pixels, const QWidget* widget)
{
    return Twips::FromPixels(pixels, LogicalDpiY(widget));
}

} // namespace ScreenTwips
