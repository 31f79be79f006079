/*
 * Font copying and client-size measurement shared by the windows.
 */
#include "common/gui/WindowHelpers.h"

#include <QFont>
#include <QWidget>
#include <cmath>

#include "platform/gui/ScreenTwips.h"

void CopyFont(QFont& target, const QFont& source)
{
    target.setBold(source.bold());
    target.setItalic(source.italic());
    target.setFamilies(source.families());
    target.setStyleHint(source.styleHint());  // the kind of face that stands in for a missing one
    // Point size is preferred. A source with neither size set leaves the target's size as it was.
    if (source.pointSizeF() > 0)
        target.setPointSizeF(source.pointSizeF());
    else if (source.pixelSize() > 0)
        target.setPixelSize(source.pixelSize());
    target.setStrikeOut(source.strikeOut());
    target.setUnderline(source.underline());
    target.setWeight(source.weight());
}

void GetClientSizeTwips(const QWidget* window, int& width, int& height)
{
    // contentsRect leaves out the widget's margins. std::lround rounds halves away from zero, so
    // 1.5 twips becomes 2.
    const QRect client = window->contentsRect();
    width = static_cast<int>(std::lround(client.width() * ScreenTwips::TwipsPerPixelX(window)));
    height = static_cast<int>(std::lround(client.height() * ScreenTwips::TwipsPerPixelY(window)));
}
