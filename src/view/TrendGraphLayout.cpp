/*
 * Computes the trend graph's layout in twips before each drawing. CalcScale sets the x label
 * format, then sizes the label columns and the plot rectangle from the target's text metrics, and
 * then finds the x range and factor. It finishes by calling AutoScaleY, which sets each series' y
 * range, grid step and factor. Range ends left at 0, or out of order, are found from the stored
 * samples and written back into the model.
 */
#include "view/TrendGraphLayout.h"

#include <algorithm>
#include <cmath>

#include "common/RoundHalfEven.h"
#include "common/modHelpers.h"
#include "view/TrendGraphModel.h"
#include "view/TwipsTarget.h"

namespace TrendGraphLayout {

namespace {

// The wider of a series' two number formats, by length; FormatY wins a tie.
const QString& labelFormat(const TrendGraphModel::Series& s)
{
    return s.FormatL.size() > s.FormatY.size() ? s.FormatL : s.FormatY;
}

} // namespace

// For example, 2.5 gives 2 and 3.5 gives 4.
float Round(float value)
{
    return static_cast<float>(roundHalfEven(value));
}

void CalcScale(TrendGraphModel& m, const TwipsTarget& target, const Frame& frame)
{
    m.XLabelFormat = GetDateFormatNoYear();
    if (!frame.OnCanvas) {
        // Off the canvas, a draw size of 0 takes the inner size and is written back, so later
        // layouts keep it.
        if (m.SetDrawWidth == 0)
            m.SetDrawWidth = frame.InnerWidth;
        if (m.SetDrawHeight == 0)
            m.SetDrawHeight = frame.InnerHeight;
    }

    const int titles = (m.TitleTop.isEmpty() ? 0 : 1) + (m.TitleBottom.isEmpty() ? 0 : 1);

    // Label columns are measured on the format text itself, not on a formatted value.
    const int left = m.LeftSeriesCount();
    float total = 0;
    float leftPart = 0;
    const QString* last = nullptr;
    // Each series gets a column 330 twips wider than its label format. The first LeftSeriesCount
    // columns sit left of the plot and the rest right, and the total adds one more width of the
    // last format. For example, three formats 600 wide give 930 per column, 1860 on the left and
    // 3390 in total.
    for (int i = 0; i < m.SeriesCount(); ++i) {
        last = &labelFormat(m.series(i));
        const float column = 330 + target.TextWidth(*last);
        total += column;
        if (i < left)
            leftPart += column;
    }
    if (last)
        total += target.TextWidth(*last);

    // The bottom title's height is used for every title row, even when only the top title is set.
    const float titleHeight = target.TextHeight(m.TitleBottom);
    const float digitHeight = target.TextHeight(QStringLiteral("8"));
    if (frame.OnCanvas) {
        m.PlotLeft = leftPart;
        m.PlotTop = titles == 0 ? 120 : titleHeight + 120;
        m.PlotWidth = target.ScaleWidth() - total;
        m.PlotHeight = target.ScaleHeight() - digitHeight - (titles + 1) * titleHeight - 120;
    } else {
        m.PlotLeft = leftPart + m.SetDrawLeft;
        m.PlotTop = titles == 0 ? m.SetDrawTop + 120 : m.SetDrawTop + titleHeight + 120;
        m.PlotWidth = m.SetDrawWidth - total;
        m.PlotHeight = m.SetDrawHeight - digitHeight - (titles + 1) * titleHeight - 120;
    }
    // Clamping to 1 twip keeps the x and y factors positive and finite.
    if (m.PlotWidth <= 0)
        m.PlotWidth = 1;
    if (m.PlotHeight <= 0)
        m.PlotHeight = 1;

    // A MaxX of 0 also resets MinX. A MaxX at or below 0, or not above MinX, becomes the largest
    // stored seconds value, and stays -1e11 when no sample is stored.
    if (m.MaxX == 0)
        m.MinX = 0;
    if (m.MaxX <= 0 || !(m.MinX < m.MaxX)) {
        m.MaxX = -1e11f;
        for (int j = 0; j < m.StoredSampleCount(); ++j)
            m.MaxX = std::max(m.MaxX, static_cast<float>(m.Seconds(j)));
    }
    m.XStep = (m.MaxX - m.MinX) / 10;
    // A zero factor on an empty range is handled by xData, which then returns MinX.
    m.XFactor = m.MaxX != m.MinX ? m.PlotWidth / (m.MaxX - m.MinX) : 0.0f;

    AutoScaleY(m);
}

void AutoScaleY(TrendGraphModel& m)
{
    const int samples = m.StoredSampleCount();
    for (int i = 0; i < m.SeriesCount(); ++i) {
        TrendGraphModel::Series& s = m.series(i);
        // The rounding grid is 10 for full scales of 10 or more, and 1 otherwise.
        const float g = s.FullScale >= 10 ? 10.0f : 1.0f;
        // The minimum is searched only when MaxY is 0. A non-negative minimum gives 0, and a
        // minimum between NoData and 0 gives its magnitude times 1.2, rounded and negated, so -5
        // gives -6. Anything lower gives its magnitude rounded and negated.
        if (s.MaxY == 0) {
            float minimum = 1e11f;
            for (int j = 0; j < samples; ++j)
                minimum = std::min(minimum, s.sample(j));
            if (minimum >= 0)
                s.MinY = 0;
            else if (minimum >= TrendGraphModel::NoData)
                s.MinY = (Round(minimum * -1.2f) / g) * (-g);
            else
                s.MinY = (Round(minimum * -1) / g) * (-g);
        }
        if (s.MaxY <= 0 || !(s.MinY < s.MaxY)) {
            float maximum = -1e11f;
            for (int j = 0; j < samples; ++j)
                maximum = std::max(maximum, s.sample(j));
            // For example, a maximum of 83 on grid 10 gives 99.6, rounded to 100, then 100 / 10 +
            // 1 = 11 steps, so 110. With every sample at or below NoData, MaxY stays 0.
            if (maximum > TrendGraphModel::NoData) {
                const auto whole = static_cast<qint64>(roundHalfEven(maximum * 1.2f));
                s.MaxY = g * static_cast<float>(whole / static_cast<qint64>(g) + 1);
            } else {
                s.MaxY = 0;
            }
        }
        s.YStep = (s.MaxY - s.MinY) / 10;
        s.YFactor = s.MaxY != s.MinY ? m.PlotHeight / (s.MaxY - s.MinY) : 0.0f;
    }
}

} // namespace TrendGraphLayout
