#pragma once

#include "common/IniWindowItems.h"

class frmMain;

// What the settings file keeps of the main window: its state and size in twips, the Data
// page's three grouping boxes and the trend graph's colours.
class frmMainIniItems : public IniWindowItems
{
public:
    explicit frmMainIniItems(frmMain& window) : m_window(window) {}

    qint16 WindowState() const override;  // 0 normal, 1 minimized, 2 maximized
    float Width() const override;
    void setWidth(float twips) override;
    float Height() const override;
    void setHeight(float twips) override;
    qint16 chkLogValue(int index) const override;
    void setChkLogValue(int index, qint16 value) override;
    qint32 ScaleColor() const override;
    void setScaleColor(qint32 color) override;
    qint32 BackColor() const override;
    void setBackColor(qint32 color) override;
    qint32 CursorColor() const override;
    void setCursorColor(qint32 color) override;

private:
    frmMain& m_window;
};
