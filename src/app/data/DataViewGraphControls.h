#pragma once

#include <array>

#include "view/TrendFillControls.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
struct frmMainControls;

// The controls around a trend graph in a window: series, marks and cursor boxes, the view options,
// the zoom list and the range choice with its patches.
struct TrendGraphBoxes
{
    std::array<QCheckBox*, 9> chkBrowse{};
    std::array<QRadioButton*, 2> optBrowse{};
    QComboBox* cmbBrowse = nullptr;
    QGroupBox* fraIr = nullptr;
    std::array<QRadioButton*, 2> optIr{};
    std::array<QLabel*, 6> lblIrCh{};
};

// The controls around a trend graph (the data view page's, or the trend detail window's), as the
// graph filling sets them.
class DataViewGraphControls : public TrendFillControls
{
public:
    // `irOptionGuard` is set while a range option is selected, so that the option's handler
    // does not fill the graph again.
    DataViewGraphControls(frmMainControls& controls, bool& irOptionGuard);
    DataViewGraphControls(const TrendGraphBoxes& boxes, bool& irOptionGuard);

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
    TrendGraphBoxes m_controls;
    bool& m_irOptionGuard;
};
