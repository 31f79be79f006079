#pragma once

#include <QSerialPort>
#include <QString>

#include <optional>

// A serial line's settings as the settings file keeps them and the serial transport takes them:
// "speed,parity,data bits,stop bits", for example "921600,n,8,1".
struct LineSettings
{
    qint32 baud = 921600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

// The settings a text stands for; none when it is not a speed, a parity (n, e, o, m, s), data bits
// (5 to 8) and stop bits (1, 1.5, 2) that a serial port can be given. Blanks around a part and the
// letter case of the parity do not matter.
std::optional<LineSettings> ParseLineSettings(const QString& text);
