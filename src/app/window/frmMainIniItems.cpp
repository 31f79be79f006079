#include "app/window/frmMainIniItems.h"

#include <QCheckBox>

#include "app/window/frmMain.h"
#include "platform/VbError.h"
#include "platform/gui/ScreenTwips.h"
#include "view/uclTrendGraph.h"

namespace {

QCheckBox* chkLogBox(const frmMain& w, int index)
{
    if (index < 0 || index >= static_cast<int>(w.chkLog.size()))
        throw VbError(VbError::SubscriptOutOfRange);
    return w.chkLog[static_cast<size_t>(index)];
}

}  // namespace

qint16 frmMainIniItems::WindowState() const
{
    if (m_window.isMinimized())
        return 1;
    return m_window.isMaximized() ? 2 : 0;
}

// The size kept is the window's own area without the window system's frame: the frame is only known
// once the window is shown, so a size that counted it would grow by the frame at every run.
float frmMainIniItems::Width() const
{
    return static_cast<float>(ScreenTwips::FromPixelsX(m_window.width(), &m_window));
}

void frmMainIniItems::setWidth(float twips)
{
    m_window.resize(std::max(1, ScreenTwips::ToPixelsX(twips, &m_window)), m_window.height());
}

float frmMainIniItems::Height() const
{
    return static_cast<float>(ScreenTwips::FromPixelsY(m_window.height(), &m_window));
}

void frmMainIniItems::setHeight(float twips)
{
    m_window.resize(m_window.width(), std::max(1, ScreenTwips::ToPixelsY(twips, &m_window)));
}

qint16 frmMainIniItems::chkLogValue(int index) const
{
    return chkLogBox(m_window, index)->isChecked() ? 1 : 0;
}

void frmMainIniItems::setChkLogValue(int index, qint16 value)
{
    chkLogBox(m_window, index)->setChecked(value != 0);
}

qint32 frmMainIniItems::ScaleColor() const { return m_window.trendGraph->ScaleColor(); }
void frmMainIniItems::setScaleColor(qint32 color) { m_window.trendGraph->setScaleColor(color); }
qint32 frmMainIniItems::BackColor() const { return m_window.trendGraph->BackColor(); }
void frmMainIniItems::setBackColor(qint32 color) { m_window.trendGraph->setBackColor(color); }
qint32 frmMainIniItems::CursorColor() const { return m_window.trendGraph->CursorColor(); }
void frmMainIniItems::setCursorColor(qint32 color) { m_window.trendGraph->setCursorColor(color); }
