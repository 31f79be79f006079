#include "common/LineSettings.h"

#include <QStringList>

namespace {

std::optional<QSerialPort::Parity> parityOf(const QString& text)
{
    const QString p = text.trimmed().toLower();
    if (p == u"n")
        return QSerialPort::NoParity;
    if (p == u"e")
        return QSerialPort::EvenParity;
    if (p == u"o")
        return QSerialPort::OddParity;
    if (p == u"m")
        return QSerialPort::MarkParity;
    if (p == u"s")
        return QSerialPort::SpaceParity;
    return std::nullopt;
}

std::optional<QSerialPort::StopBits> stopBitsOf(const QString& text)
{
    const QString s = text.trimmed();
    if (s == u"1")
        return QSerialPort::OneStop;
    if (s == u"1.5")
        return QSerialPort::OneAndHalfStop;
    if (s == u"2")
        return QSerialPort::TwoStop;
    return std::nullopt;
}

}  // namespace

std::optional<LineSettings> ParseLineSettings(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    LineSettings s;
    bool ok = false;
    // A speed past 32 bits does not convert: no port runs at it.
    s.baud = parts[0].trimmed().toInt(&ok);
    if (!ok || s.baud <= 0)
        return std::nullopt;
    const std::optional<QSerialPort::Parity> parity = parityOf(parts[1]);
    if (!parity)
        return std::nullopt;
    s.parity = *parity;
    const int bits = parts[2].trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8)
        return std::nullopt;
    s.dataBits = static_cast<QSerialPort::DataBits>(bits);
    const std::optional<QSerialPort::StopBits> stop = stopBitsOf(parts[3]);
    if (!stop)
        return std::nullopt;
    s.stopBits = *stop;
    return s;
}
