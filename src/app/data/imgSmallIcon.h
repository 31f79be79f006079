#pragma once

#include <QIcon>
#include <QString>

// The image list of the log tree and list: one small picture per image key ("CloseFolder",
// "OpenFolder", "QV-4820", "Interval0", "Alarm0", ...), drawn for this program. An unknown key
// gives a plain picture, never an error.
namespace imgSmallIcon {
QIcon Icon(const QString& key);
}
