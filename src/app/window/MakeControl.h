#pragma once

#include <QString>
#include <QWidget>

#include "app/window/frmMainLayout.h"

// A control of the main window made under the name the window's code and layout use.
template <typename T>
T* make(QWidget* parent, const QString& name)
{
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

// A member of a control array: make<QCheckBox>(page, "chkLog", 2) is "chkLog(2)".
template <typename T>
T* make(QWidget* parent, const char* array, int index)
{
    return make<T>(parent, indexed(array, index));
}
