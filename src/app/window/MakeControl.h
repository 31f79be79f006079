#pragma once

#include <QFrame>
#include <QString>
#include <QWidget>

#include "app/window/frmMainLayout.h"

// The main window's controls are made under the names its code finds them by.
template <typename T>
T* MakeControl(QWidget* parent, const QString& name)
{
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

// A member of a control array: MakeControl<QLabel>(page, "lblOption", 5) is "lblOption(5)".
template <typename T>
T* MakeControl(QWidget* parent, const char* array, int index)
{
    return MakeControl<T>(parent, indexed(array, index));
}

// An inner frame without a border that only groups and centres its controls.
inline QFrame* MakePanel(QWidget* parent, const QString& name)
{
    auto* f = MakeControl<QFrame>(parent, name);
    f->setFrameShape(QFrame::NoFrame);
    return f;
}
