#pragma once

#include "common/IniWindowItems.h"

#include <array>
#include <optional>

// The window's items as one line of the settings file sets them: nothing reaches the window until
// the whole line was read, so a line that is skipped half-way leaves the window as it was.
class IniWindowStage final : public IniWindowItems
{
public:
    explicit IniWindowStage(IniWindowItems& window) : m_window(window) {}

    qint16 WindowState() const override { return m_window.WindowState(); }
    float Width() const override { return m_width.value_or(m_window.Width()); }
    void setWidth(float twips) override { m_width = twips; }
    float Height() const override { return m_height.value_or(m_window.Height()); }
    void setHeight(float twips) override { m_height = twips; }
    qint16 chkLogValue(int index) const override;
    void setChkLogValue(int index, qint16 value) override;
    qint32 ScaleColor() const override { return m_scaleColor.value_or(m_window.ScaleColor()); }
    void setScaleColor(qint32 color) override { m_scaleColor = color; }
    qint32 BackColor() const override { return m_backColor.value_or(m_window.BackColor()); }
    void setBackColor(qint32 color) override { m_backColor = color; }
    qint32 CursorColor() const override { return m_cursorColor.value_or(m_window.CursorColor()); }
    void setCursorColor(qint32 color) override { m_cursorColor = color; }

    // Hands the staged values to the window. When the window refuses one, the values already handed
    // over go back to what they were and the refusal goes on to the caller.
    void commit();

private:
    IniWindowItems& m_window;
    std::optional<float> m_width, m_height;
    std::array<std::optional<qint16>, 3> m_chkLog;
    std::optional<qint32> m_scaleColor, m_backColor, m_cursorColor;
};
