#pragma once

#include <QtGlobal>

class clsLeak;

// Which second channel a leak check log measured, from its second reading: 0 none (fewer than two
// readings), 1 channel 3, 2 channel 1.
qint16 GetLeakKind(const clsLeak& log);
