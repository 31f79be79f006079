#pragma once

#include <QtGlobal>

// What the settings file reads into and writes from the main window: its size (twips), the three
// grouping boxes of the log tree ("Serial No.", "Station ID", "User ID") and three colours of the
// trend graph. The main window implements it; a setter may throw to refuse a value, which ends the
// reading of the settings file.
class IniWindowItems
{
public:
    virtual ~IniWindowItems() = default;

    virtual qint16 WindowState() const = 0;
    virtual float Width() const = 0;
    virtual void setWidth(float twips) = 0;
    virtual float Height() const = 0;
    virtual void setHeight(float twips) = 0;

    // index 0..2; 1 ticked, 0 not ticked
    virtual qint16 chkLogValue(int index) const = 0;
    virtual void setChkLogValue(int index, qint16 value) = 0;

    // Windows colour values: red in the low byte, then green, then blue.
    virtual qint32 ScaleColor() const = 0;
    virtual void setScaleColor(qint32 color) = 0;
    virtual qint32 BackColor() const = 0;
    virtual void setBackColor(qint32 color) = 0;
    virtual qint32 CursorColor() const = 0;
    virtual void setCursorColor(qint32 color) = 0;
};
