/*
 * Turns the settings-file text "speed,parity,data bits,stop bits" into a LineSettings, converting
 * one part at a time. The first part that fails to convert, or falls outside its range, makes the
 * whole text give no settings. Two helpers map the parity letter and the stop-bit text to their
 * enums.
 */
#include "common/LineSettings.h"

#include <QStringList>

namespace {

using Parity = LineSettings::Parity;
using StopBits = LineSettings::StopBits;

std::optional<Parity> parityOf(const QString& text)
{
    // The letter is trimmed and lower-cased, so " E " and "e" both give Even.
    const QString p = text.trimmed().toLower();
    if (p == u"n")
        return Parity::None;
    if (p == u"e")
        return Parity::Even;
    if (p == u"o")
        return Parity::Odd;
    if (p == u"m")
        return Parity::Mark;
    if (p == u"s")
        return Parity::Space;
    return std::nullopt;
}

std::optional<StopBits> stopBitsOf(const QString& text)
{
    const QString s = text.trimmed();
    if (s == u"1")
        return StopBits::One;
    if (s == u"1.5")
        return StopBits::OneAndHalf;
    if (s == u"2")
        return StopBits::Two;
    return std::nullopt;
}

}  // namespace

std::optional<LineSettings> ParseLineSettings(const QString& text)
{
    // The text must have exactly four comma-separated parts: "9600,n,8" and "9600,n,8,1,x" both
    // fail here.
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    LineSettings s;
    bool ok = false;
    // A speed past 32 bits does not convert: no port runs at it.
    s.baud = parts[0].trimmed().toInt(&ok);
    if (!ok || s.baud <= 0)
        return std::nullopt;
    const std::optional<Parity> parity = parityOf(parts[1]);
    if (!parity)
        return std::nullopt;
    s.parity = *parity;
    s.dataBits = parts[2].trimmed().toInt(&ok);
    if (!ok || s.dataBits < 5 || s.dataBits > 8)
        return std::nullopt;
    const std::optional<StopBits> stop = stopBitsOf(parts[3]);
    if (!stop)
        return std::nullopt;
    s.stopBits = *stop;
    return s;
}
