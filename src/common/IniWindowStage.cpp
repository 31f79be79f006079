/*
 * Holds values meant for the main window until commit applies them together. chkLogValue returns
 * the staged value when there is one, and the window's value otherwise. commit sets each staged
 * item in a fixed order and remembers the old value first. If any setter throws, the items already
 * set are restored newest first and the error is rethrown.
 */
#include "common/IniWindowStage.h"

#include <functional>
#include <vector>

qint16 IniWindowStage::chkLogValue(int index) const
{
    return m_chkLog.at(static_cast<size_t>(index)).value_or(m_window.chkLogValue(index));
}

void IniWindowStage::setChkLogValue(int index, qint16 value)
{
    m_chkLog.at(static_cast<size_t>(index)) = value;
}

void IniWindowStage::commit()
{
    std::vector<std::function<void()>> undo;
    // Notes the window's value, then sets the staged one.
    const auto hand = [&undo](const auto& staged, auto get, auto set) {
        if (!staged)
            return;
        const auto before = get();
        set(*staged);
        // The undo step is recorded only after set returns, so the setter that threw is not rolled
        // back.
        undo.push_back([set, before] { set(before); });
    };
    IniWindowItems& w = m_window;
    try {
        hand(m_width, [&w] { return w.Width(); }, [&w](float v) { w.setWidth(v); });
        hand(m_height, [&w] { return w.Height(); }, [&w](float v) { w.setHeight(v); });
        for (int i = 0; i < static_cast<int>(m_chkLog.size()); ++i)
            hand(m_chkLog[static_cast<size_t>(i)], [&w, i] { return w.chkLogValue(i); },
                 [&w, i](qint16 v) { w.setChkLogValue(i, v); });
        hand(m_scaleColor, [&w] { return w.ScaleColor(); }, [&w](qint32 v) { w.setScaleColor(v); });
        hand(m_backColor, [&w] { return w.BackColor(); }, [&w](qint32 v) { w.setBackColor(v); });
        hand(m_cursorColor, [&w] { return w.CursorColor(); }, [&w](qint32 v) { w.setCursorColor(v); });
    } catch (...) {
        for (auto step = undo.rbegin(); step != undo.rend(); ++step) {
            try {
                (*step)();
            } catch (...) {
                // A value the window took a moment ago and now refuses: it keeps the new one.
            }
        }
        throw;
    }
}
