#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// The controls around a trend graph that its filling sets: a check box per series (0 to 6), the
// boxes of the marks and the cursor, the range choice with a colour patch per gas channel, and
// the zoom list. Each window that shows a trend graph implements what it has; the setters raise
// none of the window's own handlers.
class TrendFillControls
{
public:
    virtual ~TrendFillControls() = default;

    virtual void setSeriesBox(int series, const QString& caption, qint32 color) = 0;
    virtual bool SeriesTicked(int series) const = 0;
    virtual void setSeriesTick(int series, bool ticked, bool visible) = 0;
    virtual bool EventsTicked() const = 0;
    virtual bool CursorTicked() const = 0;
    // Shows the marks and cursor boxes where the graph is the view showing.
    virtual void showMarkAndCursorBoxes() = 0;
    // Whether the %LEL / vol% choice applies to the log.
    virtual void setRangeChoice(bool offered) = 0;
    // A channel's patch in the range choice: its colour, or none (the button face).
    virtual void setRangePatch(int channel, std::optional<qint32> color) = 0;
    // Fills the zoom list and selects its first entry.
    virtual void setZoomFactors(const QStringList& factors) = 0;
    // Selects "%LEL" or "vol%" without filling the graph again.
    virtual void selectRange(bool volPercent) = 0;
};
