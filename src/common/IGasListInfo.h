#pragma once

#include <QVariant>
#include <QtGlobal>

// The per-channel header values of a stored log, as the gas labels read them.
class IGasListInfo
{
public:
    // Kinds every log record answers; a record may answer further kinds of its own.
    enum Kind : qint32 { Name = 0, FullScale = 1, DecimalPlaces = 3, Unit = 4 };

    virtual ~IGasListInfo() = default;

    // One value of channel `GasNo`: kind 0 the gas name (text), 1 the full scale of the main range
    // (single), 3 the decimal places (16-bit), 4 the unit (text). A channel outside the record's
    // channels gives an empty value, without an error.
    virtual QVariant GasListInfo(qint16 GasNo, qint32 Types) const = 0;
};
