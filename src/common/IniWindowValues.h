/*
 * Keeps every window item as a public field with its default, and each accessor reads or writes
 * that field directly. A caller can fill, read and pass these values wherever window items are
 * expected, with no window existing. WindowState has no setter here; it changes only when the
 * field is assigned.
 */
#pragma once

#include "common/IniWindowItems.h"

#include <array>

// The window items as plain values, for callers without a main window.
class IniWindowValues : public IniWindowItems
{
public:
    qint16 windowState = 0;
    float width = 7680;
    float height = 5760;
    std::array<qint16, 3> chkLog{};
    qint32 scaleColor = 1;
    qint32 backColor = 15790320;
    qint32 cursorColor = 16728128;

    qint16 WindowState() const override { return windowState; }
    float Width() const override { return width; }
    void setWidth(float twips) override { width = twips; }
    float Height() const override { return height; }
    void setHeight(float twips) override { height = twips; }
    // at() checks the index, so anything outside 0 to 2 throws std::out_of_range instead of
    // reading past the array.
    qint16 chkLogValue(int index) const override { return chkLog.at(index); }
    void setChkLogValue(int index, qint16 value) override { chkLog.at(index) = value; }
    qint32 ScaleColor() const override { return scaleColor; }
    void setScaleColor(qint32 color) override { scaleColor = color; }
    qint32 BackColor() const override { return backColor; }
    void setBackColor(qint32 color) override { backColor = color; }
    qint32 CursorColor() const override { return cursorColor; }
    void setCursorColor(qint32 color) override { cursorColor = color; }
};
