/*
 * Exposes the main window's state, size, log check boxes and graph colours as the values the INI
 * settings read and write. Width and height are the outer frame size in twips. Qt's resize sets
 * the client size, so the setters convert twips to pixels and subtract the frame.
 */
#include "app/frmMainIniItems.h"

#include <QCheckBox>

#include "app/frmMain.h"
#include "platform/VbError.h"
#include "platform/gui/ScreenTwips.h"

namespace {

// The window system's frame around the client area; nothing before the window is first shown.
QSize frameExtra(const frmMain& w)
{
    return w.frameGeometry().size() - w.geometry().size();
}

QCheckBox* chkLogBox(const frmMain& w, int index)
{
    // An index outside chkLog raises VbError SubscriptOutOfRange instead of reading past the
    // vector.
    if (index < 0 || index >= static_cast<int>(w.chkLog.size()))
        throw VbError(VbError::SubscriptOutOfRange);
    return w.chkLog[static_cast<size_t>(index)];
}

}  // namespace

qint16 frmMainIniItems::WindowState() const
{
    // The codes are 0 normal, 1 minimized, 2 maximized. Minimized is tested first because a
    // window's state can carry both flags.
    if (m_window.isMinimized())
        return 1;
    return m_window.isMaximized() ? 2 : 0;
}

float frmMainIniItems::Width() const
{
    return static_cast<float>(ScreenTwips::FromPixelsX(m_window.frameGeometry().width(), &m_window));
}

void frmMainIniItems::setWidth(float twips)
{
    const int outer = ScreenTwips::ToPixelsX(twips, &m_window);
    // Example: if 15000 twips converts to 1000 px outer and the frame adds 8 px, the client width
    // becomes 992. The max keeps it at least 1 px.
    m_window.resize(std::max(1, outer - frameExtra(m_window).width()), m_window.height());
}

float frmMainIniItems::Height() const
{
    return static_cast<float>(ScreenTwips::FromPixelsY(m_window.frameGeometry().height(), &m_window));
}

void frmMainIniItems::setHeight(float twips)
{
    const int outer = ScreenTwips::ToPixelsY(twips, &m_window);
    m_window.resize(m_window.width(), std::max(1, outer - frameExtra(m_window).height()));
}

qint16 frmMainIniItems::chkLogValue(int index) const
{
    // Stored as 1 or 0; the setter treats any nonzero value as checked.
    return chkLogBox(m_window, index)->isChecked() ? 1 : 0;
}

void frmMainIniItems::setChkLogValue(int index, qint16 value)
{
    chkLogBox(m_window, index)->setChecked(value != 0);
}

qint32 frmMainIniItems::ScaleColor() const { return m_window.GraphScaleColor; }
void frmMainIniItems::setScaleColor(qint32 color) { m_window.GraphScaleColor = color; }
qint32 frmMainIniItems::BackColor() const { return m_window.GraphBackColor; }
void frmMainIniItems::setBackColor(qint32 color) { m_window.GraphBackColor = color; }
qint32 frmMainIniItems::CursorColor() const { return m_window.GraphCursorColor; }
void frmMainIniItems::setCursorColor(qint32 color) { m_window.GraphCursorColor = color; }
