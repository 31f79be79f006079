#pragma once

#include "view/TrendFillControls.h"

struct frmMainControls;

// The data view page's controls around its graph, as the graph filling sets them.
class DataViewGraphControls : public TrendFillControls
{
public:
    // `irOptionGuard` is set while a range option is selected, so that the option's handler
    // does not fill the graph again.
    DataViewGraphControls(frmMainControls& controls, bool& irOptionGuard);

    void setSeriesBox(int series, const QString& caption, qint32 color) override;
    bool SeriesTicked(int series) const override;
    void setSeriesTick(int series, bool ticked, bool visible) override;
    bool EventsTicked() const override;
    bool CursorTicked() const override;
    void showMarkAndCursorBoxes() override;
    void setRangeChoice(bool offered) override;
    void setRangePatch(int channel, std::optional<qint32> color) override;
    void setZoomFactors(const QStringList& factors) override;
    void selectRange(bool volPercent) override;

private:
    frmMainControls& m_controls;
    bool& m_irOptionGuard;
};
