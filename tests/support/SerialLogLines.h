#pragma once

#include <QString>
#include <QStringList>

// The lines of the communication log (SerialLog.log) in `folder` without their time stamps; none when
// there is no log.
QStringList SerialLogLines(const QString& folder);
