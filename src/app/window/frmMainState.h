#pragma once

#include <QString>

#include "common/DatabaseLock.h"

// The main window's own state that its start-up sets and the rest of the window reads.
struct frmMainState
{
    bool FirstActivate = false;    // set from the load until the next activation has shown the Download page
    QString LastSavePath;          // the data view's remembered file

    // Design colours of the data view's trend graph (0x00BBGGRR); the settings file keeps the graph's own.
    qint32 GraphScaleColor = 1;
    qint32 GraphBackColor = 15790320;
    qint32 GraphCursorColor = 16728128;

    DatabaseLock DataBaseLock;     // held from the start until the shut-down
};
