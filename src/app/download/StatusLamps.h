#pragma once

#include <QtGlobal>

class QFrame;

// The colour pairs of the Download page's status lamps: fill and border as colour numbers
// (0x00BBGGRR). Setting a lamp to a pair sets both.
struct LampColors
{
    qint32 Fill = 0;
    qint32 Border = 0;
    bool operator==(const LampColors&) const = default;
};

inline constexpr LampColors StatusGreen{0x00FF00, 0x00C000};
inline constexpr LampColors StatusGrey{0xA0A0A0, 0x808080};
inline constexpr LampColors StatusYellow{0x00FFFF, 0x00C0C0};
inline constexpr LampColors StatusRed{0x0000FE, 0x0000C0};

void SetLamp(QFrame* lamp, const LampColors& colors);
LampColors LampOf(const QFrame* lamp);
