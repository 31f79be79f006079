#pragma once

#include <QString>

#include <optional>

// A serial line's settings as the settings file keeps them and the serial transport takes them:
// "speed,parity,data bits,stop bits", for example "921600,n,8,1".
struct LineSettings
{
    enum class Parity { None, Even, Odd, Mark, Space };
    enum class StopBits { One, OneAndHalf, Two };

    qint32 baud = 921600;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;
};

// The settings a text stands for; none when it is not a speed, a parity (n, e, o, m, s), data bits
// (5 to 8) and stop bits (1, 1.5, 2) that a serial port can be given. Blanks around a part and the
// letter case of the parity do not matter.
std::optional<LineSettings> ParseLineSettings(const QString& text);
