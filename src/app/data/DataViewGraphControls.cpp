/*
 * Carries the trend graph filling's requests over to the widgets around a graph: the series check
 * boxes, the mark and cursor boxes, the view options, the zoom list and the range frame with its
 * colour patches. Both constructors end with the same TrendGraphBoxes, the first taking the data
 * view page's controls. The range guard is a reference to a flag its owner keeps, so that owner
 * must outlive this object.
 */
#include "app/data/DataViewGraphControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

#include "app/window/frmMainControls.h"
#include "platform/gui/QtDialogService.h"

namespace {

QCheckBox* box(const TrendGraphBoxes& c, int index)
{
    // The index must lie from 0 to 8, one for each of the nine boxes.
    return c.chkBrowse[static_cast<size_t>(index)];
}

void setTextColor(QWidget* w, const QColor& color)
{
    // Both roles are set, so the caption takes the colour whichever role the style uses for check
    // box text.
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    w->setPalette(palette);
}

} // namespace

DataViewGraphControls::DataViewGraphControls(frmMainControls& controls, bool& irOptionGuard)
    : DataViewGraphControls(TrendGraphBoxes{controls.chkBrowse, controls.optBrowse, controls.cmbBrowse,
                                            controls.fraIr, controls.optIr, controls.lblIrCh},
                            irOptionGuard)
{
}

DataViewGraphControls::DataViewGraphControls(const TrendGraphBoxes& boxes, bool& irOptionGuard)
    : m_controls(boxes), m_irOptionGuard(irOptionGuard)
{
}

void DataViewGraphControls::setSeriesBox(int series, const QString& caption, qint32 color)
{
    QCheckBox* b = box(m_controls, series);
    b->setText(caption);
    // The colour comes as a signed 32-bit value and is passed on bit for bit as unsigned.
    setTextColor(b, QtDialogService::ToQColor(static_cast<quint32>(color)));
}

bool DataViewGraphControls::SeriesTicked(int series) const
{
    return box(m_controls, series)->isChecked();
}

void DataViewGraphControls::setSeriesTick(int series, bool ticked, bool visible)
{
    QCheckBox* b = box(m_controls, series);
    // Blocked so that setting the tick does not run the box's toggled handler.
    const QSignalBlocker quiet(b);
    b->setChecked(ticked);
    b->setVisible(visible);
}

bool DataViewGraphControls::EventsTicked() const
{
    return box(m_controls, 7)->isChecked();
}

bool DataViewGraphControls::CursorTicked() const
{
    return box(m_controls, 8)->isChecked();
}

void DataViewGraphControls::showMarkAndCursorBoxes()
{
    // The boxes are shown only under the second view option; otherwise they are left as they are.
    if (!m_controls.optBrowse[1]->isChecked())
        return;
    box(m_controls, 7)->setVisible(true);
    box(m_controls, 8)->setVisible(true);
}

void DataViewGraphControls::setRangeChoice(bool offered)
{
    m_controls.fraIr->setVisible(offered);
    // A Tag property of "True" or "False" records whether the choice is offered.
    m_controls.fraIr->setProperty("Tag", offered ? QStringLiteral("True") : QStringLiteral("False"));
}

void DataViewGraphControls::setRangePatch(int channel, std::optional<qint32> color)
{
    QLabel* patch = m_controls.lblIrCh[static_cast<size_t>(channel)];
    QPalette palette = patch->palette();
    // With no colour the patch takes the style's standard button colour.
    palette.setColor(QPalette::Window, color ? QtDialogService::ToQColor(static_cast<quint32>(*color))
                                             : patch->style()->standardPalette().color(QPalette::Button));
    patch->setPalette(palette);
}

void DataViewGraphControls::setZoomFactors(const QStringList& factors)
{
    // Signals are blocked while the list is refilled and set to its first factor, so the zoom
    // handler does not run.
    const QSignalBlocker quiet(m_controls.cmbBrowse);
    m_controls.cmbBrowse->clear();
    m_controls.cmbBrowse->addItems(factors);
    m_controls.cmbBrowse->setCurrentIndex(0);
}

void DataViewGraphControls::selectRange(bool volPercent)
{
    // The shared flag is raised only around setChecked, which is when the option's toggled handler
    // runs.
    m_irOptionGuard = true;
    m_controls.optIr[volPercent ? 1 : 0]->setChecked(true);
    m_irOptionGuard = false;
}
